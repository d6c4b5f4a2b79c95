/*
 * Works out the pay of one selected position: the table of its steps, and every figure of the
 * details for the chosen step. stepModel() resolves the position, takes the grade's figures,
 * reuses or builds the step table, and only then fills the details, which read that table's rows.
 * Selection caches its last resolved position, and the overloads taking a Position let callers
 * pass it on. Basic salaries and cost-of-living amounts are carried on as numbers read back from
 * the figures' text. perDiemRates() works on a finished model.
 */
#include "core/model/step_model.h"

#include "core/calc/pay_rules.h"
#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"

#include <QStringBuilder>

#include <algorithm>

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
    // An empty explanation stays empty, so a figure without one does not show a table name alone.
    if (how.isEmpty() || !table.namedInFigures)
        return how;
    return table.name % QStringLiteral(": ") % how;
}

void name(const editions::PayTable &table, calc::Figure &figure)
{
    // Not to be run twice on one figure, or the table's name would stand there twice: stepTable()
    // names the row figures, fillDetails() the others.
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
    // Keeping the 1426 figure outranks the equivalent rank, so a grade with both is explained by
    // 1426. With neither, the caller's plain table text is used.
    if (asBefore)
        return what % QStringLiteral(": ") % rules::KeptFrom1426;
    if (g.equivalentRank > 0)
        return what % QStringLiteral(" للمرتبة المعادلة في السلم العام (المرتبة ") % QString::number(g.equivalentRank)
               % u')';
    return fromTable.toString();
}

// The details' per diem of a day. A grade that keeps 1426's per diem where
// 1426 gives none shows a dash and says so, never a 0.
calc::Figure domesticPerDiemOf(const editions::GradeFigures &g)
{
    const QStringView label = u"بدل الانتداب الداخلي لليوم";
    // A missing amount and a 0 count alike here, but only for a grade that keeps 1426's per diem;
    // elsewhere a 0 from the table is shown as such.
    if (g.perDiemAsBefore && g.domesticPerDiem.value_or(0) == 0)
        return {rules::NoFigure.toString(), label % QStringLiteral(": ") % rules::NoSource};
    const QString source = !g.perDiemAs.isEmpty()
                               ? label % QStringLiteral(": ") % g.perDiemAs % QStringLiteral("، ") % rules::KeptFrom1426
                               : allowanceSource(u"بدل الانتداب الداخلي لليوم (من جدول السلم)", label, g,
                                                 g.perDiemAsBefore);
    // An amount the table does not give is passed on as empty text, not as 0.
    return calc::tableValue(source, g.domesticPerDiem ? tableText(*g.domesticPerDiem) : QString());
}

// Needs the figures, the step table and a step index within its rows; stepModel() calls it only
// after testing for figures and a step.
void fillDetails(StepModel &m)
{
    const Selection &s = m.selection;
    const editions::PayTable &table = *m.table->payTable;
    const editions::GradeFigures &g = *m.figures;
    const steps::StepRow &row = m.rows()[std::size_t(s.stepIndex)];
    Details &d = m.details;

    m.basic = shown(row.basic);
    // The basics run parallel to the rows, so the first one is step 1's whichever step is chosen.
    m.firstStepBasic = m.basics().front();
    m.transport = g.transport.value_or(0);

    // Built again for its net rules, so the details take the same deduction and addition as the
    // step table's rows.
    const steps::Grade grade = gradeOf(s, m.position);
    steps::DetailsInput input;
    input.levelPosition = s.gradePosition;
    input.firstBasic = m.firstStepBasic;
    input.basic = m.basic;
    input.transport = m.transport;
    input.costOfLivingRate = s.costOfLivingRate();
    input.net = grade.net;
    const steps::Details computed = steps::details(input);

    d.step = calc::tableValue(u"الدرجة المختارة من جدول الدرجات", QString::number(m.stepNumber()));
    d.basic = row.basic;
    d.thirdRow = computed.thirdRow;
    // A grade the table gives no transport shows nothing rather than a 0
    // the table does not give; one that keeps 1426's where 1426 gives none
    // shows a dash and says so.
    if (!g.transport)
        d.transport = {QString(), QStringLiteral("لا يوجد بدل نقل لهذه المرتبة في جدول السلم")};
    else if (g.transportAsBefore && *g.transport == 0)
        d.transport = {rules::NoFigure.toString(), QStringLiteral("بدل النقل الشهري: ") % rules::NoSource};
    else
        d.transport = calc::tableValue(allowanceSource(u"بدل النقل الشهري للمرتبة (من جدول السلم)", u"بدل النقل الشهري",
                                                       g, g.transportAsBefore),
                                       tableText(*g.transport));
    d.increment = calc::tableValue(u"العلاوة السنوية للمرتبة (من جدول السلم)",
                                   tableText(g.steps.incrementTo(m.stepNumber())));
    d.domesticPerDiem = domesticPerDiemOf(g);
    d.retirement = computed.retirement;
    d.net = computed.net;
    d.costOfLiving = computed.costOfLiving;
    d.netWithCostOfLiving = computed.netWithCostOfLiving;

    // Naming comes before the line that replaces the cost-of-living explanation, so the reason for
    // paying none stands without the table's name in front.
    name(table, d);
    if (!table.costOfLiving)
        d.costOfLiving.how = table.noCostOfLiving.toString();

    // Read from the finished figures, so the model's numbers equal the texts the details show.
    m.costOfLiving = shown(d.costOfLiving);
    m.netWithCostOfLiving = shown(d.netWithCostOfLiving);
}

