#pragma once
// The mark of the keyboard's focus, drawn by the program's lists, tables and
// fields in place of the style's, which is a faint line one pixel wide that
// cannot be told from the chosen row's own edge. It is a frame two pixels
// wide inside the row, cell or field with the focus, and only there: a
// control without the focus looks as it always has. On a chosen row, filled
// with the highlight, the frame is drawn in the chosen row's text colour;
// elsewhere, on the papers of the windows and of their panels, in the
// highlight.

class QPainter;
class QRect;
class QStyleOptionViewItem;
class QWidget;

namespace ui {

// Around the row or cell, if it is the one with the focus.
void drawItemFocus(QPainter *painter, const QStyleOptionViewItem &item);

// Along the edge of the control, of `area` of it, if it has the focus.
void drawControlFocus(QPainter *painter, const QWidget *control, const QRect &area);

} // namespace ui
