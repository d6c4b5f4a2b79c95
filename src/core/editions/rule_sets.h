#pragma once
// The rules of the program's own editions, one set for each kind of
// employee (rule_sets_1426.cpp, rule_sets_today.cpp).

#include "core/calc/pay_rules.h"
#include "core/editions/rules.h"

#include <array>

namespace editions::ruleSets {

// The officers' retirement ages by rank under the military retirement law
// (royal decree م/24 of 5/4/1395H, art. 6), which every edition's officers
// retire by: read from a copy of the former pension agency's page on the
// military scheme, cut short after the lieutenant colonel. The ages of
// "عقيد" and above, of pilots and of every enlisted rank were not found. The
// page does not say which calendar the years are in; they are taken as Hijri
// years, like the civil law's age of 60 (art. 15 of the civil retirement
// law).
inline constexpr auto OfficerRetirementAges = std::to_array<RankAge>({
    {101, 44}, // ملازم
    {102, 44}, // ملازم أول
    {103, 48}, // نقيب
    {104, 50}, // رائد
    {105, 52}, // مقدم
});
inline constexpr QStringView OfficerRetirementAgesSource = u"المادة 6 من نظام التقاعد العسكري";

// What the military's rules are under any edition, on top of an edition's
// rules for a civil employee: the military law, the food allowance and how
// the details name it, the settlement's bands, no overtime, ranks and their
// retirement ages; each edition gives the sources of the first two.
constexpr Rules military(Rules r, QStringView foodSource, QStringView settlementSource)
{
    r.laws = MilitaryLaw;
    r.netAddition = rules::MilitaryFoodAllowance;
    r.netAdditionName = u"بدل إعاشة";
    r.netAdditionLabel = u"بدل الإعاشة للعسكريين";
    r.netAdditionSource = foodSource;
    r.settlement = calc::SettlementRule::MilitaryBands;
    r.settlementSource = settlementSource;
    r.overtime = false;
    r.noOvertime = u"لا يُحسب خارج الدوام للعسكريين";
    r.gradeHeading = u"الرتبة";
    r.retirementAges = OfficerRetirementAges;
    r.retirementAgesSource = OfficerRetirementAgesSource;
    return r;
}

// The scales of 1426, as the program has always applied them.
extern const Rules CivilServants1426;
extern const Rules GeneralStaff1426;  // "مستخدم" and "بند 105"
extern const Rules Workers1426;
extern const Rules Teachers1426;
extern const Rules Faculty1426;
extern const Rules Physicians1426;
extern const Rules Pharmacists1426;
extern const Rules HealthStaff1426;
extern const Rules Military1426;
extern const Rules Judiciary1426;

// Today's rules, beside the tables in force today.
extern const Rules CivilServantsToday;
extern const Rules StaffToday;
extern const Rules WorkersToday;
extern const Rules TeachersToday;
extern const Rules FacultyToday;
extern const Rules MilitaryToday;
extern const Rules JudiciaryToday;

} // namespace editions::ruleSets
