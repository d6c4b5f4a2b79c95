#pragma once
// Additions and deductions on the basic salary ("إضافة وحسم"): percentages of
// the grade's first-step salary and of the basic salary, and fixed amounts,
// added to or deducted from the basic salary plus the cost-of-living
// allowance. Every figure rounded to 2 decimals, ties to the even hundredth.
//
// Both windows compute their panel here: the main window with the step's
// allowance, the further-scales window with the allowance on the basic
// salary its panel shows (costOfLivingOn).

#include "core/numbers/working.h"

#include <QString>

namespace calc {

struct AdditionsInput {
    double firstStepBasic = 0;       // the grade's first-step salary
    double basic = 0;
    double costOfLiving = 0;         // the allowance in riyals as shown, not the rate
    double firstStepAddPercent = 0;
    double basicAddPercent = 0;
    double fixedAddition = 0;
    double firstStepDeductPercent = 0;
    double basicDeductPercent = 0;
    double fixedDeduction = 0;
};

struct Additions {
    QString firstStepAddition;  // first-step salary / 100 x percent
    QString basicAddition;      // basic / 100 x percent
    QString firstStepDeduction;
    QString basicDeduction;
    QString net;                // basic + additions + allowance - deductions, from the amounts as shown

    // How each figure was reached (core/numbers/working.h).
    struct How {
        QString firstStepAddition;
        QString basicAddition;
        QString firstStepDeduction;
        QString basicDeduction;
        QString net;
    } how;
};

Additions additions(const AdditionsInput &in);

// The cost-of-living allowance on a basic salary at a rate given as a
// fraction (0.05, 0.10 or 0.15), rounded to 2 decimals: the allowance of a
// panel whose basic salary is its own field rather than the step's.
Figure costOfLivingOn(double basic, double rate);

} // namespace calc
