#include "core/plan/career_plan.h"

#include "core/calc/pension.h"
#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"

#include <QStringBuilder>

#include <algorithm>

namespace plan {
namespace {

constexpr int MonthsPerYear = 12;
constexpr int DefaultYearsAtLeast = 5;

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

std::vector<double> basicsOf(const model::Selection &s)
{
    return steps::stepBasics(model::gradeOf(s));
}

QString promotedTo(const model::Selection &s, int step)
{
    return text(u"ترقية إلى ") % gradeName(s) % text(u"، الدرجة ") % QString::number(step);
}

// A year's net pay: twelve months of the net.
calc::Figure yearNet(const calc::Figure &net)
{
    calc::Working w;
    const calc::Term monthly = w.given(u"الصافي الشهري", net.text);
    const calc::Term year = w.write(u"صافي السنة (12 شهراً)", monthly * double(MonthsPerYear), calc::Written::Rounded);
    return w.figure(year);
}

calc::Figure totalOf(const std::vector<Row> &rows)
{
    calc::Working w;
    calc::Term total(num::read(rows.front().yearNet.text));
    for (std::size_t i = 1; i < rows.size(); ++i)
        total = total + calc::Term(num::read(rows[i].yearNet.text));
    return w.figure(w.write(u"مجموع صافي السنوات", total, calc::Written::Rounded));
}

// Whole Hijri months from today to the 1 Muharram `years` years after the
// present one's; a month begun counts for nothing.
int monthsUntilMuharram(hijri::Date today, int years)
{
    if (years <= 0)
        return 0;
    const int months = years * MonthsPerYear - (today.month - 1) - (today.day > 1 ? 1 : 0);
    return std::max(0, months);
}

} // namespace

QString gradeName(const model::Selection &s)
{
    const auto grades = editions::gradesOf(*s.edition, s.groupCode, s.categoryCode);
    return s.gradePosition >= 0 && s.gradePosition < int(grades.size())
               ? grades[std::size_t(s.gradePosition)].text.toString()
               : QString();
}

std::optional<model::Selection> nextGrade(const model::Selection &s)
{
    const auto grades = editions::gradesOf(*s.edition, s.groupCode, s.categoryCode);
    const int next = s.gradePosition + 1;
    if (s.gradePosition < 0 || next >= int(grades.size()))
        return std::nullopt;
    model::Selection up = s;
    up.gradeCode = grades[std::size_t(next)].code;
    up.gradePosition = next;
    up.stepIndex = 0;
    return up;
}

Promotion promotionOf(const model::Selection &s)
{
    if (s.groupCode == cat::code::GeneralGroup && s.categoryCode == cat::code::CivilServants)
        return Promotion::NextRank;
    if (s.categoryCode == cat::code::Teachers)
        return Promotion::NextLevel;
    return Promotion::None;
}

QString whyNoPromotion(const model::Selection &s)
{
    return promotionOf(s) == Promotion::None
               ? text(u"قواعد الترقية لهذه الفئة ليست في جداول البرنامج: العلاوات السنوية وحدها")
               : QString();
}

Move annualIncrement(const model::Selection &s)
{
    const int steps = model::gradeOf(s).stepCount;
    if (s.stepIndex + 1 < steps) {
        model::Selection next = s;
        ++next.stepIndex;
        return {next, QString()};
    }
    return {s, text(u"لا علاوة بعد آخر درجة في ") + gradeName(s)};
}

Placement promotionPlacement(double basic, double formerIncrement, const std::vector<double> &newRankBasics)
{
    if (newRankBasics.empty() || basic < newRankBasics.front())
        return {};
    const int step = steps::firstStepNotBelow(newRankBasics, basic + formerIncrement);
    if (step < 0)
        return {int(newRankBasics.size()) - 1, true};
    return {step, false};
}

Move promotedCivilServant(const model::Selection &s)
{
    const std::optional<model::Selection> up = nextGrade(s);
    if (!up)
        return {s, text(u"لا ترقية بعد ") + gradeName(s)};
    const double basic = basicsOf(s).at(std::size_t(s.stepIndex));
    const Placement placed = promotionPlacement(basic, model::figuresOf(s)->steps.increment, basicsOf(*up));
    model::Selection to = *up;
    to.stepIndex = placed.stepIndex;
    QString note = promotedTo(to, placed.stepIndex + 1);
    if (placed.noStepQualifies)
        note += text(u" (آخر درجة: لا درجة فيها تبلغ الراتب مع علاوة المرتبة السابقة)");
    return {to, note};
}

Move improvedTeacher(const model::Selection &s)
{
    const std::optional<model::Selection> up = nextGrade(s);
    if (!up)
        return {s, text(u"لا مستوى أعلى من ") + gradeName(s)};
    const double basic = basicsOf(s).at(std::size_t(s.stepIndex));
    const int step = steps::firstStepNotBelow(basicsOf(*up), basic);
    if (step < 0)
        return {s, text(u"لا درجة في ") + gradeName(*up) + text(u" تبلغ الراتب الحالي: بقي في مستواه")};
    model::Selection to = *up;
    to.stepIndex = step;
    return {to, promotedTo(to, step + 1)};
}

Move promoted(const model::Selection &s)
{
    switch (promotionOf(s)) {
    case Promotion::NextRank:
        return promotedCivilServant(s);
    case Promotion::NextLevel:
        return improvedTeacher(s);
    case Promotion::None:
        break;
    }
    return {s, QString()};
}

int defaultYears(const model::Selection &s)
{
    const int stepsLeft = model::gradeOf(s).stepCount - (s.stepIndex + 1);
    return std::clamp(stepsLeft + 1, DefaultYearsAtLeast, MaxYears);
}

Plan careerPlan(const Input &in)
{
    Plan plan;
    plan.noPromotion = whyNoPromotion(in.start);
    if (!model::figuresOf(in.start) || in.start.stepIndex < 0)
        return plan;

    const int years = std::clamp(in.years, MinYears, MaxYears);
    model::Selection at = in.start;
    model::StepModel before;
    plan.rows.reserve(std::size_t(years));
    for (int k = 0; k < years; ++k) {
        const int year = in.today.year + k;

        // On every 1 Muharram after the present one: the promotion first,
        // then the year's increment in the grade it leaves him in.
        bool promotable = false, promotedThisYear = false;
        QStringList notes;
        if (k > 0) {
            promotable = promotionOf(at) != Promotion::None && nextGrade(at).has_value();
            promotedThisYear = promotable && std::find(in.promotedYears.begin(), in.promotedYears.end(), year)
                                                 != in.promotedYears.end();
            if (promotedThisYear) {
                const Move move = promoted(at);
                at = move.to;
                notes << move.note;
            }
            const Move increment = annualIncrement(at);
            at = increment.to;
            if (!increment.note.isEmpty())
                notes << increment.note;
        }

        // A year at the same grade and step as the one before (past the
        // last step) has its figures.
        const bool sameStep =
            k > 0 && at.gradeCode == before.selection.gradeCode && at.stepIndex == before.selection.stepIndex;
        Row row = sameStep ? plan.rows.back() : Row{};
        row.year = year;
        const hijri::Date muharram{year, 1, 1};
        row.muharram = hijri::text(muharram);
        row.muharramGregorian = hijri::toGregorian(muharram).toString(QStringLiteral("yyyy-MM-dd"));
        row.promotable = promotable;
        row.promoted = promotedThisYear;
        row.note = notes.join(QStringLiteral("؛ "));
        if (sameStep) {
            plan.rows.push_back(std::move(row));
            continue;
        }
        model::StepModel m = model::stepModel(at, &before);
        const model::Details &d = m.details;
        row.grade = gradeName(at);
        row.step = m.stepNumber();
        row.basic = d.basic;
        row.transport = d.transport;
        row.retirement = d.retirement;
        row.net = d.net;
        row.netWithCostOfLiving = d.netWithCostOfLiving;
        row.yearNet = yearNet(d.net);
        row.yearNet.how = model::explanationOn(at, row.yearNet.how);
        plan.rows.push_back(std::move(row));
        before = std::move(m);
    }

    const Row &last = plan.rows.back();
    plan.lastBasic = last.basic;
    plan.totalNet = totalOf(plan.rows);
    plan.totalNet.how = model::explanationOn(at, plan.totalNet.how);

    // The pension at the last row's 1 Muharram, its service capped as the
    // pension panel caps it.
    int months = in.serviceYears * MonthsPerYear + in.serviceMonths + monthsUntilMuharram(in.today, years - 1);
    const int full = calc::fullServiceYears(at.groupCode == cat::code::MilitaryGroup);
    if (months >= full * MonthsPerYear)
        months = full * MonthsPerYear;
    const int serviceYears = months / MonthsPerYear, serviceMonths = months % MonthsPerYear;
    plan.serviceAtEnd = QString::number(serviceYears) % text(u" سنة و") % QString::number(serviceMonths)
                        % text(u" أشهر");
    const calc::Pension pension =
        calc::pension(at.categoryCode, num::read(last.basic.text), serviceYears, serviceMonths, last.step);
    plan.pension.text = pension.pension;
    plan.pension.how = model::explanationOn(at, serviceAtEndLine(plan) % u'\n' % pension.how.pension);
    return plan;
}

QString serviceAtEndLine(const Plan &plan)
{
    if (plan.rows.empty())
        return {};
    return text(u"مدة الخدمة في ") % plan.rows.back().muharram % text(u"هـ: ") % plan.serviceAtEnd;
}

} // namespace plan
