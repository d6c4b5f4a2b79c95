#pragma once
// Final entitlement settlement ("تصفية الاستحقاقات"): the lump sum due when
// service ends after Y years and M months (0 to 11), in riyals.
//
// Military categories (100, 101) are paid in whole basic salaries by length
// of service x = Y + M / 12:
//   x below 4:        three quarters of a salary per year, each year on the
//                     next step's salary from the selected one on, and the
//                     part year on the step after those;
//   x from 4 below 6: one salary per year;
//   x from 6 to 10:   ten salaries plus two per year beyond five;
//   x above 10:       twenty salaries plus three per year beyond ten.
// The judges' and investigation categories (102, 103) get nothing. Every
// other category is civil: 10% of the basic salary for each month of service,
// 11% from 10 whole years on.

#include <QString>
#include <QtGlobal>

#include <span>

namespace calc {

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
Settlement settlement(qint16 categoryCode, std::span<const double> stepBasics, int selectedStep,
                      int years, int months);

} // namespace calc
