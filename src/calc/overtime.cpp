/*
 * Prices overtime hours at a 155th of the basic salary and transport days at a thirtieth of the
 * monthly amount, and adjusts the hours-per-day entry to suit the days.
 */
#include "calc/overtime.h"

#include "common/numbers.h"

namespace calc {
namespace {

constexpr double kHoursPerMonth = 155;
constexpr double kDaysPerMonth = 30;
constexpr double kMaxHoursPerDay = 7;

double hourPay(double hours, double basic)
{
    return num::round2(hours * basic / kHoursPerMonth);
}

} // namespace

QString hoursPerDayForDays(double days, QStringView hoursPerDayText)
{
    if (days < 1)
        return QStringLiteral("0");
    // From one day on, an entry that reads as 0 becomes 1; other text comes back untouched.
    if (num::read(hoursPerDayText) == 0)
        return QStringLiteral("1");
    return hoursPerDayText.toString();
}

// No value means the entry may stand: 7 passes, 8 is replaced by 7.
std::optional<QString> cappedHoursPerDay(QStringView hoursPerDayText)
{
    if (num::read(hoursPerDayText) > kMaxHoursPerDay)
        return num::plain(kMaxHoursPerDay);
    return std::nullopt;
}

QString totalHours(double days, double hoursPerDay)
{
    return num::plain(days * hoursPerDay);
}

Overtime overtime(const OvertimeInput &in)
{
    Overtime r;
    r.ordinaryReward = num::plain(hourPay(in.ordinaryHours, in.basic));
    r.holidayReward = num::plain(hourPay(in.holidayHours, in.basic));
    // Rounded once over the combined hours, so it may differ slightly from the two rewards added
    // together.
    r.reward = num::plain(hourPay(in.ordinaryHours + in.holidayHours, in.basic));
    r.transport =
        num::plain(num::round2((in.ordinaryDays + in.holidayDays) * in.transport / kDaysPerMonth));
    r.total = num::plain(num::round2(num::read(r.reward) + num::read(r.transport)));
    return r;
}

} // namespace calc
