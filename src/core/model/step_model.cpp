/*
 * Works out from a selection the figures the main window draws. stepModel() looks up the grade's
 * figures, takes over or lays out its step table, and fills the details only once a step of that
 * table is selected. The step table and the details both take their deduction and addition from
 * gradeOf(), so the two follow the same rules. Explanations get the table's name after a figure is
 * computed, and later arithmetic reads only a figure's text, so naming never alters a value.
 */
#include "core/model/step_model.h"

#include "core/calc/pay_rules.h"
#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"

#include <QStringBuilder>

namespace model {
namespace {

// A figure goes on as its text reads back.
double shown(const calc::Figure &figure)
{
    return num::read(figure.text);
}

QString tableText(double value)
{
    return num::plain(value);
}

// Where the table's figures are named, every figure names it before how it
// was reached, so no one takes it for a figure of another table.
QString named(const editions::PayTable &table, const QString &how)
{
    // An empty explanation stays empty; a prefix alone would leave a table name and a colon
    // explaining nothing.
    if (how.isEmpty() || !table.namedInFigures)
        return how;
    return table.name % QStringLiteral(": ") % how;
}

void name(const editions::PayTable &table, calc::Figure &figure)
{
    // Prefixes whatever is there, so a figure must pass through here once only; a second pass
    // would name the table twice.
    figure.how = named(table, figure.how);
}

// The details' basic salary is the step table's, named there.
void name(const editions::PayTable &table, Details &d)
{
    for (calc::Figure *figure : {&d.thirdRow, &d.transport, &d.increment, &d.domesticPerDiem, &d.retirement,
                                 &d.net, &d.costOfLiving, &d.netWithCostOfLiving})
        name(table, *figure);
}

// Where a grade's allowance comes from: its table, the general scale's rank
// it is equivalent to, or the base edition where no table of today gives
// one.
QString allowanceSource(QStringView fromTable, QStringView what, const editions::GradeFigures &g, bool asBefore)
{
    // Tested before the rank, so an allowance kept from the base edition is credited to it even
    // for a grade that also has an equivalent rank.
    if (asBefore)
        return what % QStringLiteral(": ") % rules::KeptFrom1426;
    if (g.equivalentRank > 0)
        return what % QStringLiteral(" للمرتبة المعادلة في السلم العام (المرتبة ") % QString::number(g.equivalentRank)
               % u')';
    return fromTable.toString();
}

// Needs m.figures set, m.table laid out for this selection and hasStep() true; stepModel() sees to
// all three before calling.
void fillDetails(StepModel &m)
{
    const Selection &s = m.selection;
    const editions::PayTable &table = *m.table->payTable;
    const editions::GradeFigures &g = *m.figures;
    const steps::StepRow &row = m.rows()[std::size_t(s.stepIndex)];
    Details &d = m.details;

    m.basic = shown(row.basic);
    m.firstStepBasic = m.basics().front();
    // A missing transport counts as 0 in the sums, while its row in the details stays empty.
    m.transport = g.transport.value_or(0);

    const steps::Grade grade = gradeOf(s);
    steps::DetailsInput input;
    input.groupCode = s.groupCode;
    input.categoryCode = s.categoryCode;
    input.levelPosition = s.gradePosition;
    input.firstBasic = m.firstStepBasic;
    input.basic = m.basic;
    input.transport = m.transport;
    input.costOfLivingRate = s.costOfLivingRate();
    input.net = grade.net;
    const steps::Details computed = steps::details(input);

    d.step = calc::tableValue(u"الدرجة المختارة من جدول الدرجات", QString::number(m.stepNumber()));
    // Copied with the table's name already in its explanation, which is why name() for the details
    // passes over it.
    d.basic = row.basic;
    d.thirdRow = computed.thirdRow;
    // A grade the table gives no transport shows nothing rather than a 0
    // the table does not give.
    d.transport = g.transport ? calc::tableValue(allowanceSource(u"بدل النقل الشهري للمرتبة (من جدول السلم)", u"بدل النقل الشهري", g,
                                                                 g.transportAsBefore),
                                                 tableText(*g.transport))
                              : calc::Figure{QString(), QStringLiteral("لا يوجد بدل نقل لهذه المرتبة في جدول السلم")};
    d.increment = calc::tableValue(u"العلاوة السنوية للمرتبة (من جدول السلم)",
                                   tableText(g.steps.incrementTo(m.stepNumber())));
    // A grade without a domestic per diem gets an empty text here, not a 0.
    d.domesticPerDiem =
        calc::tableValue(allowanceSource(u"بدل الانتداب الداخلي لليوم (من جدول السلم)", u"بدل الانتداب الداخلي لليوم", g,
                                         g.perDiemAsBefore),
                         g.domesticPerDiem ? tableText(*g.domesticPerDiem) : QString());
    d.retirement = computed.retirement;
    d.net = computed.net;
    d.costOfLiving = computed.costOfLiving;
    d.netWithCostOfLiving = computed.netWithCostOfLiving;

    // Has to follow every assignment above, since those figures arrive unnamed, and come before
    // the cost-of-living reason below, which replaces the whole explanation and so carries no
    // table name.
    name(table, d);
    if (!table.costOfLiving)
        d.costOfLiving.how = table.noCostOfLiving.toString();

    m.costOfLiving = shown(d.costOfLiving);
    m.netWithCostOfLiving = shown(d.netWithCostOfLiving);
}

// The fields filled first are the key isFor() compares. Anything new that the rows come to depend
// on must be added to both, or a stale table would be taken over.
std::shared_ptr<const StepTable> stepTable(const Selection &s)
{
    auto table = std::make_shared<StepTable>();
    table->groupCode = s.groupCode;
    table->categoryCode = s.categoryCode;
    table->gradeCode = s.gradeCode;
    table->costOfLivingPercent = s.costOfLivingPercent;
    table->netWithCostOfLiving = s.netWithCostOfLiving;
    // Held by address and not copied, so the pay table has to outlive this step table.
    table->payTable = &s.table();
    table->deduction = s.deduction();
    // The net column takes in the allowance only when the user asked for it and the table pays it;
    // netColumnHeading() tests the same pair, so heading and column agree.
    table->rows = steps::stepRows(gradeOf(s), s.costOfLivingRate(), s.netWithCostOfLiving && s.costOfLivingApplies());
    for (steps::StepRow &row : table->rows)
        for (calc::Figure *figure : {&row.basic, &row.net, &row.netColumn})
            name(*table->payTable, *figure);
    // One value for each row in the same order, so a step's index serves both lists.
    table->basics.reserve(table->rows.size());
    for (const steps::StepRow &row : table->rows)
        table->basics.push_back(shown(row.basic));
    return table;
}

} // namespace

// The step is left out on purpose, so moving between steps keeps the table. The edition and the
// day count only through the pay table and the deduction: two editions that lead to the same pay
// table, with equal deductions, share one step table.
bool StepTable::isFor(const Selection &s) const
{
    return groupCode == s.groupCode && categoryCode == s.categoryCode && gradeCode == s.gradeCode
           && costOfLivingPercent == s.costOfLivingPercent && netWithCostOfLiving == s.netWithCostOfLiving
           && payTable == &s.table() && deduction == s.deduction();
}

retirement::Law Selection::retirementLaw() const
{
    if (groupCode == cat::code::MilitaryGroup)
        return retirement::Law::Military;
    // When a condition fails the civil law applies, but civilLaw itself is left as chosen and
    // takes effect again once the conditions hold.
    if (civilLaw == retirement::Law::SocialInsurance && edition->socialInsurance && retirement::inForceOn(day))
        return retirement::Law::SocialInsurance;
    return retirement::Law::Civil;
}

retirement::Deduction Selection::deduction() const
{
    // Goes by the law in effect, not by civilLaw, which may hold a choice that does not apply
    // here.
    return retirement::deductionOn(retirementLaw(), day, table().retirementShare);
}

std::optional<editions::GradeFigures> figuresOf(const Selection &selection)
{
    return editions::gradeFigures(selection.table(), selection.categoryCode, selection.gradeCode);
}

steps::Grade gradeOf(const Selection &selection)
{
    const editions::PayTable &table = selection.table();
    steps::Grade grade;
    grade.groupCode = selection.groupCode;
    grade.categoryCode = selection.categoryCode;
    grade.gradeCode = selection.gradeCode;
    grade.gradeKey = cat::gradeKey(selection.categoryCode, selection.gradeCode);
    grade.net.deduction = selection.deduction();
    grade.net.addition = editions::netAddition(table, selection.groupCode);
    if (const auto g = figuresOf(selection)) {
        // Listed steps decide the count: with 12 listed the grade has 12 steps, whatever stepCount
        // says.
        grade.stepCount = g->steps.listed.empty() ? g->stepCount : int(g->steps.listed.size());
        grade.steps = g->steps;
        grade.transport = g->transport.value_or(0);
    }
    return grade;
}

std::optional<cat::AllowanceRates> perDiemRates(const StepModel &m, editions::CountryCategory abroad)
{
    const Selection &s = m.selection;
    // A grade paid as a rank of the general scale takes that rank's rules.
    const qint16 equivalent = m.figures ? m.figures->equivalentRank : 0;
    // With an equivalent rank of 8 the rates are those of rank 8 at step 1, whichever step is
    // selected; otherwise the selected step's number counts.
    std::optional<cat::AllowanceRates> rates =
        equivalent > 0 ? cat::allowanceRates(cat::code::CivilServants, equivalent, 1)
                       : cat::allowanceRates(s.categoryCode, s.gradeCode, m.stepNumber());
    // The table's per diem only replaces amounts in rates already found; where no rule applies the
    // result stays empty. The country category is used directly as an index, so its values must
    // follow the order of abroadPerDiem.
    if (rates && m.perDiemByCountry()) {
        rates->domesticPerDiem = tableText(m.figures->domesticPerDiem.value_or(0));
        rates->externalPerDiem = tableText((*m.figures->abroadPerDiem)[std::size_t(abroad)]);
    }
    return rates;
}

QString scaleNamed(const Selection &selection)
{
    const editions::PayTable &table = selection.table();
    return table.namedInFigures ? table.name.toString() : QString();
}

QString explanationOn(const Selection &selection, const QString &how)
{
    return named(selection.table(), how);
}

QString netColumnHeading(const Selection &selection)
{
    const QString heading = QStringLiteral("الصافي");
    if (selection.netWithCostOfLiving && selection.costOfLivingApplies())
        return heading + QStringLiteral(" +") + selection.rateText();
    return heading;
}

StepModel stepModel(const Selection &selection, const StepModel *before)
{
    StepModel m;
    m.selection = selection;
    m.gradeKey = cat::gradeKey(selection.categoryCode, selection.gradeCode);
    m.figures = figuresOf(selection);
    m.teacherImprovement = cat::teacherButtonEnabled(selection.categoryCode, selection.gradePosition);
    m.noTeacherImprovement = selection.table().noLevelImprovement.toString();
    m.retirementHeading = selection.deduction().heading;
    // Without figures the model keeps its empty default table, so hasStep() is false and the
    // details stay blank; the fields set above are still valid.
    if (!m.figures)
        return m;

    // An empty default table is never taken over, because its null payTable equals no selection's
    // table address.
    if (before && before->table->isFor(selection))
        m.table = before->table;
    else
        m.table = stepTable(selection);

    // hasStep() counts the rows of m.table, so the table must be in place first. An index of -1 or
    // past the last row leaves the details unset.
    if (m.hasStep())
        fillDetails(m);
    return m;
}

} // namespace model