std::shared_ptr<const StepTable> stepTable(const Selection &s, const editions::Position &position)
{
    auto table = std::make_shared<StepTable>();
    // These fields down to the deduction are what isFor() compares. A new input that changes the
    // rows has to be stored here and compared there, or an outdated table would be reused.
    table->groupCode = s.groupCode;
    table->categoryCode = s.categoryCode;
    table->gradeCode = s.gradeCode;
    table->costOfLivingPercent = s.costOfLivingPercent;
    table->netWithCostOfLiving = s.netWithCostOfLiving;
    table->payTable = position.table;
    table->deduction = s.deduction(position);
    // The net column takes in the allowance only when the user asked for it and the table pays
    // one; the switch alone changes nothing under a table without it.
    table->rows = steps::stepRows(gradeOf(s, position), s.costOfLivingRate(),
                                  s.netWithCostOfLiving && position.table->costOfLiving);
    for (steps::StepRow &row : table->rows)
        for (calc::Figure *figure : {&row.basic, &row.net, &row.netColumn})
            name(*table->payTable, *figure);
    // One number for each row, in row order, so a step index serves both lists.
    table->basics.reserve(table->rows.size());
    for (const steps::StepRow &row : table->rows)
        table->basics.push_back(shown(row.basic));
    return table;
}

} // namespace

// Tells whether a built table can serve another selection. The step is left out, so moving within
// a grade keeps the rows. The pay table is compared by address, and the law and day count only
// through the deduction they lead to: another day with an equal deduction still matches.
bool StepTable::isFor(const Selection &s, const editions::Position &position) const
{
    return groupCode == s.groupCode && categoryCode == s.categoryCode && gradeCode == s.gradeCode
           && costOfLivingPercent == s.costOfLivingPercent && netWithCostOfLiving == s.netWithCostOfLiving
           && payTable == position.table && deduction == s.deduction(position);
}

const calc::TeacherBands &StepModel::teacherBands() const
{
    // The rank is taken by reference because the bands returned are part of it; a copy would end
    // with the loop. A category without bands of its own gets 1426's.
    for (const calc::TeacherRankBands &rank : rules().teacherBands)
        if (rank.rank == selection.categoryCode)
            return rank.bands;
    return calc::TeacherBands1426;
}

// Resolves again only when the edition or one of the three codes has changed; step, rate, law and
// day play no part. The reference points into the selection's own cache, so a later call after a
// code change overwrites what it refers to; a caller that needs it longer takes a copy, as
// stepModel() does. Though const, the call may write, so one selection must not be used from two
// threads at once.
const editions::Position &Selection::position() const
{
    Resolved &r = resolved;
    if (r.edition != edition || r.groupCode != groupCode || r.categoryCode != categoryCode
        || r.gradeCode != gradeCode) {
        r = {edition, groupCode, categoryCode, gradeCode,
             editions::resolvePosition(*edition, groupCode, categoryCode, gradeCode)};
    }
    return r.position;
}

retirement::Law Selection::retirementLaw() const
{
    return retirementLaw(position());
}

retirement::Law Selection::retirementLaw(const editions::Position &p) const
{
    const std::span<const retirement::Law> laws = p.rules->laws;
    const bool offered = std::find(laws.begin(), laws.end(), civilLaw) != laws.end();
    // The chosen law holds only if the position's rules offer it and, for social insurance, if it
    // is in force on the day. Otherwise the first law of the rules applies, which is how a
    // position whose rules list neither civil law gets its own without a test of the group.
    if (offered && (civilLaw != retirement::Law::SocialInsurance || retirement::inForceOn(day)))
        return civilLaw;
    return laws.empty() ? retirement::Law::Civil : laws.front();
}

