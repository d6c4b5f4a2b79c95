/*
 * Works out the percentage allowance figures, each in a Working of its own that yields both the
 * text and the account of how it was reached. The partial figures come first. The net is then
 * summed from their texts read back, so it agrees with what is written.
 */
#include "core/calc/percentage.h"

#include "core/numbers/numbers.h"

namespace calc {

Figure percentValue(double amount, double percent)
{
    Working w;
    // percent is in hundredths, not a fraction: 5000 at 15 gives 5000 / 100 * 15 = 750.
    return w.figure(w.write(u"قيمة النسبة (المبلغ ÷ 100 × النسبة)", Term(amount) / 100 * Term(percent)));
}

Figure absenceDeduction(double transport, double basic, double days)
{
    Working w;
    // With transport 600, basic 5400 and 2 days: 6000 / 30 * 2 = 400.
    return w.figure(w.write(u"حسم الغياب ((النقل + الأساسي) ÷ 30 × الأيام)",
                            (Term(transport) + Term(basic)) / double(DaysOfAMonth) * Term(days), Written::Rounded));
}

Figure percentageNet(double basicValue, double netWithCostOfLiving, double firstStepValue,
                     double fixedAddition, double absence, double fixedDeduction)
{
    Working w;
    const Term net = Term(basicValue) + Term(netWithCostOfLiving) + Term(firstStepValue) + Term(fixedAddition)
                     - Term(absence) - Term(fixedDeduction);
    return w.figure(w.write(u"الصافي (نسبة الأساسي + الصافي مع الغلاء + نسبة أول مربوط + المقطوع − الغياب − الحسم)",
                            net, Written::Rounded));
}

Percentage percentage(const PercentageInput &in)
{
    Percentage r;
    const Figure firstStepValue = percentValue(in.firstStepBasic, in.firstStepPercent);
    const Figure basicValue = percentValue(in.basic, in.basicPercent);
    const Figure absence = absenceDeduction(in.transport, in.tableBasic, in.absenceDays);
    const Figure net = percentageNet(num::read(basicValue.text), in.netWithCostOfLiving,
                                     num::read(firstStepValue.text), in.fixedAddition,
                                     num::read(absence.text), in.fixedDeduction);
    r.firstStepValue = firstStepValue.text;
    r.basicValue = basicValue.text;
    r.absenceDeduction = absence.text;
    r.net = net.text;
    // Filled by position, so the order must follow the fields of Percentage::How; all are QString,
    // and a swap would still compile.
    r.how = {firstStepValue.how, basicValue.how, absence.how, net.how};
    return r;
}

} // namespace calc
