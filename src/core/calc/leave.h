#pragma once
// Leave compensation ("تعويض الإجازات"): untaken leave paid at a thirtieth of
// the basic salary per day, rounded to 2 decimals. The 180-day ceiling the
// panel mentions is a note only; every day entered is paid.

#include <QString>

namespace calc {

struct LeaveCompensation {
    QString amount;
    struct How {
        QString amount;
    } how; // how the figure was reached (core/numbers/working.h)
};

LeaveCompensation leaveCompensation(double basic, double days);

} // namespace calc
