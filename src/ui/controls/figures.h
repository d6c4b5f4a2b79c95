#pragma once
// Writing a computed figure into its field: the figure's text, and how it
// was reached (core/numbers/working.h) as the field's explanation, its tooltip. The
// explanation is set first: the write may run a handler that writes the
// same field again, and that later figure must keep its own explanation. An
// empty figure has none. Copying a figure copies its text alone.

#include "core/numbers/working.h"
#include "ui/controls/field.h"
#include "ui/controls/label.h"

namespace ui {

inline void showFigure(Label *label, const QString &text, const QString &how)
{
    label->setExplanation(text.isEmpty() ? QString() : how);
    label->setCaption(text);
}

inline void showFigure(Field *field, const QString &text, const QString &how)
{
    field->setExplanation(text.isEmpty() ? QString() : how);
    field->setValue(text);
}

inline void showFigure(Label *label, const calc::Figure &figure)
{
    showFigure(label, figure.text, figure.how);
}

inline void showFigure(Field *field, const calc::Figure &figure)
{
    showFigure(field, figure.text, figure.how);
}

// An emptied figure loses its explanation with its text.
inline void clearFigure(Label *label)
{
    showFigure(label, QString(), QString());
}

} // namespace ui
