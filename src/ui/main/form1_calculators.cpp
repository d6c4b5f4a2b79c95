// The calculator panels of the main window. Each panel computes from the
// model of the selection and its own fields: all of them once when the
// model changes, one of them when the user changes one of its fields. Each
// figure carries how it was reached as its tooltip.

#include "ui/main/form1.h"

#include "core/calc/additions.h"
#include "core/calc/end_of_service.h"
#include "core/calc/leave.h"
#include "core/calc/overtime.h"
#include "core/calc/pension.h"
#include "core/calc/per_diem.h"
#include "core/calc/percentage.h"
#include "core/calc/settlement.h"
#include "core/catalogue/catalogue.h"
#include "ui/controls/controls.h"
#include "ui/controls/figures.h"
#include "core/numbers/numbers.h"

#include <QCheckBox>
#include <QScopedValueRollback>

#include <functional>

namespace {

double numberOf(const ui::Label *label) { return num::read(label->caption()); }
double numberOf(const ui::Field *field) { return num::read(field->value()); }
double numberOf(const ui::DropList *list) { return num::read(list->currentText()); }

} // namespace

void Form1::connectCalculatorHandlers()
{
    connect(this, &Form1::modelChanged, this, &Form1::drawCalculators);

    // A field changed by the user recomputes its panel; a field written by
    // the program while it computes or draws runs nothing.
    const auto on = [this](auto *control, auto signal, void (Form1::*panel)()) {
        connect(control, signal, this, [this, panel] { recompute(panel); });
    };
    on(Combo4, &ui::DropList::selected, &Form1::perDiem);
    on(Combo5, &ui::DropList::selected, &Form1::settlement);
    on(Combo9, &ui::DropList::selected, &Form1::settlement);
    on(Combo6, &ui::DropList::selected, &Form1::pension);
    on(Combo10, &ui::DropList::selected, &Form1::pension);
    for (ui::Field *input : {Text8, Text9, Text11[0], Text11[1]})
        on(input, &ui::Field::changed, &Form1::percentage);
    on(Combo11, &ui::DropList::selected, &Form1::percentage);
    on(Text4, &ui::Field::changed, &Form1::civilGratuityTyped);
    for (ui::Field *input : {Text05, Text10, Text04})
        on(input, &ui::Field::changed, &Form1::workerGratuity);
    on(Check01, &QCheckBox::toggled, &Form1::workerGratuity);
    on(Combo7, &ui::DropList::selected, &Form1::teacherGratuity);
    on(Text5, &ui::Field::changed, &Form1::leaveCompensation);
    for (ui::DropList *days : Combo8)
        on(days, &ui::DropList::selected, &Form1::overtimeDays);
    for (int i : {0, 2})
        connect(Text2[i], &ui::Field::changed, this, [this, i] {
            recompute([this, i] { overtimeHours(i); });
        });
    for (int i : {1, 3})
        on(Text2[i], &ui::Field::changed, &Form1::overtime);
    for (ui::Field *amount : TextHsab)
        on(amount, &ui::Field::changed, &Form1::additions);
}

void Form1::recompute(void (Form1::*panel)())
{
    recompute([this, panel] { (this->*panel)(); });
}

void Form1::recompute(const std::function<void()> &panel)
{
    if (busy())
        return;
    const QScopedValueRollback drawing(m_drawing, true);
    panel();
}

// Every panel follows a new model, in the order of their buttons' indices.
void Form1::drawCalculators(const model::StepModel &m)
{
    Command2->setEnabled(m.teacherImprovement);
    perDiem();
    settlement();
    pension();
    percentage();
    civilGratuity();
    Label027->setCaption(m.details.basic.text);
    workerGratuity();
    overtime();
    Text6->setValue(m.details.basic.text);
    leaveCompensation();
    TextHsab[0]->setValue(m.details.basic.text);
    ui::showFigure(Label2[20], m.details.costOfLiving);
    additions();
}

