/*
 * Pays each leave day at a thirtieth of the basic salary: 3000 for 10 days comes to 1000.
 */
#include "calc/leave.h"

#include "calc/working.h"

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
