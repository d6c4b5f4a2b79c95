#include "core/model/step_model.h"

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

// On the scale of 1432 every figure names it before how it was reached, so
// no one takes it for a figure of 1426.
QString named1432(const QString &how)
{
    return how.isEmpty() ? how : cat::editionEntry(cat::Edition::Of1432).shortName % QStringLiteral(": ") % how;
}

void nameScale1432(calc::Figure &figure)
{
    figure.how = named1432(figure.how);
}

// The details' basic salary is the step table's, named there.
void nameScale1432(Details &d)
{
    for (calc::Figure *figure : {&d.thirdRow, &d.transport, &d.increment, &d.domesticPerDiem,
                                 &d.retirement, &d.net, &d.costOfLiving, &d.netWithCostOfLiving})
        nameScale1432(*figure);
}

void fillDetails(StepModel &m)
{
    const Selection &s = m.selection;
    const cat::GradeParameters &p = *m.parameters;
    const steps::StepRow &row = m.rows()[std::size_t(s.stepIndex)];
    Details &d = m.details;

    m.basic = shown(row.basic);
    m.firstStepBasic = m.basics().front();
    m.transport = p.transport;

    steps::DetailsInput input;
    input.groupCode = s.groupCode;
    input.categoryCode = s.categoryCode;
    input.levelPosition = s.gradePosition;
    input.firstBasic = m.firstStepBasic;
    input.basic = m.basic;
    input.transport = p.transport;
    input.costOfLivingRate = s.costOfLivingRate();
    const steps::Details computed = steps::details(input);

    d.step = calc::tableValue(u"الدرجة المختارة من جدول الدرجات", QString::number(m.stepNumber()));
    d.basic = row.basic;
    d.thirdRow = computed.thirdRow;
    d.transport = calc::tableValue(u"بدل النقل الشهري للمرتبة (من جدول السلم)", tableText(p.transport));
    // Rank 15 of the scale of 1432 has no transport in the table: nothing
    // is shown rather than a 0 the table does not give.
    if (s.onScale1432() && !cat::transport1432(m.gradeKey))
        d.transport = {QString(), QStringLiteral("لا يوجد بدل نقل لهذه المرتبة في جدول السلم")};
    d.increment = calc::tableValue(u"العلاوة السنوية للمرتبة (من جدول السلم)",
                                   tableText(cat::incrementToStep(m.gradeKey, p.increment, m.stepNumber())));
    d.domesticPerDiem = calc::tableValue(u"بدل الانتداب الداخلي لليوم (من جدول السلم)",
                                         p.domesticPerDiem ? tableText(*p.domesticPerDiem) : QString());
    d.retirement = computed.retirement;
    d.net = computed.net;
    d.costOfLiving = computed.costOfLiving;
    d.netWithCostOfLiving = computed.netWithCostOfLiving;

    if (s.onScale1432()) {
        nameScale1432(d);
        d.costOfLiving.how = cat::kNoCostOfLivingOn1432.toString();
    }

    m.costOfLiving = shown(d.costOfLiving);
    m.netWithCostOfLiving = shown(d.netWithCostOfLiving);
}

std::shared_ptr<const StepTable> stepTable(const Selection &s)
{
    auto table = std::make_shared<StepTable>();
    table->groupCode = s.groupCode;
    table->categoryCode = s.categoryCode;
    table->gradeCode = s.gradeCode;
    table->costOfLivingPercent = s.costOfLivingPercent;
    table->netWithCostOfLiving = s.netWithCostOfLiving;
    table->onScale1432 = s.onScale1432();
    table->rows = steps::stepRows(gradeOf(s), s.costOfLivingRate(), s.netWithCostOfLiving && !s.onScale1432());
    if (table->onScale1432)
        for (steps::StepRow &row : table->rows)
            for (calc::Figure *figure : {&row.basic, &row.net, &row.netColumn})
                nameScale1432(*figure);
    table->basics.reserve(table->rows.size());
    for (const steps::StepRow &row : table->rows)
        table->basics.push_back(shown(row.basic));
    return table;
}

} // namespace

bool StepTable::isFor(const Selection &s) const
{
    return groupCode == s.groupCode && categoryCode == s.categoryCode && gradeCode == s.gradeCode
           && costOfLivingPercent == s.costOfLivingPercent && netWithCostOfLiving == s.netWithCostOfLiving
           && onScale1432 == s.onScale1432();
}

std::optional<cat::GradeParameters> parametersOf(const Selection &selection)
{
    const qint16 key = cat::gradeKey(selection.categoryCode, selection.gradeCode);
    return selection.onScale1432() ? cat::gradeParameters1432(key) : cat::gradeParameters(key);
}

steps::Grade gradeOf(const Selection &selection)
{
    steps::Grade grade;
    grade.groupCode = selection.groupCode;
    grade.categoryCode = selection.categoryCode;
    grade.gradeCode = selection.gradeCode;
    grade.gradeKey = cat::gradeKey(selection.categoryCode, selection.gradeCode);
    if (const auto p = parametersOf(selection)) {
        grade.stepCount = p->stepCount;
        grade.firstBasic = p->firstBasic;
        grade.increment = p->increment;
        grade.transport = p->transport;
    }
    return grade;
}

std::optional<cat::AllowanceRates> perDiemRates(const StepModel &m, cat::CountryCategory abroad)
{
    const Selection &s = m.selection;
    std::optional<cat::AllowanceRates> rates = cat::allowanceRates(s.categoryCode, s.gradeCode, m.stepNumber());
    if (rates && s.onScale1432() && m.parameters) {
        rates->domesticPerDiem = tableText(m.parameters->domesticPerDiem.value_or(0));
        rates->externalPerDiem = tableText(cat::abroadPerDiem1432(m.gradeKey, abroad).value_or(0));
    }
    return rates;
}

QString scaleNamed(const Selection &selection)
{
    return selection.onScale1432() ? cat::editionEntry(cat::Edition::Of1432).shortName.toString() : QString();
}

QString explanationOn(const Selection &selection, const QString &how)
{
    return selection.onScale1432() ? named1432(how) : how;
}

StepModel stepModel(const Selection &selection, const StepModel *before)
{
    StepModel m;
    m.selection = selection;
    m.gradeKey = cat::gradeKey(selection.categoryCode, selection.gradeCode);
    m.parameters = parametersOf(selection);
    m.teacherImprovement = cat::teacherButtonEnabled(selection.categoryCode, selection.gradePosition);
    if (!m.parameters)
        return m;

    if (before && before->table->isFor(selection))
        m.table = before->table;
    else
        m.table = stepTable(selection);

    if (m.hasStep())
        fillDetails(m);
    return m;
}

} // namespace model