// ---- Per diem

// The step's daily rates times the days. Where no rate applies every amount
// is 0.
void Form1::perDiem()
{
    const cat::AllowanceRates dailyRates = m_model.perDiemRates.value_or(cat::AllowanceRates{});
    const calc::PerDiem amounts = calc::perDiem(dailyRates, dailyRates.domesticTransport, numberOf(Combo4));
    ui::showFigure(Label3[0], amounts.domesticPerDiem, amounts.how.domesticPerDiem);
    ui::showFigure(Label3[2], amounts.domesticTransport, amounts.how.domesticTransport);
    ui::showFigure(Label3[4], amounts.domesticTotal, amounts.how.domesticTotal);
    ui::showFigure(Label3[1], amounts.externalPerDiem, amounts.how.externalPerDiem);
    ui::showFigure(Label3[3], amounts.externalTransport, amounts.how.externalTransport);
    ui::showFigure(Label3[5], amounts.externalTotal, amounts.how.externalTotal);
}

// ---- Settlement and pension

void Form1::settlement()
{
    const auto years = static_cast<int>(numberOf(Combo5));
    const auto months = static_cast<int>(numberOf(Combo9));
    const calc::Settlement result = calc::settlement(m_selection.categoryCode, m_model.basics,
                                                     m_model.selection.stepIndex, years, months);
    ui::showFigure(Label5, result.entitlement, result.how.entitlement);
}

void Form1::pension()
{
    // At the longest service the months are forced to "0".
    if (Combo6->count() > 0 && Combo6->selectedRow() == Combo6->count() - 1) {
        Combo10->selectRow(0);
        Combo10->setEnabled(false);
    } else {
        Combo10->setEnabled(true);
    }

    const auto years = static_cast<int>(numberOf(Combo6));
    const auto months = static_cast<int>(numberOf(Combo10));
    const calc::Pension result =
        calc::pension(m_selection.categoryCode, m_model.basic, years, months, m_model.stepNumber());
    ui::showFigure(Label7, result.pension, result.how.pension);
    Label11->setCaption(result.warning);
}

// ---- Percentage allowances

// The two percentage values and the absence deduction, then the result from
// them as the panel shows them.
void Form1::percentage()
{
    ui::showFigure(Text7, calc::percentValue(m_model.firstStepBasic, numberOf(Text8)));
    ui::showFigure(Text15, calc::percentValue(m_model.basic, numberOf(Text9)));
    ui::showFigure(Text12, calc::absenceDeduction(m_model.transport, m_model.basic, numberOf(Combo11)));
    ui::showFigure(Text16, calc::percentageNet(numberOf(Text15), m_model.netWithCostOfLiving, numberOf(Text7),
                                               numberOf(Text11[0]), numberOf(Text12), numberOf(Text11[1])));
}

// ---- End of service

// The general civil service's total as the last action left it: a panel
// switch writes it unrounded, everything else rounded.
void Form1::civilGratuity()
{
    const calc::CivilGratuity gratuity = calc::civilGratuity(m_model.basic, numberOf(Text4));
    ui::showFigure(Label27, gratuity.gratuity, gratuity.how.gratuity);
    ui::showFigure(Label28, gratuity.leaveCompensation, gratuity.how.leaveCompensation);
    if (m_panelSwitched)
        ui::showFigure(Label24, gratuity.totalOnSwitch, gratuity.how.totalOnSwitch);
    else
        ui::showFigure(Label24, gratuity.total, gratuity.how.total);
}

void Form1::civilGratuityTyped()
{
    m_panelSwitched = false;
    civilGratuity();
}

