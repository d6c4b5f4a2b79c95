#pragma once
// The planner's pay years: a year starts on the day of the annual increment
// the position's rules give (editions::Rules::incrementDay), 1 January, the
// first day of the fiscal year, under today's tables and 1 Muharram under
// the scales of 1426; its net adds its months, each at its own share.

#include "core/model/step_model.h"
#include "core/numbers/hijri.h"
#include "core/numbers/working.h"

#include <QDate>
#include <QString>

#include <array>

namespace plan {

inline constexpr int MonthsOfAYear = 12;

// The pay year of a position on a day: the year its rows are numbered by
// (Gregorian where the increment falls on a Gregorian day, else Hijri) and
// the day it began on.
struct PayYear {
    int year = 0;
    QDate start;
};
PayYear payYearOf(const model::Selection &s, hijri::Date today);
PayYear payYearAfter(const model::Selection &s, const PayYear &year, int years);

// The increment day of the position's rules as the planner names it: "تبدأ
// كل سنة في 1 يناير: ..." with its source.
QString incrementDayText(const model::Selection &s);

// Whether the position's pay years are Gregorian.
bool gregorianYears(const model::Selection &s);

// The first day of each month of a pay year, in the calendar its rows
// count by.
std::array<QDate, MonthsOfAYear> monthsOf(const PayYear &year, bool gregorian);

// A year's net pay: the net of each of its months, with the cost-of-living
// allowance where the selection's net column has it. Where the retirement
// share changes inside the year (the social insurance law's steps in July),
// each run of months is counted at its own share, and the explanation
// lists them.
calc::Figure yearNet(const model::Selection &s, const model::Details &d,
                     const std::array<QDate, MonthsOfAYear> &months, bool gregorian);

// Whole months from today to the first day of a later pay year (or any day
// given as one), Gregorian or Hijri; a month begun counts for nothing.
int monthsUntil(hijri::Date today, const PayYear &year, bool gregorian);

} // namespace plan
