#include "core/model/step_model.h"

#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"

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

    d.step = {QString::number(m.stepNumber()), QString()};
    d.basic = row.basic;
    d.thirdRow = computed.thirdRow;
    d.transport = calc::tableValue(u"بدل النقل الشهري للمرتبة (من جدول السلم)", tableText(p.transport));
    d.increment = calc::tableValue(u"العلاوة السنوية للمرتبة (من جدول السلم)",
                                   tableText(cat::incrementToStep(m.gradeKey, p.increment, m.stepNumber())));
    d.domesticPerDiem = calc::tableValue(u"بدل الانتداب الداخلي لليوم (من جدول السلم)",
                                         p.domesticPerDiem ? tableText(*p.domesticPerDiem) : QString());
    d.retirement = computed.retirement;
    d.net = computed.net;
    d.costOfLiving = computed.costOfLiving;
    d.netWithCostOfLiving = computed.netWithCostOfLiving;

    m.costOfLiving = shown(d.costOfLiving);
    m.netWithCostOfLiving = shown(d.netWithCostOfLiving);
    m.perDiemRates = cat::allowanceRates(s.categoryCode, s.gradeCode, m.stepNumber());
}

std::shared_ptr<const StepTable> stepTable(const Selection &s)
{
    auto table = std::make_shared<StepTable>();
    table->groupCode = s.groupCode;
    table->categoryCode = s.categoryCode;
    table->gradeCode = s.gradeCode;
    table->costOfLivingPercent = s.costOfLivingPercent;
    table->netWithCostOfLiving = s.netWithCostOfLiving;
    table->rows = steps::stepRows(gradeOf(s.groupCode, s.categoryCode, s.gradeCode), s.costOfLivingRate(),
                                  s.netWithCostOfLiving);
    table->basics.reserve(table->rows.size());
    for (const steps::StepRow &row : table->rows)
        table->basics.push_back(shown(row.basic));
    return table;
}

} // namespace

bool StepTable::isFor(const Selection &s) const
{
    return groupCode == s.groupCode && categoryCode == s.categoryCode && gradeCode == s.gradeCode
           && costOfLivingPercent == s.costOfLivingPercent && netWithCostOfLiving == s.netWithCostOfLiving;
}

steps::Grade gradeOf(int groupCode, qint16 categoryCode, qint16 gradeCode)
{
    steps::Grade grade;
    grade.groupCode = groupCode;
    grade.categoryCode = categoryCode;
    grade.gradeCode = gradeCode;
    grade.gradeKey = cat::gradeKey(categoryCode, gradeCode);
    if (const auto p = cat::gradeParameters(grade.gradeKey)) {
        grade.stepCount = p->stepCount;
        grade.firstBasic = p->firstBasic;
        grade.increment = p->increment;
        grade.transport = p->transport;
    }
    return grade;
}

StepModel stepModel(const Selection &selection, const StepModel *before)
{
    StepModel m;
    m.selection = selection;
    m.gradeKey = cat::gradeKey(selection.categoryCode, selection.gradeCode);
    m.parameters = cat::gradeParameters(m.gradeKey);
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
