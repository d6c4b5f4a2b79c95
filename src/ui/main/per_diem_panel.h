#pragma once
// The per diem panel ("الانتدابات"): the step's daily rates times the days
// of a secondment, inside the country and abroad.

#include "ui/main/calculator_panel.h"

#include <array>

class PerDiemPanel : public CalculatorPanel
{
    Q_OBJECT
public:
    PerDiemPanel(QWidget *window, const model::StepModel &model, ActionState &state);
    void draw() override;

    // Controls, by their design names.
    ui::DropList *Combo4 = nullptr;
    // 0 to 5 the amounts (domestic and external per diem, transport and
    // total), 6 to 10 their headings.
    std::array<ui::Label *, 11> Label3{};

private:
    void compute();
};
