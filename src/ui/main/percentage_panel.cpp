#include "ui/main/percentage_panel.h"

#include "core/calc/percentage.h"
#include "core/numbers/numbers.h"
#include "ui/controls/figures.h"
#include "ui/main/panel_builders.h"

using namespace build;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame16", u"", 3480, 3615, 3600};

} // namespace

// Four bands (percentage of the first step, of the basic, fixed amounts,
// absence), then the result.
PercentagePanel::PercentagePanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget *p = this;
    const double w = 3495;
    // Each band's heading names its fields: "النسبة من أول مربوط %",
    // "النسبة من أول مربوط قيمة النسبة".
    auto *firstStep = caption(p, name("Label17"), QStringLiteral("النسبة من أول مربوط"), 60, 165, w, 270);
    auto *percent = caption(p, name("Label38"), QStringLiteral("%"), 2580, 450, 195, 315, Centre);
    auto *amount = caption(p, name("Label39"), QStringLiteral("قيمة النسبة"), 1425, 450, 1110, 315);
    Text8 = field(p, name("Text8"), {firstStep, percent}, QStringLiteral("0"), 2790, 450, 690, 315, Decimal,
                  OnClick::Clear);
    Text7 = field(p, name("Text7"), {firstStep, amount}, QString(), 75, 450, 1305, 315, {}, OnClick::SelectAll, true);
    separator(p, 60, 810, w);

    auto *basic = caption(p, name("Label41"), QStringLiteral("النسبة من الأساسي للدرجة"), 60, 855, w, 270);
    percent = caption(p, name("Label40"), QStringLiteral("%"), 2580, 1140, 195, 315, Centre);
    amount = caption(p, name("Label44"), QStringLiteral("قيمة النسبة"), 1425, 1140, 1110, 315);
    Text9 = field(p, name("Text9"), {basic, percent}, QStringLiteral("0"), 2790, 1140, 690, 315, Decimal,
                  OnClick::Clear);
    Text15 = field(p, name("Text15"), {basic, amount}, QString(), 75, 1140, 1305, 315, {}, OnClick::SelectAll, true);
    separator(p, 60, 1500, w);

    auto *lumpSum = caption(p, name("Label51"), QStringLiteral("مبلغ مقطوع"), 60, 1545, w, 270);
    auto *addition = caption(p, name("Label55"), QStringLiteral("إضافة"), 2880, 1830, 600, 315);
    Text11[0] = field(p, name("Text11", 0), {lumpSum, addition}, QStringLiteral("0"), 1890, 1830, 960, 315, Decimal,
                      OnClick::SelectAll);
    auto *deduction = caption(p, name("Label56"), QStringLiteral("حسم"), 1425, 1830, 420, 315);
    Text11[1] = field(p, name("Text11", 1), {lumpSum, deduction}, QStringLiteral("0"), 75, 1830, 1305, 315, Decimal,
                      OnClick::SelectAll);
    separator(p, 60, 2190, w);

    // The two lines of the heading name the two controls.
    caption(p, name("Label52"), QStringLiteral("حسم الغياب\r\nحدد أيام الغياب"), 2280, 2235, 1215, 510);
    Combo11 = dropList(p, name("Combo11"), {QStringLiteral("أيام الغياب")}, 1425, 2325, 810, 330, true);
    Text12 = field(p, name("Text12"), {QStringLiteral("حسم الغياب")}, QString(), 75, 2325, 1305, 315, {},
                   OnClick::SelectAll, true);
    separator(p, 60, 2790, w);

    Label45 = caption(p, name("Label45"), QStringLiteral("الصافي بعدإضافة النسبة +10% بدل غلاء"), 60, 2835, w, 270,
                      Centre);
    Text16 = field(p, name("Text16"), {Label45}, QString(), 600, 3120, 2415, 345, {}, OnClick::Nothing, true);
    QFont bold = Text16->font();
    bold.setBold(true);
    Text16->setFont(bold);

    Combo11->fillRange(0, 30);
    for (ui::Field *input : {Text8, Text9, Text11[0], Text11[1]})
        recomputeOn(input, &ui::Field::changed, [this] { compute(); });
    recomputeOn(Combo11, &ui::DropList::selected, [this] { compute(); });
}

void PercentagePanel::showRate(const QString &rate)
{
    Label45->setCaption(QStringLiteral("الصافي بعدإضافة النسبة +") + rate + QStringLiteral("بدل غلاء"));
}

void PercentagePanel::draw()
{
    compute();
}

// The two percentage values and the absence deduction, then the result from
// them as the panel shows them.
void PercentagePanel::compute()
{
    const model::StepModel &m = model();
    ui::showFigure(Text7, calc::percentValue(m.firstStepBasic, numberOf(Text8)));
    ui::showFigure(Text15, calc::percentValue(m.basic, numberOf(Text9)));
    ui::showFigure(Text12, calc::absenceDeduction(m.transport, m.basic, num::read(Combo11->currentText())));
    ui::showFigure(Text16, calc::percentageNet(numberOf(Text15), m.netWithCostOfLiving, numberOf(Text7),
                                               numberOf(Text11[0]), numberOf(Text12), numberOf(Text11[1])));
}
