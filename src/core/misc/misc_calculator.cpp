#include "core/misc/misc_calculator.h"

#include "core/calc/pay_rules.h"
#include "core/numbers/numbers.h"

namespace misc {
namespace {

using calc::Term;
using calc::Working;
using calc::Written;

using rules::RetirementShare;

class Recomputation
{
public:
    Recomputation(CalculatorFields &fields, const QString &firstSalary, double rate)
        : f(fields), m_firstSalary(num::read(firstSalary)), m_rate(rate)
    {
    }

    // One run, in the panel's order. The result (step 4) is worked out
    // from the amounts as they stand, before they are renewed (steps 5 to
    // 8); a renewed amount starts a nested run that brings it in.
    void run(int depth)
    {
        if (depth > MaxNesting)
            return;
        using namespace field;
        Working allowance;
        const Term costOfLiving = allowance.write(u"بدل غلاء المعيشة (الأساسي × النسبة)",
                                                  value(Basic) * Term(m_rate), Written::Rounded);
        f.costOfLiving = costOfLiving.text();
        f.costOfLivingHow = allowance.text();

        const Term additions =
            value(Basic) + value(LumpSumAddition) + value(BasicAddition) + value(FirstSalaryAddition);
        const Term deductions = value(LumpSumDeduction) + value(FirstSalaryDeduction) + value(BasicDeduction);
        write(Result, u"الصافي (الأساسي + الإضافات + بدل الغلاء − الحسميات)", additions + costOfLiving - deductions,
              depth);
        write(FirstSalaryDeduction, u"نسبة من أول مربوط (أول مربوط ÷ 100 × النسبة)",
              Term(m_firstSalary) / 100 * value(FirstSalaryDeductPercent), depth);
        write(BasicDeduction, u"نسبة من الأساسي (الأساسي ÷ 100 × النسبة)",
              value(Basic) / 100 * value(BasicDeductPercent), depth);
        write(FirstSalaryAddition, u"نسبة من أول مربوط (أول مربوط ÷ 100 × النسبة)",
              Term(m_firstSalary) / 100 * value(FirstSalaryAddPercent), depth);
        write(BasicAddition, u"نسبة من الأساسي (الأساسي ÷ 100 × النسبة)",
              value(Basic) / 100 * value(BasicAddPercent), depth);
    }

private:
    Term value(int index) const { return Term(num::read(f.hsab[index])); }

    // Every figure is rounded. Its explanation follows each computation; a
    // write that leaves the text as it was starts nothing.
    void write(int index, QStringView label, const Term &term, int depth)
    {
        Working working;
        const QString text = working.write(label, term, Written::Rounded).text();
        f.how[index] = working.text();
        if (f.hsab[index] == text)
            return;
        f.hsab[index] = text;
        run(depth + 1);
    }

    CalculatorFields &f;
    double m_firstSalary;
    double m_rate;
};

} // namespace

CalculatorFields recompute(CalculatorFields fields, const QString &firstSalary, double costOfLivingRate)
{
    Recomputation(fields, firstSalary, costOfLivingRate).run(0);
    return fields;
}

calc::Figure stepNet(int transport, int fullTimeAllowance, double salary, double costOfLivingRate)
{
    const Term basic(salary);
    Working w;
    return w.figure(w.write(u"الصافي (النقل + بدل التفرغ + الأساسي × نسبة الغلاء + الأساسي − 9% للتقاعد)",
                            Term(transport) + Term(fullTimeAllowance) + basic * Term(costOfLivingRate) + basic
                                - basic * RetirementShare));
}

} // namespace misc
