#include "ui/main/percentage_panel.h"

#include "core/calc/percentage.h"
#include "core/numbers/numbers.h"
#include "ui/controls/figures.h"
#include "ui/main/panel_builders.h"

using namespace build;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame16", u"", 3480, 3615, 3600};

// Each band, and the result, is a heading across the panel over a row of
// controls, with a line between two bands. A percentage band reads right
// to left: the percent field, "%", the value's caption and the value. The
// lump sums: the addition's caption and field, the deduction's caption and
// field. The absence: a two-line heading, the days list and the deduction.
// Every value on the left shares one column.
constexpr Column Across{60, 3495};
constexpr Column Percent{2790, 690}, PercentSign{2580, 195}, ValueCaption{1425, 1110}, Value{75, 1305};
constexpr Column AdditionCaption{2880, 600}, Addition{1890, 960}, DeductionCaption{1425, 420};
constexpr Column AbsenceHeading{2280, 1215}, AbsenceDays{1425, 810};
constexpr Column Result{600, 2415};

// The bands' tops; the controls stand under the heading, the absence's
// beside its taller heading, and a line stands just above the next band.
constexpr double FirstStepTop = 165, BasicTop = 855, LumpSumTop = 1545, AbsenceTop = 2235, ResultTop = 2835;
constexpr double UnderHeading = 285, AbsenceRow = 2325, AboveBand = 45;
constexpr double HeadingHeight = 270, RowHeight = 315, ListHeight = 330, AbsenceHeadingHeight = 510;
constexpr double ResultHeight = 345;

// A percentage band: its heading, and the design names of its captions and
// fields.
struct PercentBand {
    const char *heading, *sign, *valueCaption, *percent, *value;
    const char16_t *text;
    double top;
};
constexpr PercentBand FirstStepBand{"Label17", "Label38", "Label39", "Text8", "Text7", u"النسبة من أول مربوط",
                                    FirstStepTop};
constexpr PercentBand BasicBand{"Label41", "Label40", "Label44", "Text9", "Text15", u"النسبة من الأساسي للدرجة",
                                BasicTop};

} // namespace

