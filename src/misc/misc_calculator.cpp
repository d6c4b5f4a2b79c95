#include "misc/misc_calculator.h"

#include "common/numbers.h"

namespace misc {
namespace {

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
        f.costOfLiving = rounded(value(Basic) * m_rate);
        const double additions = value(Basic) + value(LumpSumAddition) + value(BasicAddition)
                                 + value(FirstSalaryAddition);
        const double deductions = value(LumpSumDeduction) + value(FirstSalaryDeduction) + value(BasicDeduction);
        write(Result, rounded(additions + num::read(f.costOfLiving) - deductions), depth);
        write(FirstSalaryDeduction, rounded(m_firstSalary / 100 * value(FirstSalaryDeductPercent)), depth);
        write(BasicDeduction, rounded(value(Basic) / 100 * value(BasicDeductPercent)), depth);
        write(FirstSalaryAddition, rounded(m_firstSalary / 100 * value(FirstSalaryAddPercent)), depth);
        write(BasicAddition, rounded(value(Basic) / 100 * value(BasicAddPercent)), depth);
    }

private:
    double value(int index) const { return num::read(f.hsab[index]); }

    static QString rounded(double value) { return num::plain(num::round2(value)); }

    // A write that leaves the text as it was starts nothing.
    void write(int index, const QString &text, int depth)
    {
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

} // namespace misc