// Asks the whole edition, not the position: one coverage in one table that offers social insurance
// is enough. The answer therefore stays the same whichever group is selected.
retirement::Law Selection::civilLawInEffect() const
{
    if (civilLaw != retirement::Law::SocialInsurance || !retirement::inForceOn(day))
        return retirement::Law::Civil;
    for (const editions::PayTable *table : edition->tables)
        for (const editions::Coverage &c : table->covers)
            if (std::find(c.rules->laws.begin(), c.rules->laws.end(), civilLaw) != c.rules->laws.end())
                return civilLaw;
    return retirement::Law::Civil;
}

retirement::Deduction Selection::deduction() const
{
    return deduction(position());
}

retirement::Deduction Selection::deduction(const editions::Position &p) const
{
    // The law passed is the one in effect, not the one chosen, so a choice that does not apply
    // here never reaches the deduction.
    return retirement::deductionOn(retirementLaw(p), day, p.table->retirementShare);
}

std::optional<editions::GradeFigures> figuresOf(const Selection &selection)
{
    return editions::gradeFigures(selection.table(), selection.categoryCode, selection.gradeCode);
}

steps::Grade gradeOf(const Selection &selection)
{
    return gradeOf(selection, selection.position());
}

steps::Grade gradeOf(const Selection &selection, const editions::Position &position)
{
    const editions::Rules &rules = *position.rules;
    steps::Grade grade;
    // The net rules are set before the figures are looked up, so they are there even for a grade
    // the table does not list.
    grade.net.deduction = selection.deduction(position);
    grade.net.addition = rules.netAddition;
    if (rules.netAddition != 0)
        grade.net.additionLabel = rules.netAdditionSource.isEmpty()
                                      ? rules.netAdditionLabel.toString()
                                      : rules.netAdditionLabel % QStringLiteral(": ") % rules.netAdditionSource;
    grade.net.hoursAllowance = rules.hoursAllowance;
    if (const auto g = editions::gradeFigures(*position.table, selection.categoryCode, selection.gradeCode)) {
        // Listed steps outrank the stated count: a grade listing 12 amounts has 12 steps whatever
        // stepCount says.
        grade.stepCount = g->steps.listed.empty() ? g->stepCount : int(g->steps.listed.size());
        grade.steps = g->steps;
        // Missing transport counts as 0 in the sums, while fillDetails() shows it as empty.
        grade.transport = g->transport.value_or(0);
    }
    return grade;
}

// Gives a day's per diem and transport by one of two ways: the catalogue's rates, with today's per
// diems put over them where they go by country, or the grade's own per diem with transport derived
// from its monthly amount. Nothing is returned without figures or a chosen step, nor where the
// catalogue way finds no rates for a grade that does not keep 1426's.
std::optional<cat::AllowanceRates> perDiemRates(const StepModel &m, editions::CountryCategory abroad)
{
    if (!m.figures || !m.hasStep())
        return std::nullopt;
    const Selection &s = m.selection;
    const editions::GradeFigures &g = *m.figures;
    const editions::Rules &rules = m.rules();

    if (g.perDiemAsBefore || rules.dayTransport == editions::DayTransport::Catalogue) {
        // 1426's rates, of the grade the figures name where it is not the
        // grade's own (the prosecution's ranks take the judges').
        const bool other = g.perDiemGrade != 0;
        // A grade named by the figures is read at its step 1, the position's own grade at the
        // chosen step.
        std::optional<cat::AllowanceRates> rates =
            other ? cat::allowanceRates(g.perDiemCategory, g.perDiemGrade, 1)
                  : cat::allowanceRates(s.categoryCode, s.gradeCode, m.stepNumber());
        // Only the two per diems are replaced; the transport rates stay the catalogue's.
        // perDiemByCountry() has to guarantee abroadPerDiem, which is dereferenced here.
        if (rates && m.perDiemByCountry()) {
            rates->domesticPerDiem = tableText(g.domesticPerDiem.value_or(0));
            rates->externalPerDiem = tableText((*g.abroadPerDiem)[std::size_t(abroad)]);
        }
        if (g.perDiemAsBefore) {
            if (!rates) {
                // Neither today's sources nor 1426 give the grade a per diem.
                cat::AllowanceRates none;
                none.domesticPerDiem = none.externalPerDiem = none.domesticTransport = none.externalTransport =
                    cat::kNoRate.toString();
                none.noPerDiem = none.noTransport = rules::NoSource.toString();
                return none;
            }
            rates->perDiemSource = !g.perDiemAs.isEmpty()
                                       ? QString(g.perDiemAs % QStringLiteral("، ") % rules::KeptFrom1426)
                                       : QString(QStringLiteral("بدل الانتداب: ") % rules::KeptFrom1426);
        }
        return rates;
    }

    // The grade's own per diem, and the day's transport from its month.
    cat::AllowanceRates rates;
    // Only a missing amount gives the no-rate text; a 0 the table states is shown as 0.
    const auto perDiem = [](std::optional<double> amount) {
        return amount ? tableText(*amount) : cat::kNoRate.toString();
    };
    rates.domesticPerDiem = perDiem(g.domesticPerDiem);
    rates.externalPerDiem =
        perDiem(g.abroadPerDiem ? std::optional<double>((*g.abroadPerDiem)[std::size_t(abroad)]) : std::nullopt);
    rates.noPerDiem = rules::NoSource.toString();
    rates.transportSource = rules.dayTransportSource.toString();
    const double monthly = g.transport.value_or(0);
    // A month counts as 30 days: 600 a month gives 20 a day. No monthly transport gives the
    // no-rate text rather than 0.
    const QString daily = monthly > 0 ? num::plain(num::round2(monthly / 30)) : cat::kNoRate.toString();
    rates.domesticTransport = daily;
    rates.domesticMonthlyTransport = monthly;
    // A day amount of the table's own replaces the monthly share abroad, and
    // externalMonthlyTransport is then left unset because the amount does not come from a month.
    if (g.abroadDayTransport) {
        rates.externalTransport = tableText(*g.abroadDayTransport);
    } else {
        rates.externalTransport = daily;
        rates.externalMonthlyTransport = monthly;
    }
    rates.noTransport = QStringLiteral("لا بدل نقل شهرياً لهذه المرتبة في جدول السلم، فلا بدل نقل عن أيام الانتداب");
    return rates;
}

