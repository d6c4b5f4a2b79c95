#pragma once
// The rules of the program's own editions, one set for each kind of
// employee (rule_sets_1426.cpp, rule_sets_today.cpp).

#include "core/editions/rules.h"

namespace editions::ruleSets {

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
