/*
 * Builds the panel of additions to and deductions from a basic salary, and keeps its amounts and
 * net up to date. The constructor creates the controls once and stores them in arrays by their
 * design numbers, which the rest of the code uses to reach them. A new model enters through
 * draw(), which resets the basic salary and the allowance, renames the captions and then computes.
 * A change by the user goes through the shared ActionState straight to the computation. Both paths
 * meet in compute(), which reads fields and model, leaves the arithmetic to calc::additions and
 * writes the results back into the same array of fields.
 */
#include "ui/main/additions_panel.h"

#include "core/calc/additions.h"
#include "core/numbers/numbers.h"
#include "ui/controls/colours.h"
#include "ui/controls/appearance.h"
#include "ui/controls/figures.h"
#include "ui/controls/zoom.h"
#include "ui/main/panel_builders.h"

using namespace build;
namespace colours = ui::colours;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame10", u"حسابات على الراتب الأساسي للدرجة المحددة  ", 3360, 3735, 3765};

// Top to bottom: the note across the panel; the basic salary and the
// cost-of-living allowance, each a caption on the right of its box; the
// additions' and the deductions' frames across the panel; the net.
constexpr Column Across{60, 3615}, RowCaption{2085, 1590}, RowBox{1035, 1020};
// Each block starts 15 below the end of the one above it: the additions end at 1065 + 1140 = 2205
// and the deductions start at 2220. A changed height therefore means moving every top below it.
constexpr double NoteTop = 225, BasicTop = 465, CostOfLivingTop = 765, AdditionsTop = 1065, DeductionsTop = 2220;
constexpr double NetTop = 3375;
constexpr double NoteHeight = 225, RowHeight = 285, GroupHeight = 1140, NetHeight = 300;

// The columns of a frame's rows, right to left, and the rows from the
// frame's top.
// The unit reaches a pixel into the gap on either side, room for "ريال".
constexpr Column GroupCaption{2010, 1530}, GroupInput{1335, 660}, GroupUnit{1020, 315}, GroupAmount{75, 945};
// The three rows start at 255, 540 and 825; the last ends at 1095, inside the frame's height of
// 1140.
constexpr double GroupRowsTop = 255, GroupRowPitch = 285, GroupRowHeight = 270;

} // namespace

// Three additions (green), three deductions (pink), the net.
AdditionsPanel::AdditionsPanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget *p = this;
    auto *note = caption(p, name("Label54"), QStringLiteral("الصافي هنا = بدل الغلاء + الراتب الأساسي فقط"),
                         Across.left, NoteTop, Across.width, NoteHeight, Centre);
    ui::zoom::setPointSize(note, ui::FontPoints - 1);

    // The number in the design name is also the index in the array. Slots of Label6 that no
    // control uses stay null, so a loop over the whole array would have to test for that.
    Label6[15] = caption(p, name("Label6", 15), QStringLiteral("الراتب الأساسي "), RowCaption.left, BasicTop,
                         RowCaption.width, RowHeight);
    TextHsab[0] = field(p, name("TextHsab", 0), {Label6[15]}, QStringLiteral("0"), RowBox.left, BasicTop,
                        RowBox.width, RowHeight, Decimal, OnClick::SelectAll);
    TextHsab[0]->setLargest(limits::Amount);
    Label6[25] = caption(p, name("Label6", 25), QStringLiteral(" +10% بدل غلاء المعيشة"), RowCaption.left,
                         CostOfLivingTop, RowCaption.width, RowHeight);
    // The allowance is a label and not one of the TextHsab fields, so the loop at the end of the
    // constructor passes it by and its copying is set up separately.
    costOfLiving = figure(p, name("Label2", 20), {Label6[25]}, RowBox.left, CostOfLivingTop, RowBox.width, RowHeight);

    // A group row: caption, percentage or amount field, unit, and the
    // computed amount where there is one.
    struct GroupRow {
        // The numbers are indexes into different arrays: heading into Label6, unit into Label1,
        // input and amount into TextHsab.
        int heading;
        const char16_t *text;
        int input;
        int unit;
        const char16_t *unitText;
        int amount; // -1: a fixed amount has none
    };
    const auto group = [&](ui::Frame *frame, const GroupRow (&rows)[3], const QColor &paper, const QColor &fields) {
        double top = GroupRowsTop;
        for (const GroupRow &row : rows) {
            Label6[row.heading] = caption(frame, name("Label6", row.heading), QString::fromUtf16(row.text),
                                          GroupCaption.left, top, GroupCaption.width, GroupRowHeight);
            Label1[row.unit] = caption(frame, name("Label1", row.unit), QString::fromUtf16(row.unitText),
                                       GroupUnit.left, top, GroupUnit.width, GroupRowHeight, Centre);
            // A percentage is read with its frame ("إضافة", "حسم"); a lump
            // sum's caption says which it is.
            const ui::Headings headings = row.amount >= 0 ? ui::Headings{frame, Label6[row.heading]}
                                                          : ui::Headings{Label6[row.heading]};
            TextHsab[row.input] = field(frame, name("TextHsab", row.input), headings + ui::Headings{Label1[row.unit]},
                                        QStringLiteral("0"), GroupInput.left, top, GroupInput.width, GroupRowHeight,
                                        Decimal, OnClick::SelectAll);
            TextHsab[row.input]->setLargest(row.amount >= 0 ? limits::Percent : limits::Amount);
            // Without this test a lump sum's -1 would be used as an index into TextHsab.
            if (row.amount >= 0)
                TextHsab[row.amount] = field(frame, name("TextHsab", row.amount),
                                             headings + ui::Headings{QStringLiteral("ريال")}, QStringLiteral("0"),
                                             GroupAmount.left, top, GroupAmount.width, GroupRowHeight, Decimal,
                                             OnClick::SelectAll, true);
            top += GroupRowPitch;
        }
        // The paper colour is tied to the frame by its object name, while the field colour reaches
        // the line edits inside it through the style sheet's inheritance.
        frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { background: %2; } QLineEdit { background: %3; }")
                                 .arg(frame->objectName(), paper.name(), fields.name()));
    };

    Frame15 = new ui::Frame(p, name("Frame15"), QStringLiteral("إضافة"), Across.left, AdditionsTop, Across.width,
                            GroupHeight);
    // The amounts are numbered against the order of the rows: the percentage in TextHsab[1] gives
    // the amount in [8], and the one in [2] gives [7]. compute() relies on the same pairs.
    const GroupRow additions[3] = {
        {18, u"نسبة من أول مربوط ", 1, 16, u"%", 8},
        {20, u"نسبة من الأساسي", 2, 20, u"%", 7},
        {23, u"إضافة مبلغ مقطوع", 5, 23, u"ريال", -1},
    };
    group(Frame15, additions, colours::AdditionPaper, colours::AdditionFields);

    Frame17 = new ui::Frame(p, name("Frame17"), QStringLiteral("حسم"), Across.left, DeductionsTop, Across.width,
                            GroupHeight);
    const GroupRow deductions[3] = {
        {19, u"نسبة من أول مربوط ", 3, 21, u"%", 9},
        {21, u"نسبة من الأساسي", 4, 22, u"%", 10},
        {22, u"حسم  مبلغ مقطوع", 6, 24, u"ريال", -1},
    };
    group(Frame17, deductions, colours::DeductionPaper, colours::DeductionFields);

    // This text and that of Label6[25] hold only until the first draw(), when nameRate() puts in
    // the rate of the selection.
    Label6[24] = caption(p, name("Label6", 24), QStringLiteral("الصافي + 10%"), RowCaption.left, NetTop,
                         RowCaption.width, NetHeight);
    TextHsab[11] = field(p, name("TextHsab", 11), {Label6[24]}, QStringLiteral("0"), RowBox.left, NetTop,
                         RowBox.width, NetHeight, Decimal, OnClick::SelectAll, true);
    QFont bold = TextHsab[11]->font();
    bold.setBold(true);
    TextHsab[11]->setFont(bold);

    // The loop needs all twelve slots filled, so it comes after both groups and the net. It also
    // connects the result fields: when compute() writes to them during a recompute, the state is
    // busy and the nested call returns at once.
    for (ui::Field *amount : TextHsab) {
        recomputeOn(amount, &ui::Field::changed, [this] { compute(); });
        copying::copyOnDoubleClick(amount);
    }
    copying::copyOnDoubleClick(costOfLiving);
}

