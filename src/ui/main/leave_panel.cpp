#include "ui/main/leave_panel.h"

#include "core/calc/leave.h"
#include "core/numbers/numbers.h"
#include "ui/controls/figures.h"
#include "ui/main/panel_builders.h"

using namespace build;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame11", u"تعويض الإجازات", 4200, 2655, 2835};

// One column of bands, top to bottom: the basic salary, the days of leave
// and the compensation, each a heading across the panel over its box in the
// middle; then the note on the most days paid.
constexpr Column Across{90, 2475}, Box{600, 1455};
constexpr double BasicTop = 240, DaysTop = 840, AmountTop = 1440, NoteTop = 2040;
constexpr double HeadingHeight = 255, FieldHeight = 315, FigureHeight = 330, NoteHeight = 765;

} // namespace

LeavePanel::LeavePanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget *p = this;
    const auto heading = [p](int index, const QString &text, double top) {
        return caption(p, name("Label6", index), text, Across.left, top, Across.width, HeadingHeight, Centre);
    };
    auto *basic = heading(17, QStringLiteral("الراتب الأساسي"), BasicTop);
    Text6 = field(p, name("Text6"), {basic}, QStringLiteral("0"), Box.left, BasicTop + HeadingHeight, Box.width,
                  FieldHeight, Decimal, OnClick::Nothing);
    auto *days = heading(16, QStringLiteral("عدد أيام الإجازة"), DaysTop);
    Text5 = field(p, name("Text5"), {days}, QStringLiteral("0"), Box.left, DaysTop + HeadingHeight, Box.width,
                  FieldHeight, Decimal, OnClick::Clear);
    auto *amount = heading(14, QStringLiteral("مبلغ تعويض الإجازات"), AmountTop);
    Label36 = figure(p, name("Label36"), {amount}, Box.left, AmountTop + HeadingHeight, Box.width, FigureHeight,
                     QStringLiteral("0"));
    auto *note = caption(p, name("Label37"), QStringLiteral("يتم تعويض الموظف عن إجازته  بعد انتهاء خدمته كحد أعلى 180يوما"),
                         Across.left, NoteTop, Across.width, NoteHeight, Centre);
    note->setWordWrap(true);

    Text6->setLargest(limits::Amount);
    Text5->setLargest(limits::Days);
    recomputeOn(Text5, &ui::Field::changed, [this] { compute(); });
    recomputeOn(Text6, &ui::Field::changed, [this] { compute(); });
    copying::copyOnDoubleClick(Label36);
}

// The basic salary field starts from the step's at every new model.
void LeavePanel::draw()
{
    Text6->setValue(model().details.basic.text);
    compute();
}

void LeavePanel::compute()
{
    const calc::LeaveCompensation compensation =
        calc::leaveCompensation(num::read(Text6->value()), num::read(Text5->value()), model().rules().leaveCeilingDays);
    showFigure(Label36, compensation.amount, compensation.how.amount);
}
