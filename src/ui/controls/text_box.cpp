#include "ui/controls/text_box.h"

#include "ui/controls/focus_mark.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

TextBox::TextBox(QWidget *parent, const QString &name)
    : QPlainTextEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
}

// The text is drawn on the box's viewport, and the mark along the
// viewport's edge, in the margin the text keeps from it.
void TextBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    drawControlFocus(&painter, this, viewport()->rect());
}

// A box that cannot be typed into repaints only its cursor as the focus
// comes and goes; the mark runs round the whole of it.
void TextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

} // namespace ui
