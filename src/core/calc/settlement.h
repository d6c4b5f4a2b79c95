#pragma once
// Final entitlement settlement ("تصفية الاستحقاقات"): the lump sum due when
// service ends after Y years and M months (0 to 11), in riyals.
//
// The rule goes by the kind of employee, as his pay table states it
// (core/editions/rules.h).
//
// The military are paid in whole basic salaries by length of service
// x = Y + M / 12:
//   x below 4:        three quarters of a salary per year, each year on the
//                     next step's salary from the selected one on, and the
//                     part year on the step after those;
//   x from 4 below 6: one salary per year;
//   x from 6 to 10:   ten salaries plus two per year beyond five;
//   x above 10:       twenty salaries plus three per year beyond ten.
// The judges and the prosecution get nothing. The civil rule of 1426: 10% of
// the basic salary for each month of service, 11% from 10 whole years on.
// The civil lump sum of today (art. 23 of the civil retirement law as
// amended by royal decree م/118 of 16/11/1443H, in force from 24/6/2022):
// 14% of the basic salary for each month of service, 10% where the service
// ended by resignation or dismissal for discipline; paid at the age of 60
// or on death, and with ten years of service or more a pension at 60
// instead.

#include <QString>
#include <QtGlobal>

#include <span>

namespace calc {

enum class SettlementRule : qint8 {
    None,          // the judges and the prosecution
    MilitaryBands,
    CivilShare,    // 10%, 11% from ten years
    CivilLumpSum,  // 14%, 10% on resignation (royal decree م/118 of 1443H)
};

struct Settlement {
    QString entitlement;
    struct How {
        QString entitlement;
    } how; // how the figure was reached (core/numbers/working.h)
};

// stepBasics are the basic salaries of the grade's steps in step order;
// selectedStep is the 0-based position of the selected step, -1 when none is
// selected (the entitlement is then "0"). A step past the last one counts
// with a salary of 0.
Settlement settlement(SettlementRule rule, std::span<const double> stepBasics, int selectedStep, int years,
                      int months);

} // namespace calc
