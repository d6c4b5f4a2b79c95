#include "calc/leave.h"

#include "common/numbers.h"

namespace calc {

LeaveCompensation leaveCompensation(double basic, double days)
{
    constexpr double kDaysPerMonth = 30;
    return {num::plain(num::round2(basic / kDaysPerMonth * days))};
}

} // namespace calc
