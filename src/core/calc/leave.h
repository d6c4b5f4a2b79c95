#pragma once
// Leave compensation ("تعويض الإجازات"): untaken leave paid at a thirtieth of
// the basic salary per day, rounded to 2 decimals. Whether the days paid
// have a ceiling is the employee's pay table's rule: under the scales of
// 1426 the 180-day ceiling the panel mentions is a note only and every day
// entered is paid; today at most 180 days are paid (the civil service's
// human resources regulation).

#include "core/numbers/working.h"

#include <QString>

namespace calc {

struct LeaveCompensation {
    QString amount;
    struct How {
        QString amount;
    } how; // how the figure was reached (core/numbers/working.h)
};

// ceilingDays 0: every day entered is paid.
LeaveCompensation leaveCompensation(double basic, double days, int ceilingDays = 0);

// The days paid of those entered under a ceiling (0 for none).
double paidLeaveDays(double days, int ceilingDays);

// Where the days entered go beyond the ceiling, the line that says only
// the ceiling is paid.
void noteCeiling(Working &working, double days, int ceilingDays);

} // namespace calc
