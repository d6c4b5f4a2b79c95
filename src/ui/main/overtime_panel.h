#pragma once
// The overtime panel ("خارج دوام"): hours worked beyond the day on ordinary
// days and on weekends and holidays, paid by the hour value, with the
// transport allowance for the nights.

#include "ui/main/calculator_panel.h"

#include <array>

class QPushButton;

class OvertimePanel : public CalculatorPanel
{
    Q_OBJECT
public:
    OvertimePanel(QWidget *window, const model::StepModel &model, ActionState &state);
    void draw() override;

    // The summary line the copy button puts on the clipboard.
    QString summary(const QString &grade) const;

    // Controls, by their design names.
    std::array<ui::DropList *, 2> Combo8{}; // days: ordinary, holidays
    // 0 and 2 the hours a day, 1 and 3 the total hours, of each row.
    std::array<ui::Field *, 4> Text2{};
    ui::Label *Label34 = nullptr; // ordinary days' reward
    ui::Label *Label35 = nullptr; // holidays' reward
    // 19 the reward, 21 the transport, 16 the total; 11 to 13 their
    // headings.
    std::array<ui::Label *, 22> Label3{};
    QPushButton *Command3 = nullptr;

private:
    void daysChosen();
    void hoursPerDayChanged(int index);
    void compute();
};
