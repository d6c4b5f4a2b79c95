#pragma once
// The percentage allowances panel ("حساب نسبة"): allowances given as a
// percentage of the grade's first-step salary or of the step's basic
// salary, a fixed addition and deduction and the absence deduction, on the
// net with the cost-of-living allowance.

#include "ui/main/calculator_panel.h"

#include <array>

class PercentagePanel : public CalculatorPanel
{
    Q_OBJECT
public:
    PercentagePanel(QWidget *window, const model::StepModel &model, ActionState &state);
    void draw() override;

    // Controls, by their design names.
    ui::Field *Text7 = nullptr;  // first-step value
    ui::Field *Text8 = nullptr;  // first-step percent
    ui::Field *Text9 = nullptr;  // basic percent
    ui::Field *Text15 = nullptr; // basic value
    std::array<ui::Field *, 2> Text11{}; // fixed addition, fixed deduction
    ui::DropList *Combo11 = nullptr;     // days of absence
    ui::Field *Text12 = nullptr; // absence deduction
    ui::Label *Label45 = nullptr;
    ui::Field *Text16 = nullptr; // the result

private:
    void compute();
    // The days of absence the list shows, as whole days of a month.
    double absenceDays() const;
    // The result's caption names the cost-of-living rate ("10%"), except
    // on a table that has no such allowance.
    void nameRate();
};
