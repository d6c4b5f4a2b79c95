/*
 * Builds the step table and the grade details from a grade's parameters. For the table, basicsOf
 * works out each step's basic salary, stepBasics hands on the bare values, and stepRows adds the
 * net columns. The details start instead from the basic salary the caller passes in. Figures
 * travel as a Term beside a Working that collects their explanation, so each formula has a label
 * that must change with it. No state outlives a call.
 */
#include "core/calc/steps.h"

#include "core/calc/additions.h"
#include "core/calc/pay_rules.h"
#include "core/numbers/numbers.h"

#include <array>
#include <optional>
#include <utility>

namespace steps {
namespace {

using rules::HoursPerMonth;

using calc::Term;
using calc::Working;
using calc::Written;

// A step's basic salary and how it was reached.
struct Basic {
    // The term that the working beside it returned from note; stepRows hands it back to that same
    // working to make the figure.
    Term basic;
    Working working;
};

// Gives the steps in order, step 1 at index 0. The result is empty when nothing is listed and
// stepCount is zero or negative.
std::vector<Basic> basicsOf(const Grade &grade)
{
    std::vector<Basic> basics;
    const StepRule &rule = grade.steps;
    // A list decides the number of steps by its own length; grade.stepCount is not consulted.
    if (!rule.listed.empty()) {
        for (double listed : rule.listed) {
            Basic step;
            step.basic = step.working.note(u"الأساسي (من جدول السلم)", Term(listed));
            basics.push_back(std::move(step));
        }
        return basics;
    }
    // Must come before the reserve below, where a negative count cast to size_t would ask for an
    // enormous block.
    if (grade.stepCount <= 0)
        return basics;
    basics.reserve(std::size_t(grade.stepCount));
    // The order matters, since a step may build on the one before it. With a first basic of 1000,
    // an increment of 100 and 150 from step 3 on, the steps are 1000, 1100 and 1250.
    for (int n = 1; n <= grade.stepCount; ++n) {
        Basic step;
        // Tested before n == 1, so an adjustment from step 1 covers the first step too. This
        // formula adds n increments, not n - 1, and ignores laterIncrement: 1000 + 3 x 100 + 50
        // gives 1350 at step 3.
        if (rule.adjustedFromStep > 0 && n >= rule.adjustedFromStep) {
            step.basic = step.working.note(u"الأساسي (أول مربوط + رقم الدرجة × العلاوة + فرق المستوى)",
                                           Term(rule.firstBasic) + Term(n) * Term(rule.increment)
                                               + Term(rule.adjustment));
        } else if (n == 1) {
            // Step 1 needs its own branch because basics is still empty and back() would have no
            // element to read.
            step.basic = step.working.note(u"الأساسي (أول مربوط)", Term(rule.firstBasic));
        } else {
            // The step before is taken back from the text the table shows.
            step.basic = step.working.note(u"الأساسي (أساسي الدرجة السابقة + العلاوة)",
                                           basics.back().basic.throughField() + Term(rule.incrementTo(n)));
        }
        basics.push_back(std::move(step));
    }
    return basics;
}

// What of the basic salary is paid out once the retirement contribution is
// deducted.
Term netShare(const NetRule &rule)
{
    // The share is a fraction: 0.09 deducted leaves 0.91 of the basic salary.
    return Term(1 - rule.deduction.share);
}

// A share that goes by the day is named with its step before the figures
// it leads to.
void nameShare(Working &w, const NetRule &rule)
{
    if (!rule.deduction.why.isEmpty())
        w.given(rule.deduction.why, retirement::percentText(rule.deduction.share));
}

// An addition goes onto the net as its field shows it, whereas netOfDetails adds it to the
// unrounded net. The hours allowance plays no part in the table's net.
Term rowNet(const NetRule &rule, const Term &basic, double transport)
{
    const Term net = basic * netShare(rule) + Term(transport);
    if (rule.addition != 0)
        return net.throughField() + Term(rule.addition);
    return net;
}

// Spells out the formula of rowNet with the share that is kept, not the one deducted. The addition
// appears under the same test as there.
QString rowNetLabel(const NetRule &rule)
{
    QString label = QStringLiteral("الصافي (الأساسي × ") + num::plain(1 - rule.deduction.share)
                    + QStringLiteral(" + النقل");
    if (rule.addition != 0)
        label += QStringLiteral(" + ") + num::plain(rule.addition);
    return label + u')';
}

// The third row as its field shows it; nothing for a health level without
// a rate.
std::optional<Term> thirdRow(Working &w, const NetRule &rule, int levelPosition, double firstBasic, double basic)
{
    // A fixed addition takes the row even where the rule also has hours rates.
    if (rule.addition != 0)
        return w.given(rule.additionLabel, num::plain(rule.addition));

    if (!rule.hoursAllowance.empty()) {
        // A level outside the rates has none and leaves the row empty.
        if (levelPosition < 0 || levelPosition >= int(rule.hoursAllowance.size()))
            return std::nullopt;
        // Goes by the first step's basic salary, so it is the same at every step of a level: 10000
        // at a rate of 0.2 gives 2000.
        return w.write(u"بدل الساعات (أول مربوط × نسبة المستوى)",
                       Term(firstBasic) * Term(rule.hoursAllowance[std::size_t(levelPosition)]));
    }

    // For display only: netOfDetails leaves this row out unless the rule has hours rates. A basic
    // of 3100 gives 20 an hour.
    return w.write(u"قيمة الساعة (الأساسي ÷ 155)", Term(basic) / HoursPerMonth, Written::Rounded);
}

// The rounded amount is not what the net subtracts. For 1000.55 at 0.09 the row shows 90.05, while
// the net counts on with 910.5005.
Term deducted(Working &w, const NetRule &rule, double basic)
{
    nameShare(w, rule);
    return w.write(rule.deduction.label, Term(basic) * Term(rule.deduction.share), Written::Rounded);
}

Term netOfDetails(const NetRule &rule, const Term &basic, const Term &thirdRow, const Term &transport)
{
    // Only here does the third row enter the sum, as the hours allowance.
    if (!rule.hoursAllowance.empty())
        return basic * netShare(rule) + thirdRow + transport;
    const Term net = basic * netShare(rule) + transport;
    if (rule.addition != 0)
        return net + Term(rule.addition);
    return net;
}

// Tests the hours allowance first, as netOfDetails does, so that the label names the terms really
// added.
QString detailsNetLabel(const NetRule &rule)
{
    if (!rule.hoursAllowance.empty())
        return QStringLiteral("الصافي (الأساسي × ") + num::plain(1 - rule.deduction.share)
               + QStringLiteral(" + بدل الساعات + النقل)");
    return rowNetLabel(rule);
}

// The allowance is taken on the full basic salary, not on what is left after the deduction: 0.1 x
// 5000 + 5150 gives 5650.
Term withCostOfLiving(Working &w, double rate, double basic, const Term &net)
{
    return w.write(u"الصافي مع بدل غلاء المعيشة (النسبة × الأساسي + الصافي)", Term(rate) * Term(basic) + net,
                   Written::Rounded);
}

} // namespace

std::vector<double> stepBasics(const Grade &grade)
{
    std::vector<double> values;
    for (const Basic &step : basicsOf(grade))
        values.push_back(step.basic.value());
    return values;
}

std::vector<StepRow> stepRows(const Grade &grade, double costOfLivingRate, bool withCostOfLiving)
{
    std::vector<StepRow> rows;
    for (const Basic &step : basicsOf(grade)) {
        StepRow row;
        row.basic = step.working.figure(step.basic);
        const Term net = rowNet(grade.net, step.basic, grade.transport);
        // Each column has a Working of its own, so its explanation holds just the steps that lead
        // to it.
        Working netWorking;
        nameShare(netWorking, grade.net);
        row.net = netWorking.figure(netWorking.write(rowNetLabel(grade.net), net, Written::TwoDecimals));
        if (withCostOfLiving) {
            Working column;
            nameShare(column, grade.net);
            // The allowance is added to the unrounded net, not to the two-decimal text in row.net.
            const Term exact = column.note(rowNetLabel(grade.net), net);
            row.netColumn = column.figure(column.write(u"الصافي مع بدل غلاء المعيشة (الصافي + الأساسي × النسبة)",
                                                       exact + step.basic * Term(costOfLivingRate),
                                                       Written::TwoDecimals));
        } else {
            row.netColumn = row.net;
        }
        rows.push_back(row);
    }
    return rows;
}

Details details(const DetailsInput &in)
{
    Details d;
    Working third;
    // Kept as a term because it is used twice, for its own row and for the net. Without a rate
    // d.thirdRow stays as constructed.
    const std::optional<Term> thirdTerm =
        thirdRow(third, in.net, in.levelPosition, in.firstBasic, in.basic);
    if (thirdTerm)
        d.thirdRow = third.figure(*thirdTerm);

    Working deduction;
    d.retirement = deduction.figure(deducted(deduction, in.net, in.basic));

    // The net is shown as it is, and what follows goes on from it unrounded.
    Working net;
    nameShare(net, in.net);
    const Term netTerm = net.note(detailsNetLabel(in.net), netOfDetails(in.net, Term(in.basic),
                                                                        thirdTerm.value_or(Term()), Term(in.transport)));
    // Taken before the line below writes the allowance step into the same Working.
    d.net = net.figure(netTerm);

    d.costOfLiving = calc::costOfLivingOn(in.basic, in.costOfLivingRate);

    d.netWithCostOfLiving = net.figure(withCostOfLiving(net, in.costOfLivingRate, in.basic, netTerm));
    return d;
}

// An equal salary counts as reached. Among 5000, 5500 and 6000, a salary of 5200 or 5500 gives
// position 1, which is step 2, and 6100 gives -1, as does an empty list.
int firstStepNotBelow(const std::vector<double> &basics, double salary)
{
    for (int position = 0; position < int(basics.size()); ++position)
        if (salary <= basics[std::size_t(position)])
            return position;
    return -1;
}

} // namespace steps
