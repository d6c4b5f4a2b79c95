#pragma once
// The leave compensation panel ("تعويض الإجازات"): a thirtieth of the basic
// salary for each day of leave.

#include "ui/main/calculator_panel.h"

class LeavePanel : public CalculatorPanel
{
    Q_OBJECT
public:
    LeavePanel(QWidget *window, const model::StepModel &model, ActionState &state);
    void draw() override;

    // Controls, by their design names.
    ui::Field *Text6 = nullptr; // the basic salary
    ui::Field *Text5 = nullptr; // days of leave
    ui::Label *Label36 = nullptr;

private:
    void compute();
};
