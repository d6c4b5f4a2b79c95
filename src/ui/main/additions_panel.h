#pragma once
// The additions and deductions panel ("إضافة وحسم"): percentages of the
// grade's first-step salary and of the basic salary, and fixed amounts,
// added to or deducted from the basic salary plus the cost-of-living
// allowance.

#include "ui/main/calculator_panel.h"

#include <array>

class AdditionsPanel : public CalculatorPanel
{
    Q_OBJECT
public:
    AdditionsPanel(QWidget *window, const model::StepModel &model, ActionState &state);
    void draw() override;

    // Controls, by their design names. TextHsab: 0 the basic salary; 1, 2
    // and 5 the additions (percent of the first step, percent of the basic,
    // fixed), 3, 4 and 6 the deductions; 8, 7, 9 and 10 the amounts of the
    // percentages; 11 the net.
    std::array<ui::Field *, 12> TextHsab{};
    ui::Label *costOfLiving = nullptr; // "Label2(20)", the allowance in riyals
    std::array<ui::Label *, 26> Label6{};
    std::array<ui::Label *, 25> Label1{}; // the units "%" and "ريال"
    ui::Frame *Frame15 = nullptr;
    ui::Frame *Frame17 = nullptr;

private:
    void compute();
    // The captions name the cost-of-living rate ("10%"); on a table that
    // has no such allowance, the allowance row is disabled and says why.
    void nameRate();
};
