#pragma once
// The further scales in force today: the tables of 1432H of the bodies whose
// table of today is known, for today's edition of the window. All come with
// the civil servants' general scale of royal order 4097/م ب of 1432/06/25H
// (28 May 2011), as the Ministry of Civil Service published them, and like
// it they fold the cost-of-living allowance into the basic salary. They give
// basic salaries only: a grade's transport, per diems and full-time
// allowance stay as the scales of 1426 give them, no later table being
// known to change them.

#include "core/calc/pay_rules.h"
#include "core/further_scales/tables.h"

#include <QStringView>

#include <array>

namespace further {

// The lookups of today's tables of the bodies with steps: the step count,
// first salary and increment of the 1432 table, every other figure as the
// body's 1426 lookup writes it. A key the 1432 table has no row for writes
// nothing.
void LoadHealthScale1432(QStringView key, MiscScaleParameters &record);
void LoadKiswaFactoryScale1432(QStringView key, MiscScaleParameters &record);
void LoadReviewBoardScale1432(QStringView key, MiscScaleParameters &record);

// What the window says of the figures of today's edition.
namespace today {
// Where today's table names no cost-of-living allowance, as the main window
// says it of the general scale of 1432.
inline constexpr QStringView NoCostOfLiving = rules::NoCostOfLivingSince1432;
// Beside a figure today's table does not give, kept from 1426.
inline constexpr QStringView KeptFrom1426 = rules::KeptFrom1426;
// The note of a body whose table of today is known, before the table's name.
inline constexpr QStringView FiguresFrom = u"أرقام هذه الجهة من ";
// The note of a body with no table of today, and its tooltip.
inline constexpr QStringView UncoveredNote = u"أرقام هذه الجهة من سلم 1426هـ";
inline constexpr QStringView UncoveredWhy =
    u"لم نجد لهذه الجهة سلماً معمولاً به اليوم، فرواتبها وبدلاتها من سلم 1426هـ";
} // namespace today

// A reward of 1432: its title as the window's list shows it, blanks
// included, and its monthly amount in riyals.
struct Reward1432 {
    const char16_t *title;
    int amount;
};

// The rewards of the imams, muezzins and mosque servants of 1432 (body 99,
// category 1), in the order of the list.
inline constexpr auto ImamRewards1432 = std::to_array<Reward1432>({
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

// The rewards of the khuwaya and mujahideen of 1432 (body 99, category 2),
// in the order of the list. The published page repeats two titles three
// times each, the highest paid first, as the list does. Two rewards that
// paid alike in 1426 pay alike again.
inline constexpr auto KhuwayaRewards1432 = std::to_array<Reward1432>({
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

} // namespace further