// With a rate text of "10%" the net's caption becomes "الصافي + 10%"; where the allowance does not
// apply it is "الصافي" alone. Only the allowance's own caption and figure are disabled, since the
// net still holds.
void AdditionsPanel::nameRate()
{
    const model::Selection &s = model().selection;
    const bool applies = s.costOfLivingApplies();
    Label6[25]->setCaption(QStringLiteral("نسبة ") + s.rateText());
    Label6[24]->setCaption(applies ? QStringLiteral("الصافي + ") + s.rateText() : QStringLiteral("الصافي"));
    // An empty reason clears the tooltip that an earlier table without the allowance may have
    // left.
    const QString why = applies ? QString() : s.table().noCostOfLiving.toString();
    for (ui::Label *allowance : {Label6[25], costOfLiving}) {
        allowance->setEnabled(applies);
        allowance->setToolTip(why);
    }
}

// The basic salary field starts from the step's at every new model; the
// user may type another.
void AdditionsPanel::draw()
{
    const model::StepModel &m = model();
    // This must come before compute(), which reads the basic salary from the field and not from
    // the model. The percentages and fixed amounts are not reset here, so they carry over to the
    // new selection.
    TextHsab[0]->setValue(m.details.basic.text);
    nameRate();
    ui::showFigure(costOfLiving, m.details.costOfLiving); // named by the model
    compute();
}

void AdditionsPanel::compute()
{
    const model::StepModel &m = model();
    calc::AdditionsInput input;
    input.firstStepBasic = m.firstStepBasic;
    input.basic = numberOf(TextHsab[0]);
    // The allowance and the first step's salary come from the model, so typing another basic
    // salary changes neither of these two inputs.
    input.costOfLiving = m.costOfLiving;
    input.firstStepAddPercent = numberOf(TextHsab[1]);
    input.basicAddPercent = numberOf(TextHsab[2]);
    input.fixedAddition = numberOf(TextHsab[5]);
    input.firstStepDeductPercent = numberOf(TextHsab[3]);
    input.basicDeductPercent = numberOf(TextHsab[4]);
    input.fixedDeduction = numberOf(TextHsab[6]);
    const calc::Additions result = calc::additions(input);
    showFigure(TextHsab[8], result.firstStepAddition, result.how.firstStepAddition);
    showFigure(TextHsab[7], result.basicAddition, result.how.basicAddition);
    showFigure(TextHsab[9], result.firstStepDeduction, result.how.firstStepDeduction);
    showFigure(TextHsab[10], result.basicDeduction, result.how.basicDeduction);
    showFigure(TextHsab[11], result.net, result.how.net);
}
