/*
 * Works out percentage shares and an absence deduction, then combines them with fixed amounts into
 * a net. The steps are separate functions, and percentage() runs them in order, passing each
 * result on through its text.
 */
#include "calc/percentage.h"

#include "common/numbers.h"

namespace calc {

QString percentValue(double amount, double percent)
{
    // Left unrounded, unlike the deduction and the net.
    return num::plain(amount / 100 * percent);
}

QString absenceDeduction(double transport, double basic, double days)
{
    constexpr double kDaysPerMonth = 30;
    // With transport 600, basic 3000 and 2 days: 3600 / 30 * 2 = 240.
    return num::plain(num::round2((transport + basic) / kDaysPerMonth * days));
}

QString percentageNet(double basicValue, double netWithCostOfLiving, double firstStepValue,
                      double fixedAddition, double absence, double fixedDeduction)
{
    return num::plain(num::round2(basicValue + netWithCostOfLiving + firstStepValue + fixedAddition
                                  - absence - fixedDeduction));
}

Percentage percentage(const PercentageInput &in)
{
    Percentage r;
    r.firstStepValue = percentValue(in.firstStepBasic, in.firstStepPercent);
    r.basicValue = percentValue(in.basic, in.basicPercent);
    // The absence is charged on tableBasic, while the percentage above uses basic.
    r.absenceDeduction = absenceDeduction(in.transport, in.tableBasic, in.absenceDays);
    r.net = percentageNet(num::read(r.basicValue), in.netWithCostOfLiving,
                          num::read(r.firstStepValue), in.fixedAddition,
                          num::read(r.absenceDeduction), in.fixedDeduction);
    return r;
}

} // namespace calc
