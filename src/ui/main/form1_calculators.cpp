// The calculator panels of the main window: each handler reads its fields,
// calls the plain calculation and writes the figures back, in the order the
// panel has always used (some figures are written and read back between
// steps, and a field written here runs its own change handler). Each figure
// carries how it was reached as its tooltip.

#include "ui/main/form1.h"

#include "core/calc/additions.h"
#include "core/calc/end_of_service.h"
#include "core/calc/leave.h"
#include "core/calc/overtime.h"
#include "core/calc/pension.h"
#include "core/calc/per_diem.h"
#include "core/calc/percentage.h"
#include "core/calc/settlement.h"
#include "core/catalogue/allowance_rates.h"
#include "core/catalogue/catalogue.h"
#include "ui/controls/controls.h"
#include "ui/controls/figures.h"
#include "core/numbers/numbers.h"

#include <QCheckBox>
#include <QScopedValueRollback>

namespace {

double numberOf(const ui::Label *label) { return num::read(label->caption()); }
double numberOf(const ui::Field *field) { return num::read(field->value()); }
double numberOf(const ui::DropList *list) { return num::read(list->currentText()); }

} // namespace

void Form1::connectCalculatorHandlers()
{
    connect(Combo4, &ui::DropList::selected, this, &Form1::combo4Click);
    connect(Combo5, &ui::DropList::selected, this, &Form1::settlementClick);
    connect(Combo9, &ui::DropList::selected, this, &Form1::settlementClick);
    connect(Combo6, &ui::DropList::selected, this, &Form1::pensionClick);
    connect(Combo10, &ui::DropList::selected, this, &Form1::pensionClick);
    connect(Text8, &ui::Field::changed, this, &Form1::text8Change);
    connect(Text9, &ui::Field::changed, this, &Form1::text9Change);
    for (ui::Field *fixed : Text11)
        connect(fixed, &ui::Field::changed, this, &Form1::percentageResult);
    connect(Combo11, &ui::DropList::selected, this, &Form1::combo11Click);
    connect(Text16, &ui::Field::changed, this, &Form1::text16Change);
    connect(Text4, &ui::Field::changed, this, &Form1::civilGratuity);
    for (ui::Field *input : {Text05, Text10})
        connect(input, &ui::Field::changed, this, &Form1::workerGratuity);
    connect(Label027, &ui::Label::changed, this, &Form1::workerGratuity);
    connect(Check01, &QCheckBox::toggled, this, &Form1::workerGratuity);
    connect(Text04, &ui::Field::changed, this, &Form1::text04Change);
    connect(Combo7, &ui::DropList::selected, this, &Form1::combo7Click);
    connect(Text5, &ui::Field::changed, this, &Form1::leaveCompensation);
    for (int row = 0; row < 2; ++row)
        connect(Combo8[row], &ui::DropList::selected, this, &Form1::combo8Click);
    for (int i = 0; i < 4; ++i)
        connect(Text2[i], &ui::Field::changed, this, [this, i] { text2Change(i); });
    for (int i = 0; i < 12; ++i)
        connect(TextHsab[i], &ui::Field::changed, this, &Form1::textHsabChange);
    // The percentages of the first step follow a new grade's first step even
    // when the selected step pays the same basic salary as before.
    connect(Label3[14], &ui::Label::changed, this, &Form1::textHsabChange);
}

// ---- Per diem

void Form1::LoadAllowanceRates(qint16 categoryCode, qint16 gradeCode, int stepNumber)
{
    if (const auto rates = cat::allowanceRates(categoryCode, gradeCode, stepNumber)) {
        Label3[0]->setCaption(rates->domesticPerDiem);
        Label3[1]->setCaption(rates->externalPerDiem);
        Label3[2]->setCaption(rates->domesticTransport);
        Label3[3]->setCaption(rates->externalTransport);
    }
    for (int i = 0; i <= 3; ++i)
        Label3[i]->tag = Label3[i]->caption();

    Command2->setEnabled(cat::teacherButtonEnabled(categoryCode, Combo2->selectedRow()));
}

void Form1::combo4Click()
{
    const cat::AllowanceRates dailyRates{Label3[0]->tag, Label3[1]->tag, Label3[2]->tag, Label3[3]->tag};
    const calc::PerDiem amounts = calc::perDiem(dailyRates, Label3[2]->caption(), numberOf(Combo4));
    ui::showFigure(Label3[0], amounts.domesticPerDiem, amounts.how.domesticPerDiem);
    ui::showFigure(Label3[2], amounts.domesticTransport, amounts.how.domesticTransport);
    ui::showFigure(Label3[4], amounts.domesticTotal, amounts.how.domesticTotal);
    ui::showFigure(Label3[1], amounts.externalPerDiem, amounts.how.externalPerDiem);
    ui::showFigure(Label3[3], amounts.externalTransport, amounts.how.externalTransport);
    ui::showFigure(Label3[5], amounts.externalTotal, amounts.how.externalTotal);
}

// ---- Settlement and pension

void Form1::settlementClick()
{
    std::vector<double> basics;
    basics.reserve(List2->count());
    for (int row = 0; row < List2->count(); ++row)
        basics.push_back(num::read(List2->entryText(row)));
    const auto years = static_cast<int>(numberOf(Combo5));
    const auto months = static_cast<int>(numberOf(Combo9));
    const calc::Settlement settlement = calc::settlement(categoryCode(), basics, List1->selectedRow(), years, months);
    ui::showFigure(Label5, settlement.entitlement, settlement.how.entitlement);
}

