/*
 * Prices untaken leave by the day after cutting the days to any ceiling; the civil gratuity shares
 * the same cut and note, so both explain it alike.
 */
#include "core/calc/leave.h"

#include "core/numbers/numbers.h"

#include <algorithm>

namespace calc {

double paidLeaveDays(double days, int ceilingDays)
{
    return ceilingDays > 0 ? std::min(days, double(ceilingDays)) : days;
}

void noteCeiling(Working &working, double days, int ceilingDays)
{
    // Without a ceiling, or with days within it, both sides are equal and no line is added: 180
    // under 180 adds none, 200 does.
    if (paidLeaveDays(days, ceilingDays) < days)
        working.given(QStringLiteral("يُصرف عن %1 يوماً على الأكثر، والأيام المدخلة").arg(ceilingDays),
                      num::plain(days));
}

LeaveCompensation leaveCompensation(double basic, double days, int ceilingDays)
{
    constexpr double kDaysPerMonth = 30;
    Working working;
    noteCeiling(working, days, ceilingDays);
    const Term amount = working.write(u"تعويض الإجازة", Term(basic) / kDaysPerMonth * Term(paidLeaveDays(days, ceilingDays)),
                                      Written::Rounded);
    return {amount.text(), {working.text()}};
}

} // namespace calc
