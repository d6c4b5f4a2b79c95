/*
 * Works out four percentage amounts, then a net figure, each with the text of how it was reached.
 * The percentages come first because the net is built from the terms they return, which carry the
 * amounts as their fields show them. Each figure gets its own Working, so one explanation never
 * runs into another. The allowance enters the net as a finished amount; costOfLivingOn produces
 * such an amount from a basic salary and a rate.
 */
#include "core/calc/additions.h"

#include "core/numbers/working.h"

namespace calc {
namespace {

// An amount as its field shows it, and how it was reached.
Term percentOf(QStringView label, double amount, double percent, QString &how)
{
    Working w;
    // Dividing by 100 means the percent is passed as 5, not 0.05: 4000 at 5 gives 200.
    const Term shown = w.write(label, Term(amount) / 100 * Term(percent), Written::Rounded);
    how = w.text();
    return shown;
}

} // namespace

Additions additions(const AdditionsInput &in)
{
    Additions r;
    const Term firstStepAddition = percentOf(u"نسبة من أول مربوط (أول مربوط ÷ 100 × النسبة)", in.firstStepBasic,
                                             in.firstStepAddPercent, r.how.firstStepAddition);
    const Term basicAddition = percentOf(u"نسبة من الأساسي (الأساسي ÷ 100 × النسبة)", in.basic,
                                         in.basicAddPercent, r.how.basicAddition);
    const Term firstStepDeduction = percentOf(u"نسبة من أول مربوط (أول مربوط ÷ 100 × النسبة)", in.firstStepBasic,
                                              in.firstStepDeductPercent, r.how.firstStepDeduction);
    const Term basicDeduction = percentOf(u"نسبة من الأساسي (الأساسي ÷ 100 × النسبة)", in.basic,
                                          in.basicDeductPercent, r.how.basicDeduction);
    r.firstStepAddition = firstStepAddition.text();
    r.basicAddition = basicAddition.text();
    r.firstStepDeduction = firstStepDeduction.text();
    r.basicDeduction = basicDeduction.text();

    // These are the rounded terms, so the net agrees with the fields. Two amounts of 1.6665 count
    // as 1.67 each and add 3.34, where the unrounded products would give 3.33.
    const Term added = Term(in.basic) + Term(in.fixedAddition) + basicAddition + firstStepAddition;
    const Term deducted = Term(in.fixedDeduction) + firstStepDeduction + basicDeduction;
    Working net;
    // There is no floor at zero: deductions larger than the rest give a negative net.
    r.net = net.write(u"الصافي (الأساسي + الإضافات + بدل الغلاء − الحسميات)", added + Term(in.costOfLiving) - deducted,
                      Written::Rounded)
                .text();
    r.how.net = net.text();
    return r;
}

Figure costOfLivingOn(double basic, double rate)
{
    Working w;
    // The rate is a fraction here, unlike the percents above: 4000 at 0.05 gives 200.
    return w.figure(w.write(u"بدل غلاء المعيشة (الأساسي × النسبة)", Term(basic) * Term(rate), Written::Rounded));
}

} // namespace calc
