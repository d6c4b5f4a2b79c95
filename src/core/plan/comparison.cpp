/*
 * Builds the side-by-side rows for two positions, each difference being the second less the first.
 * The monthly rows read one field at a time from both step models through a table of member
 * pointers. The closing row instead runs the career planner once per position and takes its total.
 * A position whose model has no step leaves its cells empty.
 */
#include "core/plan/comparison.h"

#include "core/numbers/counting.h"
#include "core/numbers/numbers.h"
#include "core/plan/career_plan.h"

#include <array>

namespace plan {
namespace {

// The monthly figures compared, by their place in the details.
struct Compared {
    const char16_t *heading;
    calc::Figure model::Details::*figure;
};
// The rows come out in this order. A size larger than the list would leave entries with a null
// member pointer for the loop to dereference.
constexpr std::array<Compared, 6> MonthlyFigures{{
    {u"الراتب الأساسي", &model::Details::basic},
    {u"بدل النقل", &model::Details::transport},
    {u"العلاوة", &model::Details::increment},
    {u"الصافي", &model::Details::net},
    {u"الصافي مع غلاء المعيشة", &model::Details::netWithCostOfLiving},
    {u"بدل الانتداب الداخلي لليوم", &model::Details::domesticPerDiem},
}};

// The second figure less the first; an empty figure counts as 0. Nothing
// when both are empty.
calc::Figure difference(const calc::Figure &first, const calc::Figure &second)
{
    if (first.text.isEmpty() && second.text.isEmpty())
        return {};
    calc::Working w;
    // The operands are read back from the written texts, so the difference agrees with the two
    // cells beside it: 9000 and 7500 give −1500.
    const calc::Term a(num::read(first.text)), b(num::read(second.text));
    return w.figure(w.write(u"الفرق (الثانية − الأولى)", b - a, calc::Written::Rounded));
}

calc::Figure totalNet(const model::Selection &s, hijri::Date today, int years)
{
    // Birth date and promoted years stay unset, so no promotion is planned and retirement does not
    // shorten one plan against the other.
    Input in;
    in.start = s;
    in.today = today;
    in.years = years;
    return careerPlan(in).totalNet;
}

} // namespace

std::vector<ComparisonRow> comparison(const model::Selection &first, const model::Selection &second,
                                      hijri::Date today, int years)
{
    const model::StepModel a = model::stepModel(first), b = model::stepModel(second);
    std::vector<ComparisonRow> rows;
    for (const Compared &c : MonthlyFigures) {
        ComparisonRow row;
        row.heading = QString::fromUtf16(c.heading);
        if (a.hasStep())
            row.first = a.details.*c.figure;
        if (b.hasStep())
            row.second = b.details.*c.figure;
        row.difference = difference(row.first, row.second);
        rows.push_back(row);
    }
    ComparisonRow total;
    // The monthly details hold no such total, so this row is built apart and appended last.
    total.heading = QStringLiteral("مجموع الصافي خلال ") + counting::years(years, counting::Case::Governed);
    if (a.hasStep())
        total.first = totalNet(first, today, years);
    if (b.hasStep())
        total.second = totalNet(second, today, years);
    total.difference = difference(total.first, total.second);
    rows.push_back(total);
    return rows;
}

QString editionsApart(const model::Selection &first, const model::Selection &second)
{
    // Selections that share an edition return before it is dereferenced; past this point both must
    // have one.
    if (first.edition == second.edition)
        return {};
    return QStringLiteral("الوظيفتان من إصدارين مختلفين للسلالم: الأولى من «") + first.edition->name.toString()
           + QStringLiteral("» والثانية من «") + second.edition->name.toString()
           + QStringLiteral("»، فالفرق بينهما يشمل فرق السلالم لا فرق الوظيفتين وحده");
}

QString comparisonYearsHint()
{
    return QStringLiteral("من %1 إلى %2 سنة، تبدأ بالسنة الحالية، بلا ترقية: بالعلاوات السنوية "
                          "وانتقال المعلم إلى المستوى التالي في رتب 1441هـ")
        .arg(MinYears)
        .arg(MaxYears);
}

} // namespace plan
