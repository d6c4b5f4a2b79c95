#pragma once
// The grade details of the selected step ("تفاصيل الدرجة المحددة"): its
// number, basic salary, hour value (or hours or food allowance), transport,
// increment, domestic per diem, retirement deduction and net, with the
// cost-of-living allowance and the net with it below, and the rate list.

#include "core/model/step_model.h"
#include "ui/controls/controls.h"

#include <array>

class DetailsPanel : public ui::Frame
{
    Q_OBJECT
public:
    explicit DetailsPanel(QWidget *window);

    void draw(const model::StepModel &m);

    // The allowance box names the rate ("10%").
    void showRate(const QString &rate);

    // The cost-of-living rate as chosen from the list ("15%") and its
    // percent; what is typed into the box counts for nothing until a choice
    // is made.
    QString rateInUse() const;

    // Controls, by their design names: Label2(0) to (8) the figures, (9) to
    // (17) their headings, (19) the allowance, (18) the net with it.
    std::array<ui::Label *, 20> Label2{};
    ui::Frame *Frame12 = nullptr;
    ui::Label *Label53 = nullptr;
    ui::DropList *Combo12 = nullptr; // the cost-of-living rate
};
