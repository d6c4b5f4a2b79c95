#include "ui/main/leave_panel.h"

#include "core/calc/leave.h"
#include "core/numbers/numbers.h"
#include "ui/controls/figures.h"
#include "ui/main/panel_builders.h"

using namespace build;

namespace {

constexpr CalculatorPanel::Frame Place{"Frame11", u"تعويض الإجازات", 4200, 2655, 2835};

} // namespace

LeavePanel::LeavePanel(QWidget *window, const model::StepModel &model, ActionState &state)
    : CalculatorPanel(window, Place, model, state)
{

    QWidget *p = this;
    auto *basic = caption(p, name("Label6", 17), QStringLiteral("الراتب الأساسي"), 90, 240, 2475, 255, Centre);
    Text6 = field(p, name("Text6"), {basic}, QStringLiteral("0"), 600, 495, 1455, 315, {}, OnClick::Nothing);
    auto *days = caption(p, name("Label6", 16), QStringLiteral("عدد أيام الإجازة"), 90, 840, 2475, 255, Centre);
    Text5 = field(p, name("Text5"), {days}, QStringLiteral("0"), 600, 1095, 1455, 315, Decimal, OnClick::Clear);
    auto *amount = caption(p, name("Label6", 14), QStringLiteral("مبلغ تعويض الإجازات"), 90, 1440, 2475, 255, Centre);
    Label36 = figure(p, name("Label36"), {amount}, 600, 1695, 1455, 330, QStringLiteral("0"));
    auto *note = caption(p, name("Label37"), QStringLiteral("يتم تعويض الموظف عن إجازته  بعد انتهاء خدمته كحد أعلى 180يوما"),
                         90, 2040, 2475, 765, Centre);
    note->setWordWrap(true);

    // A basic salary typed in counts from the next change of the days.
    recomputeOn(Text5, &ui::Field::changed, [this] { compute(); });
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
        calc::leaveCompensation(num::read(Text6->value()), num::read(Text5->value()));
    ui::showFigure(Label36, compensation.amount, compensation.how.amount);
}
