#pragma once
// The per diem panel ("الانتدابات"): the step's daily rates times the days
// of a secondment, inside the country and abroad. Where the table gives a
// per diem by country category, the rate abroad depends on it, chosen in a
// row the panel shows only then.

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
    ui::Label *LabelCountry = nullptr;     // the country category's heading
    ui::DropList *ComboCountry = nullptr;  // the country category, where the table gives rates by it

private:
    void compute();
    void showCountryRow(bool shown);
};