// Four bands (percentage of the first step, of the basic, fixed amounts,
// absence), then the result.
PercentagePanel::PercentagePanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget *p = this;
    // Each band's heading names its fields: "النسبة من أول مربوط %",
    // "النسبة من أول مربوط قيمة النسبة".
    const auto percentBand = [p](const PercentBand &band, ui::Field *&percentField, ui::Field *&valueField) {
        auto *heading = caption(p, name(band.heading), QString::fromUtf16(band.text), Across.left, band.top,
                                Across.width, HeadingHeight);
        const double row = band.top + UnderHeading;
        auto *sign = caption(p, name(band.sign), QStringLiteral("%"), PercentSign.left, row, PercentSign.width,
                             RowHeight, Centre);
        auto *value = caption(p, name(band.valueCaption), QStringLiteral("قيمة النسبة"), ValueCaption.left, row,
                              ValueCaption.width, RowHeight);
        percentField = field(p, name(band.percent), {heading, sign}, QStringLiteral("0"), Percent.left, row,
                             Percent.width, RowHeight, Decimal, OnClick::Clear);
        valueField = field(p, name(band.value), {heading, value}, QString(), Value.left, row, Value.width, RowHeight,
                           {}, OnClick::SelectAll, true);
    };
    percentBand(FirstStepBand, Text8, Text7);
    separator(p, Across.left, BasicTop - AboveBand, Across.width);
    percentBand(BasicBand, Text9, Text15);
    separator(p, Across.left, LumpSumTop - AboveBand, Across.width);

    auto *lumpSum = caption(p, name("Label51"), QStringLiteral("مبلغ مقطوع"), Across.left, LumpSumTop, Across.width,
                            HeadingHeight);
    const double lumpSumRow = LumpSumTop + UnderHeading;
    auto *addition = caption(p, name("Label55"), QStringLiteral("إضافة"), AdditionCaption.left, lumpSumRow,
                             AdditionCaption.width, RowHeight);
    Text11[0] = field(p, name("Text11", 0), {lumpSum, addition}, QStringLiteral("0"), Addition.left, lumpSumRow,
                      Addition.width, RowHeight, Decimal, OnClick::SelectAll);
    auto *deduction = caption(p, name("Label56"), QStringLiteral("حسم"), DeductionCaption.left, lumpSumRow,
                              DeductionCaption.width, RowHeight);
    Text11[1] = field(p, name("Text11", 1), {lumpSum, deduction}, QStringLiteral("0"), Value.left, lumpSumRow,
                      Value.width, RowHeight, Decimal, OnClick::SelectAll);
    separator(p, Across.left, AbsenceTop - AboveBand, Across.width);

    // The two lines of the heading name the two controls.
    caption(p, name("Label52"), QStringLiteral("حسم الغياب\r\nحدد أيام الغياب"), AbsenceHeading.left, AbsenceTop,
            AbsenceHeading.width, AbsenceHeadingHeight);
    Combo11 = dropList(p, name("Combo11"), {QStringLiteral("أيام الغياب")}, AbsenceDays.left, AbsenceRow,
                       AbsenceDays.width, ListHeight, true);
    Text12 = field(p, name("Text12"), {QStringLiteral("حسم الغياب")}, QString(), Value.left, AbsenceRow, Value.width,
                   RowHeight, {}, OnClick::SelectAll, true);
    separator(p, Across.left, ResultTop - AboveBand, Across.width);

    Label45 = caption(p, name("Label45"), QStringLiteral("الصافي بعدإضافة النسبة +10% بدل غلاء"), Across.left,
                      ResultTop, Across.width, HeadingHeight, Centre);
    Text16 = field(p, name("Text16"), {Label45}, QString(), Result.left, ResultTop + UnderHeading, Result.width,
                   ResultHeight, {}, OnClick::Nothing, true);
    QFont bold = Text16->font();
    bold.setBold(true);
    Text16->setFont(bold);

    // Whole days of absence, at most the days of a month, chosen or typed;
    // the deduction follows each change of the days.
    Combo11->fillRange(0, calc::DaysOfAMonth);
    ui::Field *days = Combo11->editField();
    days->setKeySet(Whole);
    days->setLargest(calc::DaysOfAMonth, QStringLiteral("%1 يوماً على الأكثر").arg(calc::DaysOfAMonth));
    for (ui::Field *percent : {Text8, Text9})
        percent->setLargest(limits::Percent);
    for (ui::Field *amount : Text11)
        amount->setLargest(limits::Amount);
    for (ui::Field *input : {Text8, Text9, Text11[0], Text11[1], days})
        recomputeOn(input, &ui::Field::changed, [this] { compute(); });
    recomputeOn(Combo11, &ui::DropList::selected, [this] { compute(); });
}

double PercentagePanel::absenceDays() const
{
    return num::wholeWithin(num::read(Combo11->currentText()), 0, calc::DaysOfAMonth);
}

void PercentagePanel::nameRate()
{
    const model::Selection &s = model().selection;
    if (!s.costOfLivingApplies())
        Label45->setCaption(QStringLiteral("الصافي بعد إضافة النسبة"));
    else
        Label45->setCaption(QStringLiteral("الصافي بعدإضافة النسبة +") + s.rateText() + QStringLiteral("بدل غلاء"));
}

void PercentagePanel::draw()
{
    nameRate();
    compute();
}

// The two percentage values and the absence deduction, then the result from
// them as the panel shows them: each figure as its text reads, rounded as
// shown, not as it was worked out.
void PercentagePanel::compute()
{
    const model::StepModel &m = model();
    const calc::Figure firstStepValue = calc::percentValue(m.firstStepBasic, numberOf(Text8));
    const calc::Figure basicValue = calc::percentValue(m.basic, numberOf(Text9));
    const calc::Figure absence = calc::absenceDeduction(m.transport, m.basic, absenceDays());
    showFigure(Text7, firstStepValue);
    showFigure(Text15, basicValue);
    showFigure(Text12, absence);
    showFigure(Text16, calc::percentageNet(num::read(basicValue.text), m.netWithCostOfLiving,
                                           num::read(firstStepValue.text), numberOf(Text11[0]),
                                           num::read(absence.text), numberOf(Text11[1])));
}
