#include "ui/main/per_diem_panel.h"

#include "core/calc/per_diem.h"
#include "core/numbers/numbers.h"
#include "ui/controls/figures.h"
#include "ui/main/panel_builders.h"

using namespace build;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame2", u"الانتدابات", 3960, 2655, 2250};

} // namespace

// A grid of domestic and external amounts under the day count.
PerDiemPanel::PerDiemPanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{
    QWidget *p = this;
    auto *days = caption(p, name("Label4"), QStringLiteral("عدد الأيام"), 1500, 285, 1065, 330);
    Combo4 = dropList(p, name("Combo4"), {days}, 645, 285, 840, 330);

    Label3[7] = caption(p, name("Label3", 7), QStringLiteral("داخلي"), 945, 720, 810, 270, Centre);
    Label3[6] = caption(p, name("Label3", 6), QStringLiteral("خارجي"), 90, 720, 810, 270, Centre);
    const struct {
        int heading;
        const char16_t *text;
        int domestic, external;
    } rows[] = {
        {9, u"بدل انتداب", 0, 1},
        {8, u"بدل نقل", 2, 3},
        {10, u"المجموع", 4, 5},
    };
    double top = 1020;
    for (const auto &row : rows) {
        Label3[row.heading] = caption(p, name("Label3", row.heading), QString::fromUtf16(row.text), 1770, top, 810, 300);
        Label3[row.domestic] = figure(p, name("Label3", row.domestic), {Label3[row.heading], Label3[7]}, 945, top,
                                      810, 300);
        Label3[row.external] = figure(p, name("Label3", row.external), {Label3[row.heading], Label3[6]}, 90, top,
                                      810, 300);
        top += 360;
    }

    Combo4->fillRange(1, 120);
    recomputeOn(Combo4, &ui::DropList::selected, [this] { compute(); });
    for (ui::Label *label : Label3)
        copying::copyOnDoubleClick(label);
}

void PerDiemPanel::draw()
{
    compute();
}

// Where no rate applies, every amount is 0.
void PerDiemPanel::compute()
{
    const cat::AllowanceRates dailyRates = model().perDiemRates.value_or(cat::AllowanceRates{});
    const calc::PerDiem amounts =
        calc::perDiem(dailyRates, dailyRates.domesticTransport, num::read(Combo4->currentText()));
    ui::showFigure(Label3[0], amounts.domesticPerDiem, amounts.how.domesticPerDiem);
    ui::showFigure(Label3[2], amounts.domesticTransport, amounts.how.domesticTransport);
    ui::showFigure(Label3[4], amounts.domesticTotal, amounts.how.domesticTotal);
    ui::showFigure(Label3[1], amounts.externalPerDiem, amounts.how.externalPerDiem);
    ui::showFigure(Label3[3], amounts.externalTransport, amounts.how.externalTransport);
    ui::showFigure(Label3[5], amounts.externalTotal, amounts.how.externalTotal);
}
