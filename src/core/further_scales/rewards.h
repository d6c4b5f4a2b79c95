#pragma once
// The rewards without steps: the imams', muezzins' and mosque servants'
// (body 99, category 1) and the khuwaya's and mujahideen's (body 99,
// category 2), as each table gives them, in the order of the window's list.
// Every table holds the list's titles in the list's order, as the checks
// below make sure; the list adds the blanks that line the amounts up.

#include "core/further_scales/tables.h"

#include <array>
#include <string_view>

namespace further {

// The rewards of 1426, as the window has always listed them.
inline constexpr auto ImamRewards1426 = std::to_array<Reward>({
    {u"إمام جامع (أ)", 3970},
    {u"إمام جامع (ب)", 3195},
    {u"إمام مسجد (أ)", 2590},
    {u"إمام مسجد (ب)", 2070},
    {u"إمام مسجد (ج)", 1640},
    {u"مؤذن جامع",     1555},
    {u"مؤذن مسجد",     1210},
    {u"خادم جامع",     1210},
    {u"خادم مسجد",     1035},
});

// Titles keep their blanks at both ends; three ranks of assistant chiefs
// and three of deputy assistants share a title and differ in amount.
inline constexpr auto KhuwayaRewards1426 = std::to_array<Reward>({
    {u" رئيس الخويا ",               14085},
    {u" مساعد رئيس الخويا ",          9420},
    {u" رئيس خويا الغربيه ",          7540},
    {u" مساعد رئيس الخويا ",          7540},
    {u" مساعد رئيس الخويا ",          6280},
    {u" رئيس المجاهدين ",             6035},
    {u" وكيل مساعد رئيس الخويا ",     5635},
    {u" وكيل مساعد رئيس الخويا ",     5030},
    {u" وكيل مساعد رئيس الخويا ",     4090},
    {u" وكيل مساعد ",                 3250},
    {u" مساعدرئيس الخويا بالغربيه ",  2900},
    {u" خوي فئة (2) رئيس خبرة ",      2900},
    {u" وكيل مجاهدين ",               2785},
    {u" خوي فئة (2) عادي ",           2325},
    {u" عريف متدرب ",                 2175},
    {u" خوي فئة (3) عادي ",           2010},
    {u" خوي فئة (4) عادي ",           1740},
    {u" جندي متدرب ",                 1620},
    {u" عريف مهمات ",                 1560},
    {u" خوي فئة (5) عادي ",           1450},
    {u" مجاهد مهمات ",                1300},
    {u" مجاهد عادي ",                 1080},
});

// The rewards of 1432, of royal order 4097/م ب of 1432/06/25H as the
// Ministry of Civil Service published them.
inline constexpr auto ImamRewards1432 = std::to_array<Reward>({
    {u"إمام جامع (أ)", 4570},
    {u"إمام جامع (ب)", 3675},
    {u"إمام مسجد (أ)", 2980},
    {u"إمام مسجد (ب)", 2385},
    {u"إمام مسجد (ج)", 1890},
    {u"مؤذن جامع",     1790},
    {u"مؤذن مسجد",     1395},
    {u"خادم جامع",     1395},
    {u"خادم مسجد",     1195},
});

// The published page repeats two titles three times each, the highest paid
// first, as the list does. Two rewards that paid alike in 1426 pay alike
// again.
inline constexpr auto KhuwayaRewards1432 = std::to_array<Reward>({
    {u" رئيس الخويا ",               17955},
    {u" مساعد رئيس الخويا ",         12590}, // the first of the page's three
    {u" رئيس خويا الغربيه ",         10430},
    {u" مساعد رئيس الخويا ",         10430}, // the second
    {u" مساعد رئيس الخويا ",          8980}, // the third
    {u" رئيس المجاهدين ",             8700},
    {u" وكيل مساعد رئيس الخويا ",     8240}, // the first of the page's three
    {u" وكيل مساعد رئيس الخويا ",     7540}, // the second
    {u" وكيل مساعد رئيس الخويا ",     6460}, // the third
    {u" وكيل مساعد ",                 5495},
    {u" مساعدرئيس الخويا بالغربيه ",  5090},
    {u" خوي فئة (2) رئيس خبرة ",      5090},
    {u" وكيل مجاهدين ",               4960},
    {u" خوي فئة (2) عادي ",           4430},
    {u" عريف متدرب ",                 4260},
    {u" خوي فئة (3) عادي ",           4070},
    {u" خوي فئة (4) عادي ",           3760},
    {u" جندي متدرب ",                 3620},
    {u" عريف مهمات ",                 3550},
    {u" خوي فئة (5) عادي ",           3425},
    {u" مجاهد مهمات ",                3250},
    {u" مجاهد عادي ",                 3000},
});

// Two tables of a list hold the same titles in the same order.
template <std::size_t N>
constexpr bool sameTitles(const std::array<Reward, N> &a, const std::array<Reward, N> &b)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::u16string_view(a[i].title) != std::u16string_view(b[i].title))
            return false;
    return true;
}
static_assert(sameTitles(ImamRewards1426, ImamRewards1432));
static_assert(sameTitles(KhuwayaRewards1426, KhuwayaRewards1432));

} // namespace further
