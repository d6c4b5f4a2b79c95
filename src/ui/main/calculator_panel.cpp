/*
 * Sets up the frame that calculator panels share and reads their fields and lists as numbers.
 */
#include "ui/main/calculator_panel.h"

#include "core/numbers/numbers.h"

// The left edge is minus the width: a panel 3735 wide starts at -3735, its right edge at 0.
CalculatorPanel::CalculatorPanel(QWidget *window, const Frame &frame, const model::StepModel &model,
                                 ActionState &state)
    : ui::Frame(window, QString::fromLatin1(frame.name), QString::fromUtf16(frame.caption), -frame.width, frame.top,
                frame.width, frame.height),
      m_model(model), m_state(state)
{
    // A panel waits hidden until its button brings it in.
    hide();
}

double numberOf(const ui::Field *field)
{
    return num::read(field->value());
}

double numberOf(const ui::DropList *list)
{
    return num::read(list->currentText());
}
