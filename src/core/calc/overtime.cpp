/*
 * Covers both the upkeep of an overtime row's fields and the pay worked out from them. The first
 * three functions settle the hours per day and multiply them into a row's total hours; overtime()
 * then takes those totals as given and does not apply the daily limit again. Hours are paid
 * through one shared lambda, and the days count only towards transport.
 */
#include "core/calc/overtime.h"

#include "core/calc/pay_rules.h"
#include "core/numbers/working.h"
#include "core/numbers/numbers.h"

namespace calc {
namespace {

using rules::HoursPerMonth;
constexpr double kDaysPerMonth = 30;
constexpr double kMaxHoursPerDay = 7;

} // namespace

QString hoursPerDayForDays(double days, QStringView hoursPerDayText)
{
    // Tested before the hours, so a row without days shows 0 whatever its hours field holds.
    if (days < 1)
        return QStringLiteral("0");
    if (num::read(hoursPerDayText) == 0)
        return QStringLiteral("1");
    return hoursPerDayText.toString();
}

std::optional<QString> cappedHoursPerDay(QStringView hoursPerDayText)
{
    // Exactly 7 may stay; 8 is replaced by 7.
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
    const Term basic(in.basic);
    const auto hourPay = [&basic](QStringView label, const Term &hours, QString &how) {
        Working w;
        // For 10 hours on a basic salary of 6200: 62000 / 155 = 400.
        const Term pay = w.write(label, hours * basic / HoursPerMonth, Written::Rounded);
        how = w.text();
        return pay;
    };
    const Term ordinaryHours(in.ordinaryHours);
    const Term holidayHours(in.holidayHours);

    Overtime r;
    r.ordinaryReward = hourPay(u"مكافأة الأيام العادية (الساعات × الأساسي ÷ 155)", ordinaryHours,
                               r.how.ordinaryReward)
                           .text();
    r.holidayReward = hourPay(u"مكافأة الخميس والجمعة والأعياد (الساعات × الأساسي ÷ 155)", holidayHours,
                              r.how.holidayReward)
                          .text();
    // Paid on the joined hours, not by adding the two rewards, so it can differ from their sum by
    // a hundredth. On a basic salary of 1000, 1 and 3 hours show 6.45 and 19.35, while 4 hours
    // give 25.81.
    const Term reward = hourPay(u"المكافأة (مجموع الساعات × الأساسي ÷ 155)", ordinaryHours + holidayHours,
                                r.how.reward);
    r.reward = reward.text();

    Working transportWorking;
    // Days of both rows count alike: 6 + 4 days at 600 a month give 10 × 600 / 30 = 200.
    const Term transport =
        transportWorking.write(u"بدل النقل (مجموع الأيام × النقل الشهري ÷ 30)",
                               (Term(in.ordinaryDays) + Term(in.holidayDays)) * Term(in.transport) / kDaysPerMonth,
                               Written::Rounded);
    r.transport = transport.text();
    r.how.transport = transportWorking.text();

    Working total;
    // Adds the two rounded terms, so the total matches the fields above it.
    r.total = total.write(u"المجموع (المكافأة + بدل النقل)", reward + transport, Written::Rounded).text();
    r.how.total = total.text();
    return r;
}

} // namespace calc
