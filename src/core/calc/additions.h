#pragma once
// Additions and deductions on the basic salary ("إضافة وحسم"): percentages of
// the grade's first-step salary and of the basic salary, and fixed amounts,
// added to or deducted from the basic salary plus the cost-of-living
// allowance. Every figure rounded to 2 decimals.

#include <QString>

namespace calc {

struct AdditionsInput {
    double firstStepBasic = 0;       // the grade's first-step salary
    double basic = 0;
    double costOfLiving = 0;         // the allowance in riyals, not the rate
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

    // How each figure was reached (calc/working.h).
    struct How {
        QString firstStepAddition;
        QString basicAddition;
        QString firstStepDeduction;
        QString basicDeduction;
        QString net;
    } how;
};

Additions additions(const AdditionsInput &in);

} // namespace calc
