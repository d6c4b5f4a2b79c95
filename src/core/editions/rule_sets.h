#pragma once
// The rules of the program's own editions, one set for each kind of
// employee (rule_sets_1426.cpp, rule_sets_today.cpp).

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
