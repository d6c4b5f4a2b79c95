#include "core/calc/steps.h"

#include "core/calc/additions.h"
#include "core/calc/pay_rules.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/grade_parameters.h"
#include "core/numbers/numbers.h"

#include <array>
#include <optional>
#include <utility>

namespace steps {
namespace {

using rules::HoursPerMonth;
using rules::MilitaryFoodAllowance;
using rules::NetShare;
using rules::RetirementShare;

// Teachers move up by the ordinary increment to step 5; step 6 and later
// sit at F + n x I plus an adjustment that depends on the level.
constexpr int kTeachersFlatSteps = 5;

int teacherAdjustment(qint16 gradeCode)
{
    switch (gradeCode) {
    case 71: return 85;
    case 72: return 40;
    case 73: return -5;
    case 74: return 15;
    case 75: return 40;
    case 76: return 75;
    default: return 0;
    }
}

// Hours allowance of the old health scale as a share of the first-step basic,
// by the level's place in the list (level 1 first).
constexpr std::array<double, 7> kPhysicianRates{0.70, 0.65, 0.60, 0.55, 0.50, 0.45, 0.40};
constexpr std::array<double, 7> kPharmacistRates{0.45, 0.40, 0.35, 0.30, 0.25, 0.20, 0.20};
constexpr double kOtherHealthRate = 0.20;

using calc::Term;
using calc::Working;
using calc::Written;

// A step's basic salary and how it was reached.
struct Basic {
    Term basic;
    Working working;
};

std::vector<Basic> basicsOf(const Grade &grade)
{
    std::vector<Basic> basics;
    if (grade.stepCount <= 0)
        return basics;
    basics.reserve(std::size_t(grade.stepCount));
    for (int n = 1; n <= grade.stepCount; ++n) {
        Basic step;
        if (grade.categoryCode == cat::code::Teachers && n > kTeachersFlatSteps) {
            step.basic = step.working.note(u"الأساسي (أول مربوط + رقم الدرجة × العلاوة + فرق المستوى)",
                                           Term(grade.firstBasic) + Term(n) * Term(grade.increment)
                                               + Term(teacherAdjustment(grade.gradeCode)));
        } else if (n == 1) {
            step.basic = step.working.note(u"الأساسي (أول مربوط)", Term(grade.firstBasic));
        } else {
            const double increment = cat::incrementToStep(grade.gradeKey, grade.increment, n);
            // The step before is taken back from the text the table shows.
            step.basic = step.working.note(u"الأساسي (أساسي الدرجة السابقة + العلاوة)",
                                           basics.back().basic.throughField() + Term(increment));
        }
        basics.push_back(std::move(step));
    }
    return basics;
}

Term rowNet(int groupCode, const Term &basic, double transport)
{
    const Term net = basic * NetShare + Term(transport);
    if (groupCode == cat::code::MilitaryGroup)
        return net.throughField() + MilitaryFoodAllowance;
    return net;
}

QStringView rowNetLabel(int groupCode)
{
    return groupCode == cat::code::MilitaryGroup ? u"الصافي (الأساسي × 0.91 + النقل + 500)"
                                                 : u"الصافي (الأساسي × 0.91 + النقل)";
}

// The third row as its field shows it; nothing for a health level without
// a rate.
std::optional<Term> thirdRow(Working &w, qint16 categoryCode, int levelPosition, double firstBasic,
                             double basic)
{
    if (categoryCode == cat::code::Officers || categoryCode == cat::code::Enlisted)
        return w.given(u"بدل الإعاشة للعسكريين", QStringLiteral("500"));

    const bool physician = categoryCode >= 91 && categoryCode <= 93;
    const bool pharmacist = categoryCode == 94;
    const bool otherHealth = categoryCode >= 95 && categoryCode <= 98;
    if (physician || pharmacist) {
        // The health lists always have seven levels; a position outside them
        // has no rate and leaves the row empty.
        if (levelPosition < 0 || levelPosition >= int(kPhysicianRates.size()))
            return std::nullopt;
        const auto &rates = physician ? kPhysicianRates : kPharmacistRates;
        return w.write(u"بدل الساعات (أول مربوط × نسبة المستوى)",
                       Term(firstBasic) * Term(rates[std::size_t(levelPosition)]));
    }
    if (otherHealth)
        return w.write(u"بدل الساعات (أول مربوط × نسبة المستوى)", Term(firstBasic) * kOtherHealthRate);

    return w.write(u"قيمة الساعة (الأساسي ÷ 155)", Term(basic) / HoursPerMonth, Written::Rounded);
}

Term retirement(Working &w, double basic)
{
    return w.write(u"التقاعد (9% من الأساسي)", Term(basic) * RetirementShare, Written::Rounded);
}

Term netOfDetails(int groupCode, const Term &basic, const Term &thirdRow, const Term &transport)
{
    if (groupCode == cat::code::OldHealthGroup)
        return basic * NetShare + thirdRow + transport;
    const Term net = basic * NetShare + transport;
    if (groupCode == cat::code::MilitaryGroup)
        return net + MilitaryFoodAllowance;
    return net;
}

QStringView detailsNetLabel(int groupCode)
{
    if (groupCode == cat::code::OldHealthGroup)
        return u"الصافي (الأساسي × 0.91 + بدل الساعات + النقل)";
    return rowNetLabel(groupCode);
}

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

double stepNet(int groupCode, double basic, double transport)
{
    return rowNet(groupCode, Term(basic), transport).value();
}

std::vector<StepRow> stepRows(const Grade &grade, double costOfLivingRate, bool withCostOfLiving)
{
    std::vector<StepRow> rows;
    for (const Basic &step : basicsOf(grade)) {
        StepRow row;
        row.basic = step.working.figure(step.basic);
        const Term net = rowNet(grade.groupCode, step.basic, grade.transport);
        Working netWorking;
        row.net = netWorking.figure(netWorking.write(rowNetLabel(grade.groupCode), net, Written::TwoDecimals));
        if (withCostOfLiving) {
            Working column;
            const Term exact = column.note(rowNetLabel(grade.groupCode), net);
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

QString thirdRowValue(qint16 categoryCode, int levelPosition, double firstBasic, double basic)
{
    Working w;
    const std::optional<Term> third = thirdRow(w, categoryCode, levelPosition, firstBasic, basic);
    return third ? third->text() : QString();
}

double retirementDeduction(double basic)
{
    Working w;
    return retirement(w, basic).value();
}

double detailsNet(int groupCode, double basic, double thirdRow, double transport)
{
    return netOfDetails(groupCode, Term(basic), Term(thirdRow), Term(transport)).value();
}

double costOfLivingAmount(double basic, double rate)
{
    return num::read(calc::costOfLivingOn(basic, rate).text);
}

double netWithCostOfLiving(double rate, double basic, double net)
{
    Working w;
    return withCostOfLiving(w, rate, basic, Term(net)).value();
}

Details details(const DetailsInput &in)
{
    Details d;
    Working third;
    const std::optional<Term> thirdTerm =
        thirdRow(third, in.categoryCode, in.levelPosition, in.firstBasic, in.basic);
    if (thirdTerm)
        d.thirdRow = third.figure(*thirdTerm);

    Working deduction;
    d.retirement = deduction.figure(retirement(deduction, in.basic));

    // The net is shown as it is, and what follows goes on from it unrounded.
    Working net;
    const Term netTerm = net.note(detailsNetLabel(in.groupCode),
                                  netOfDetails(in.groupCode, Term(in.basic), thirdTerm.value_or(Term()),
                                               Term(in.transport)));
    d.net = net.figure(netTerm);

    d.costOfLiving = calc::costOfLivingOn(in.basic, in.costOfLivingRate);

    d.netWithCostOfLiving = net.figure(withCostOfLiving(net, in.costOfLivingRate, in.basic, netTerm));
    return d;
}

int firstStepNotBelow(const std::vector<double> &basics, double salary)
{
    for (int position = 0; position < int(basics.size()); ++position)
        if (salary <= basics[std::size_t(position)])
            return position;
    return -1;
}

} // namespace steps
