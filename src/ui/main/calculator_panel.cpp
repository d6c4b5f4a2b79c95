#include "ui/main/calculator_panel.h"

#include "core/numbers/numbers.h"
#include "ui/output/clipboard.h"

CalculatorPanel::CalculatorPanel(QWidget *window, const Frame &frame, const model::StepModel &model,
                                 ActionState &state)
    : ui::Frame(window, QString::fromLatin1(frame.name), QString::fromUtf16(frame.caption), -frame.width, frame.top,
                frame.width, frame.height),
      m_model(model), m_state(state)
{
}

double numberOf(const ui::Field *field)
{
    return num::read(field->value());
}

double numberOf(const ui::DropList *list)
{
    return num::read(list->currentText());
}

namespace copying {
namespace {

void copyOn(ui::Label *label, void (ui::Label::*mouse)())
{
    const auto copy = [label] { copyFigure(label->window(), label->caption()); };
    QObject::connect(label, mouse, label, copy);
    QObject::connect(label, &ui::Label::copyRequested, label, copy);
}

} // namespace

void copyOnDoubleClick(ui::Label *label)
{
    copyOn(label, &ui::Label::doubleClicked);
}

void copyOnClick(ui::Label *label)
{
    copyOn(label, &ui::Label::clicked);
}

void copyOnDoubleClick(ui::Field *field)
{
    const auto copy = [field] { copyFigure(field->window(), field->value()); };
    QObject::connect(field, &ui::Field::doubleClicked, field, copy);
    QObject::connect(field, &ui::Field::copyRequested, field, copy);
}

} // namespace copying
