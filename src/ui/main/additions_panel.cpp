#include "ui/main/additions_panel.h"

#include "core/calc/additions.h"
#include "core/numbers/numbers.h"
#include "ui/controls/colours.h"
#include "ui/controls/figures.h"
#include "ui/main/panel_builders.h"

using namespace build;
namespace colours = ui::colours;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame10", u"حسابات على الراتب الأساسي للدرجة المحددة  ", 3360, 3735, 3765};

} // namespace

// Three additions (green), three deductions (pink), the net.
AdditionsPanel::AdditionsPanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget *p = this;
    auto *note = caption(p, name("Label54"), QStringLiteral("الصافي هنا = بدل الغلاء + الراتب الأساسي فقط"), 60, 225,
                         3615, 225, Centre);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    note->setFont(small);

    Label6[15] = caption(p, name("Label6", 15), QStringLiteral("الراتب الأساسي "), 2085, 465, 1590, 285);
    TextHsab[0] = field(p, name("TextHsab", 0), {Label6[15]}, QStringLiteral("0"), 1035, 465, 1020, 285, Decimal,
                        OnClick::SelectAll);
    Label6[25] = caption(p, name("Label6", 25), QStringLiteral(" +10% بدل غلاء المعيشة"), 2085, 765, 1590, 285);
    costOfLiving = figure(p, name("Label2", 20), {Label6[25]}, 1035, 765, 1020, 285);

    // A group row: caption, percentage or amount field, unit, and the
    // computed amount where there is one.
    struct GroupRow {
        int heading;
        const char16_t *text;
        int input;
        int unit;
        const char16_t *unitText;
        int amount; // -1: a fixed amount has none
    };
    const auto group = [&](ui::Frame *frame, const GroupRow (&rows)[3], const QColor &paper, const QColor &fields) {
        double top = 255;
        for (const GroupRow &row : rows) {
            Label6[row.heading] = caption(frame, name("Label6", row.heading), QString::fromUtf16(row.text), 2010, top,
                                          1530, 270);
            // The unit reaches a pixel into the gap on either side, room
            // for "ريال".
            Label1[row.unit] = caption(frame, name("Label1", row.unit), QString::fromUtf16(row.unitText), 1020, top,
                                       315, 270, Centre);
            // A percentage is read with its frame ("إضافة", "حسم"); a lump
            // sum's caption says which it is.
            const ui::Headings headings = row.amount >= 0 ? ui::Headings{frame, Label6[row.heading]}
                                                          : ui::Headings{Label6[row.heading]};
            TextHsab[row.input] = field(frame, name("TextHsab", row.input), headings + ui::Headings{Label1[row.unit]},
                                        QStringLiteral("0"), 1335, top, 660, 270, Decimal, OnClick::SelectAll);
            if (row.amount >= 0)
                TextHsab[row.amount] = field(frame, name("TextHsab", row.amount), headings + ui::Headings{QStringLiteral("ريال")},
                                             QStringLiteral("0"), 75, top, 945, 270, Decimal, OnClick::SelectAll, true);
            top += 285;
        }
        frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { background: %2; } QLineEdit { background: %3; }")
                                 .arg(frame->objectName(), paper.name(), fields.name()));
    };

    Frame15 = new ui::Frame(p, name("Frame15"), QStringLiteral("إضافة"), 60, 1065, 3615, 1140);
    const GroupRow additions[3] = {
        {18, u"نسبة من أول مربوط ", 1, 16, u"%", 8},
        {20, u"نسبة من الأساسي", 2, 20, u"%", 7},
        {23, u"إضافة مبلغ مقطوع", 5, 23, u"ريال", -1},
    };
    group(Frame15, additions, colours::AdditionPaper, colours::AdditionFields);

    Frame17 = new ui::Frame(p, name("Frame17"), QStringLiteral("حسم"), 60, 2220, 3615, 1140);
    const GroupRow deductions[3] = {
        {19, u"نسبة من أول مربوط ", 3, 21, u"%", 9},
        {21, u"نسبة من الأساسي", 4, 22, u"%", 10},
        {22, u"حسم  مبلغ مقطوع", 6, 24, u"ريال", -1},
    };
    group(Frame17, deductions, colours::DeductionPaper, colours::DeductionFields);

    Label6[24] = caption(p, name("Label6", 24), QStringLiteral("الصافي + 10%"), 2085, 3375, 1590, 300);
    TextHsab[11] = field(p, name("TextHsab", 11), {Label6[24]}, QStringLiteral("0"), 1035, 3375, 1020, 300, Decimal,
                         OnClick::SelectAll, true);
    QFont bold = TextHsab[11]->font();
    bold.setBold(true);
    TextHsab[11]->setFont(bold);

    for (ui::Field *amount : TextHsab) {
        recomputeOn(amount, &ui::Field::changed, [this] { compute(); });
        copying::copyOnDoubleClick(amount);
    }
    copying::copyOnDoubleClick(costOfLiving);
}

void AdditionsPanel::showRate(const QString &rate)
{
    Label6[25]->setCaption(QStringLiteral("نسبة ") + rate);
    Label6[24]->setCaption(QStringLiteral("الصافي + ") + rate);
}

// The basic salary field starts from the step's at every new model; the
// user may type another.
void AdditionsPanel::draw()
{
    const model::StepModel &m = model();
    TextHsab[0]->setValue(m.details.basic.text);
    ui::showFigure(costOfLiving, m.details.costOfLiving);
    compute();
}

void AdditionsPanel::compute()
{
    const model::StepModel &m = model();
    calc::AdditionsInput input;
    input.firstStepBasic = m.firstStepBasic;
    input.basic = numberOf(TextHsab[0]);
    input.costOfLiving = m.costOfLiving;
    input.firstStepAddPercent = numberOf(TextHsab[1]);
    input.basicAddPercent = numberOf(TextHsab[2]);
    input.fixedAddition = numberOf(TextHsab[5]);
    input.firstStepDeductPercent = numberOf(TextHsab[3]);
    input.basicDeductPercent = numberOf(TextHsab[4]);
    input.fixedDeduction = numberOf(TextHsab[6]);
    const calc::Additions result = calc::additions(input);
    ui::showFigure(TextHsab[8], result.firstStepAddition, result.how.firstStepAddition);
    ui::showFigure(TextHsab[7], result.basicAddition, result.how.basicAddition);
    ui::showFigure(TextHsab[9], result.firstStepDeduction, result.how.firstStepDeduction);
    ui::showFigure(TextHsab[10], result.basicDeduction, result.how.basicDeduction);
    ui::showFigure(TextHsab[11], result.net, result.how.net);
}
