/*
 * Turns pay selections, planned careers and comparisons into the words and tables that leave the
 * program. Rows arrive already calculated, so the code here chooses headings, wording and cell
 * order and does no pay arithmetic. A selection's rules and its retirement law settle which
 * wording applies. Headings and cells are built by separate functions and meet only by position,
 * so a column has to be changed in both. Where a table's figures come from is gathered by
 * sourceOf, which comparisonTable calls itself, once for either side.
 */
#include "core/plan/plan_tables.h"

#include "core/calc/retirement.h"
#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"
#include "core/output/scale_page.h"
#include "core/plan/plan_retirement.h"

#include <QStringBuilder>

#include <array>

namespace plan {
namespace {

// Searches in order and returns the first entry with the code. An unknown code gives an empty
// string, so a caller that joins the result to other words still prints its separators.
QString entryText(std::span<const cat::Entry> entries, qint16 code)
{
    for (const cat::Entry &e : entries)
        if (e.code == code)
            return e.text.toString();
    return {};
}

// What the category calls its grades; the teachers' ranks of 1441 name
// both, a promotion leading to the next rank.
QString gradeHeading(const model::Selection &s)
{
    return s.position().rules->gradeHeading.toString();
}

} // namespace

QString positionText(const model::Selection &s)
{
    const QString scale = s.table().name.toString();
    // stepIndex counts from 0 while readers count steps from 1, so index 2 is written as "الدرجة
    // 3".
    return entryText(cat::scaleGroups(), qint16(s.groupCode)) % QStringLiteral(" - ")
           % categoryName(s) % QStringLiteral(" - ")
           % gradeName(s) % QStringLiteral(" - الدرجة ")
           % QString::number(s.stepIndex + 1) % QStringLiteral(" (") % scale % QLatin1Char(')');
}

exporting::Table stepTable(const model::StepModel &m)
{
    exporting::Table table;
    table.title = print::scaleTitle(categoryName(m.selection), gradeName(m.selection), model::scaleNamed(m.selection));
    table.layout = exporting::PageLayout::StepScale;
    table.header << QStringLiteral("الدرجة") << QStringLiteral("الأساسي") << model::netColumnHeading(m.selection);
    const std::vector<steps::StepRow> &rows = m.rows();
    // n is the step number as shown, starting at 1, so its row sits at n - 1. With no rows the
    // table keeps its title and headings.
    for (int n = 1; n <= int(rows.size()); ++n) {
        const steps::StepRow &row = rows[std::size_t(n - 1)];
        table.rows.push_back({num::format00(n), row.basic.text, row.netColumn.text});
    }
    return table;
}

// A row's first day in both calendars: 1 Muharram and the Gregorian day
// under the scales of 1426, the fiscal year's 1 January and the Hijri day
// under today's; the deduction named by its law.
QStringList planHeadings(const model::Selection &s)
{
    // The increment day's calendar decides the first three headings together, since the two date
    // columns explain the year beside them.
    const bool hijriYears =
        s.position().rules->incrementDay.calendar == editions::IncrementDay::Calendar::Hijri;
    const bool insured = s.retirementLaw() == retirement::Law::SocialInsurance;
    // A net that adds a fixed sum (the military's food allowance) says so,
    // so that the row's figures add up.
    const editions::Rules &rules = *s.position().rules;
    // Zero stands for no addition and leaves the heading plain. Otherwise the name and amount go
    // in brackets, so an addition of 500 would end the heading in "500)".
    const QString net = rules.netAddition != 0 ? QStringLiteral("الصافي (مع ") % rules.netAdditionName % u' '
                                                     % num::plain(rules.netAddition) % u')'
                                               : QStringLiteral("الصافي");
    // These twelve headings follow planCell's columns 0 to 10, with the promotion tick last.
    // Moving one without its case there would put figures under the wrong heading.
    return {hijriYears ? QStringLiteral("السنة") : QStringLiteral("السنة المالية"),
            hijriYears ? QStringLiteral("1 محرم") : QStringLiteral("بدايتها هجرياً"),
            hijriYears ? QStringLiteral("الموافق") : QStringLiteral("بدايتها ميلادياً"),
            gradeHeading(s),
            QStringLiteral("الدرجة"),
            QStringLiteral("الأساسي"),
            QStringLiteral("النقل"),
            insured ? QStringLiteral("حسم التأمينات") : QStringLiteral("حسم التقاعد"),
            net,
            QStringLiteral("الصافي مع الغلاء"),
            QStringLiteral("صافي السنة"),
            QStringLiteral("ترقية")};
}

// Columns 0 to 4 are plain texts wrapped as figures with their second part left empty; 5 to 10
// pass on the row's own figures. A column outside that range gives an empty figure. row.step is
// printed as it stands, without the 1 that positionText adds to its index.
calc::Figure planCell(const Row &row, int column)
{
    switch (column) {
    case 0:
        return {QString::number(row.year), {}};
    case 1:
        return {row.startHijri, {}};
    case 2:
        return {row.startGregorian, {}};
    case 3:
        return {row.grade, {}};
    case 4:
        return {QString::number(row.step), {}};
    case 5:
        return row.basic;
    case 6:
        return row.transport;
    case 7:
        return row.retirement;
    case 8:
        return row.net;
    case 9:
        return row.netWithCostOfLiving;
    case 10:
        return row.yearNet;
    default:
        return {};
    }
}

std::vector<calc::Figure> planCells(const Row &row)
{
    std::vector<calc::Figure> cells;
    // PlanCellCount bounds this loop, so a new column needs a case in planCell, a higher count and
    // a heading at the same place.
    for (int column = 0; column < PlanCellCount; ++column)
        cells.push_back(planCell(row, column));
    return cells;
}

exporting::Table planTable(const model::Selection &start, const Plan &plan)
{
    exporting::Table table;
    table.title = QStringLiteral("الخطة الوظيفية: ") + positionText(start);
    table.header = planHeadings(start);
    for (const Row &row : plan.rows) {
        QStringList cells;
        for (const calc::Figure &cell : planCells(row))
            cells << cell.text;
        // The tick is added even when empty, which keeps the row at twelve cells, as many as the
        // headings.
        cells << (row.promoted ? QStringLiteral("نعم") : QString());
        table.rows.push_back(cells);
    }
    return table;
}

QString retirementNamed(const model::Selection &s, Years years)
{
    const retirement::Law law = s.retirementLaw();
    QString named = retirement::entryOf(law).name % QStringLiteral("، حسم ")
                    % retirement::percentText(s.deduction().share) % QStringLiteral(" من الأساسي");
    const std::optional<retirement::ShareStep> step =
        law == retirement::Law::SocialInsurance ? retirement::socialInsuranceShareOn(s.day) : std::nullopt;
    // Without a dated share the text ends here, so Years::Several changes nothing under the other
    // laws. The closing phrase about each month's share is reached only under social insurance.
    if (!step)
        return named;
    // The law's first share runs from the day it came into force, each later
    // one from the first of a month.
    const QDate from(step->year, step->month, step->day);
    named += QStringLiteral(" (من ")
             % (from == retirement::inForceFrom() ? hijri::gregorianText(from)
                                                  : retirement::monthText(*step))
             % u')';
    if (years == Years::Several)
        named += QStringLiteral("، وحسم كل شهر بنسبته");
    return named;
}

exporting::Source sourceOf(const model::Selection &s, const QDateTime &exportedAt, Years years)
{
    const editions::PayTable &table = s.table();
    exporting::Source source;
    source.scaleName = table.name.toString();
    source.scaleDate = table.date.toString();
    // Only "%1" is replaced and the last sign stays, so 10 reads "10%".
    source.costOfLivingRate = s.costOfLivingApplies() ? QStringLiteral("%1%").arg(s.costOfLivingPercent) : QString();
    source.exportedAt = exportedAt;
    // Editions are compared by address, so a selection on the base edition must point to the very
    // object base() returns. For it the retirement text stays empty, which comparisonTable tests
    // for.
    if (s.edition != &editions::base())
        source.retirement = retirementNamed(s, years);
    return source;
}

QStringList planSummary(const Plan &plan, const Input &in)
{
    // The summary reads totals that describe planned years, so a plan without rows gives no lines
    // at all.
    if (plan.rows.empty())
        return {};
    const auto dated = [](const std::optional<hijri::Date> &day) {
        return day ? hijri::text(*day) % QStringLiteral("هـ (") % hijri::gregorianText(hijri::toGregorian(*day))
                         % QStringLiteral("م)")
                   : QStringLiteral("لم يُدخل");
    };
    // Service is passed in months: 3 years and 4 months become 3 * 12 + 4 = 40. A reason for no
    // pension, when there is one, takes the place of the amount.
    QStringList lines{QStringLiteral("تاريخ الميلاد: ") + dated(in.birth),
            QStringLiteral("تاريخ التعيين: ") + dated(in.hired),
            QStringLiteral("مدة الخدمة حتى الآن: ") + serviceText(in.serviceYears * 12 + in.serviceMonths),
            plan.incrementDay,
            plan.lawNote,
            plan.retirementDay,
            QStringLiteral("آخر راتب أساسي: ") + plan.lastBasic.text,
            QStringLiteral("مجموع الصافي خلال المدة: ") + plan.totalNet.text,
            QStringLiteral("الراتب التقاعدي في نهاية المدة: ")
                + (plan.noPension.isEmpty() ? plan.pension.text : plan.noPension) + QStringLiteral(" (")
                + serviceAtEndLine(plan) + QStringLiteral("، ") + plan.pensionCounted + QLatin1Char(')')};
    // A note the plan has none of leaves no empty line.
    lines.removeAll(QString());
    // Only the increment day, the law note and the retirement day can be empty here, as the other
    // lines begin with fixed words.
    return lines;
}

QString positionHeading(int side)
{
    // Any side other than 0 is named as the second position.
    return side == 0 ? QStringLiteral("الوظيفة الأولى") : QStringLiteral("الوظيفة الثانية");
}

QStringList comparisonHeadings(const model::Selection &first, const model::Selection &second, QChar beforeTable)
{
    const auto named = [beforeTable](int side, const model::Selection &s) -> QString {
        return positionHeading(side) + beforeTable + u'(' + s.table().name.toString() + u')';
    };
    return {QStringLiteral("البند"), named(0, first), named(1, second), QStringLiteral("الفرق")};
}

exporting::Table comparisonTable(const model::Selection &first, const model::Selection &second,
                                 const std::vector<ComparisonRow> &rows, const QDateTime &exportedAt)
{
    exporting::Table table;
    table.title = QStringLiteral("مقارنة: ") + positionText(first) + QStringLiteral(" / ") + positionText(second);
    table.header = comparisonHeadings(first, second);
    for (const ComparisonRow &row : rows)
        table.rows.push_back({row.heading, row.first.text, row.second.text, row.difference.text});
    // The total counts the years by the planner's rules, each year's
    // deduction on its 1 Muharram. Where one position names its law, so
    // does the other, whatever its edition.
    std::array sources{sourceOf(first, exportedAt, Years::Several), sourceOf(second, exportedAt, Years::Several)};
    // If the first position is on the base edition and the second is not, only the second has a
    // text so far; both are then written anew so that the columns can be compared.
    if (!sources[0].retirement.isEmpty() || !sources[1].retirement.isEmpty()) {
        sources[0].retirement = retirementNamed(first, Years::Several);
        sources[1].retirement = retirementNamed(second, Years::Several);
    }
    // This assignment replaces the list, so the note on differing editions has to be appended
    // after it.
    table.about = exporting::aboutLinesOfColumns({{positionHeading(0), sources[0]}, {positionHeading(1), sources[1]}});
    if (const QString apart = editionsApart(first, second); !apart.isEmpty())
        table.about << apart;
    return table;
}

} // namespace plan
