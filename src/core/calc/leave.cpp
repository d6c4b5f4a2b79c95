/*
 * Computes the amount and its explanation in one step: 6000 for 10 days gives 6000 / 30 × 10 =
 * 2000.
 */
#include "core/calc/leave.h"

#include "core/numbers/working.h"

namespace calc {

LeaveCompensation leaveCompensation(double basic, double days)
{
    constexpr double kDaysPerMonth = 30;
    Working working;
    const Term amount =
        working.write(u"تعويض الإجازة", Term(basic) / kDaysPerMonth * Term(days), Written::Rounded);
    return {amount.text(), {working.text()}};
}

} // namespace calc