QString scaleNamed(const Selection &selection)
{
    const editions::PayTable &table = selection.table();
    return table.namedInFigures ? table.name.toString() : QString();
}

QString explanationOn(const Selection &selection, const QString &how)
{
    // Puts an explanation made elsewhere under the same naming rule as the model's own figures.
    return named(selection.table(), how);
}

QString netColumnHeading(const Selection &selection)
{
    const QString heading = QStringLiteral("الصافي");
    // Same condition as the net column in stepTable(), so the heading names the rate only when the
    // column includes the allowance.
    if (selection.netWithCostOfLiving && selection.costOfLivingApplies())
        return heading + QStringLiteral(" +") + selection.rateText();
    return heading;
}

// The earlier model is optional and serves only to share its step table; everything else is worked
// out anew.
StepModel stepModel(const Selection &selection, const StepModel *before)
{
    StepModel m;
    m.selection = selection;
    m.gradeKey = cat::gradeKey(selection.categoryCode, selection.gradeCode);
    m.position = selection.position();
    const editions::PayTable &table = *m.position.table;
    const editions::Rules &rules = m.rules();
    m.law = selection.retirementLaw(m.position);
    m.figures = editions::gradeFigures(table, selection.categoryCode, selection.gradeCode);
    // A nonzero key in the figures replaces the grade's own, so this has to follow the lookup of
    // the figures.
    if (m.figures && m.figures->allowancesKey != 0)
        m.gradeKey = m.figures->allowancesKey;
    // Both bounds are included and are 0-based positions: 2 to 4 admits the third, fourth and
    // fifth grades. A negative first bound switches the improvement off, as does a table that
    // gives a reason against it.
    m.teacherImprovement = rules.levelImprovementFirst >= 0 && table.noLevelImprovement.isEmpty()
                           && selection.gradePosition >= rules.levelImprovementFirst
                           && selection.gradePosition <= rules.levelImprovementLast;
    m.noTeacherImprovement = table.noLevelImprovement.toString();
    m.retirementHeading = selection.deduction(m.position).heading;
    // A net addition takes the third row before an hours allowance does; with neither, the row is
    // the value of an hour.
    m.thirdRowHeading = rules.netAddition != 0         ? rules.netAdditionName.toString()
                        : !rules.hoursAllowance.empty() ? QStringLiteral("بدل ساعات")
                                                        : QStringLiteral("قيمة الساعة");
    // Position, law and headings are already filled; without figures there are no rows or details
    // to work out.
    if (!m.figures)
        return m;

    // When only the step has changed, the earlier table is shared and the details alone are
    // recomputed.
    if (before && before->table->isFor(selection, m.position))
        m.table = before->table;
    else
        m.table = stepTable(selection, m.position);

    if (m.hasStep())
        fillDetails(m);
    return m;
}

} // namespace model