void Form1::workerGratuity()
{
    if (const auto capped = calc::cappedWorkerMonths(Text04->value()))
        Text04->setValue(*capped);

    calc::WorkerService service;
    service.wage = numberOf(Label027);
    service.years = numberOf(Text05);
    service.months = numberOf(Text04);
    service.resigned = Check01->isChecked();
    service.basic = m_model.basic;
    service.leaveDays = numberOf(Text10);
    const calc::WorkerGratuity gratuity = calc::workerGratuity(service);
    ui::showFigure(Label43, gratuity.leaveCompensation, gratuity.how.leaveCompensation);
    ui::showFigure(Label028, gratuity.netEntitlement, gratuity.how.netEntitlement);
}

void Form1::teacherGratuity()
{
    if (m_selection.categoryCode != cat::code::Teachers)
        return;
    const calc::TeacherGratuity gratuity = calc::teacherGratuity(numberOf(Combo7));
    ui::showFigure(Label8, gratuity.gratuity, gratuity.how.gratuity);
}

// ---- Leave compensation

void Form1::leaveCompensation()
{
    const calc::LeaveCompensation compensation = calc::leaveCompensation(numberOf(Text6), numberOf(Text5));
    ui::showFigure(Label36, compensation.amount, compensation.how.amount);
}

// ---- Overtime

// A day count was chosen in either row: each row's hours a day follow its
// days, then both rows' totals.
void Form1::overtimeDays()
{
    for (int row = 0; row < 2; ++row)
        Text2[2 * row]->setValue(calc::hoursPerDayForDays(numberOf(Combo8[row]), Text2[2 * row]->value()));
    overtimeHours(0);
    overtimeHours(2);
}

// The hours a day of a row (0 or 2) were changed: capped, and the row's
// total hours follow.
void Form1::overtimeHours(int index)
{
    ui::Field *hoursPerDay = Text2[index];
    if (const auto capped = calc::cappedHoursPerDay(hoursPerDay->value()))
        hoursPerDay->setValue(*capped);
    Text2[index + 1]->setValue(calc::totalHours(numberOf(Combo8[index / 2]), numberOf(hoursPerDay)));
    overtime();
}

void Form1::overtime()
{
    calc::OvertimeInput input;
    input.ordinaryDays = numberOf(Combo8[0]);
    input.ordinaryHours = numberOf(Text2[1]);
    input.holidayDays = numberOf(Combo8[1]);
    input.holidayHours = numberOf(Text2[3]);
    input.basic = m_model.basic;
    input.transport = m_model.transport;
    const calc::Overtime result = calc::overtime(input);
    ui::showFigure(Label34, result.ordinaryReward, result.how.ordinaryReward);
    ui::showFigure(Label35, result.holidayReward, result.how.holidayReward);
    ui::showFigure(Label3[19], result.reward, result.how.reward);
    ui::showFigure(Label3[21], result.transport, result.how.transport);
    ui::showFigure(Label3[16], result.total, result.how.total);
}

// ---- Additions and deductions

void Form1::additions()
{
    calc::AdditionsInput input;
    input.firstStepBasic = m_model.firstStepBasic;
    input.basic = numberOf(TextHsab[0]);
    input.costOfLiving = m_model.costOfLiving;
    input.firstStepAddPercent = numberOf(TextHsab[1]);
    input.basicAddPercent = numberOf(TextHsab[2]);
    input.fixedAddition = numberOf(TextHsab[5]);
    input.firstStepDeductPercent = numberOf(TextHsab[3]);
    input.basicDeductPercent = numberOf(TextHsab[4]);
    input.fixedDeduction = numberOf(TextHsab[6]);
    const calc::Additions result = calc::additions(input);
    ui::showFigure(TextHsab[8], result.firstStepAddition, result.how.firstStepAddition);
    ui::showFigure(TextHsab[7], result.basicAddition, result.how.basicAddition);
    ui::showFigure(TextHsab[9], result.firstStepDeduction, result.how.firstStepDeduction);
    ui::showFigure(TextHsab[10], result.basicDeduction, result.how.basicDeduction);
    ui::showFigure(TextHsab[11], result.net, result.how.net);
}