void Form1::pensionClick()
{
    Label11->setCaption(QString());
    ui::clearFigure(Label7);

    // At the longest service the months are forced to "0"; choosing that
    // entry runs this computation once more.
    if (Combo6->count() > 0 && Combo6->selectedRow() == Combo6->count() - 1) {
        Combo10->selectRow(0);
        Combo10->setEnabled(false);
    } else {
        Combo10->setEnabled(true);
    }

    const auto years = static_cast<int>(numberOf(Combo6));
    const auto months = static_cast<int>(numberOf(Combo10));
    const calc::Pension result =
        calc::pension(categoryCode(), numberOf(Label2[1]), years, months, List1->selectedRow() + 1);
    ui::showFigure(Label7, result.pension, result.how.pension);
    Label11->setCaption(result.warning);
}

// ---- Percentage allowances

void Form1::text8Change()
{
    ui::showFigure(Text7, calc::percentValue(num::read(List2->entryText(0)), numberOf(Text8)));
    percentageResult();
}

void Form1::text9Change()
{
    ui::showFigure(Text15, calc::percentValue(numberOf(Label2[1]), numberOf(Text9)));
    percentageResult();
}

void Form1::combo11Click()
{
    ui::showFigure(Text12, calc::absenceDeduction(numberOf(Label2[3]), num::read(List3[1]->selectedText()),
                                                  numberOf(Combo11)));
    percentageResult();
}

void Form1::percentageResult()
{
    ui::showFigure(Text16, calc::percentageNet(numberOf(Text15), numberOf(Label2[18]), numberOf(Text7),
                                               numberOf(Text11[0]), numberOf(Text12), numberOf(Text11[1])));
}

// The result never shows more than two decimals: whatever is written into it
// is written again rounded. The second write changes nothing, so it ends
// there. Every result is rounded already, so its tooltip still holds.
void Form1::text16Change()
{
    Text16->setValue(num::plain(num::round2(numberOf(Text16))));
}

// ---- End of service

void Form1::civilGratuity()
{
    const calc::CivilGratuity gratuity = calc::civilGratuity(numberOf(Label2[1]), numberOf(Text4));
    ui::showFigure(Label27, gratuity.gratuity, gratuity.how.gratuity);
    ui::showFigure(Label28, gratuity.leaveCompensation, gratuity.how.leaveCompensation);
    ui::showFigure(Label24, gratuity.total, gratuity.how.total);
}

void Form1::text04Change()
{
    if (const auto capped = calc::cappedWorkerMonths(Text04->value()))
        Text04->setValue(*capped);
    workerGratuity();
}

void Form1::workerGratuity()
{
    calc::WorkerService service;
    service.wage = numberOf(Label027);
    service.years = numberOf(Text05);
    service.months = numberOf(Text04);
    service.resigned = Check01->isChecked();
    service.basic = numberOf(Label2[1]);
    service.leaveDays = numberOf(Text10);
    const calc::WorkerGratuity gratuity = calc::workerGratuity(service);
    ui::showFigure(Label43, gratuity.leaveCompensation, gratuity.how.leaveCompensation);
    ui::showFigure(Label028, gratuity.netEntitlement, gratuity.how.netEntitlement);
}

void Form1::combo7Click()
{
    if (categoryCode() != cat::code::Teachers)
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
// days, then both rows are recomputed.
void Form1::combo8Click()
{
    for (int row = 0; row < 2; ++row)
        Text2[2 * row]->setValue(calc::hoursPerDayForDays(numberOf(Combo8[row]), Text2[2 * row]->value()));
    text2Change(0);
    text2Change(2);
}

void Form1::text2Change(int index)
{
    if (index == 0 || index == 2) {
        ui::Field *hoursPerDay = Text2[index];
        if (const auto capped = calc::cappedHoursPerDay(hoursPerDay->value()))
            hoursPerDay->setValue(*capped);
        Text2[index + 1]->setValue(calc::totalHours(numberOf(Combo8[index / 2]), numberOf(hoursPerDay)));
    }

    calc::OvertimeInput input;
    input.ordinaryDays = numberOf(Combo8[0]);
    input.ordinaryHours = numberOf(Text2[1]);
    input.holidayDays = numberOf(Combo8[1]);
    input.holidayHours = numberOf(Text2[3]);
    input.basic = numberOf(Label2[1]);
    input.transport = numberOf(Label2[3]);
    const calc::Overtime overtime = calc::overtime(input);
    ui::showFigure(Label34, overtime.ordinaryReward, overtime.how.ordinaryReward);
    ui::showFigure(Label35, overtime.holidayReward, overtime.how.holidayReward);
    ui::showFigure(Label3[19], overtime.reward, overtime.how.reward);
    ui::showFigure(Label3[21], overtime.transport, overtime.how.transport);
    ui::showFigure(Label3[16], overtime.total, overtime.how.total);
}

// ---- Additions and deductions

// Writing an amount field counts as a change of it and would run this once
// more; that run finds every figure as it is, so it is not repeated.
void Form1::textHsabChange()
{
    if (m_additionsRunning)
        return;
    const QScopedValueRollback running(m_additionsRunning, true);

    calc::AdditionsInput input;
    input.firstStepBasic = numberOf(Label3[14]);
    input.basic = numberOf(TextHsab[0]);
    input.costOfLiving = numberOf(Label2[20]);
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
