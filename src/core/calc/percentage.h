#pragma once
// Percentage allowances ("حساب نسبة"): an allowance given as a percentage of
// the grade's first-step salary or of the step's basic salary, added to the
// net with the cost-of-living allowance, with a fixed addition, a fixed
// deduction and a deduction for days of absence.

#include "core/numbers/working.h"

#include <QString>

namespace calc {

// The percentage values, unrounded: amount / 100 x percent.
Figure percentValue(double amount, double percent);

// Absence: a thirtieth of transport plus basic salary per day, rounded to 2
// decimals.
Figure absenceDeduction(double transport, double basic, double days);

// The days of a month in the absence deduction, and the most days of
// absence it takes.
inline constexpr int DaysOfAMonth = 30;

// The result from the figures as the panel shows them: basic-salary value +
// net with cost of living + first-step value + fixed addition - absence -
// fixed deduction, rounded to 2 decimals. Rounding the result again leaves
// it as it is.
Figure percentageNet(double basicValue, double netWithCostOfLiving, double firstStepValue,
                     double fixedAddition, double absence, double fixedDeduction);

struct PercentageInput {
    double firstStepBasic = 0;
    double firstStepPercent = 0;
    double basic = 0;          // the step's basic salary as in the grade details
    double basicPercent = 0;
    double transport = 0;      // a month
    double tableBasic = 0;     // the step's basic salary as in the step table
    double absenceDays = 0;
    double netWithCostOfLiving = 0;
    double fixedAddition = 0;
    double fixedDeduction = 0;
};

struct Percentage {
    QString firstStepValue;
    QString basicValue;
    QString absenceDeduction;
    QString net;

    // How each figure was reached (core/numbers/working.h).
    struct How {
        QString firstStepValue;
        QString basicValue;
        QString absenceDeduction;
        QString net;
    } how;
};

// The whole panel in order: the two values and the absence deduction, then
// the result from them as written.
Percentage percentage(const PercentageInput &in);

} // namespace calc
