#pragma once
// Where the controls stand: positions are set in twips, as the windows were
// designed, and each control carries its design name. A control placed or
// sized here keeps its twips, so the zoom can place it again at a new size.

#include <QString>

class QWidget;

namespace ui {

// Gives a control its design name, such as "Label2" with index 15 ->
// "Label2(15)".
QString designName(const char *name, int index = -1);

// A column of a window's grid: its left edge and width in twips.
struct Column {
    double left, width;
    constexpr double right() const { return left + width; }
};

// Places a widget at a rectangle given in twips.
void place(QWidget *widget, double left, double top, double width, double height);

// Places a widget in a column, from `top` down by `height`.
inline void place(QWidget *widget, const Column &column, double top, double height)
{
    place(widget, column.left, top, column.width, height);
}

// Moves a widget placed in twips to a new top left corner, its size kept.
void moveTo(QWidget *widget, double left, double top);

// Gives a widget placed in twips a new height.
void setHeight(QWidget *widget, double height);

// Fixes the size of a window (or of a control in a layout) in twips.
void fixSize(QWidget *widget, double width, double height);

// Gives `to` the size fixed for `from` (in twips where it was fixed in
// them, for the zoom to size it again), and lets `from` be sized by
// itself; for a window whose controls move to a page of their own.
void handOverFixedSize(QWidget *from, QWidget *to);

// Fixes the width of a control in a layout in twips.
void fixWidth(QWidget *widget, double width);

// Places and sizes a widget again from its twips, at the size shown now;
// a widget never placed in twips is left as it is.
void placeAgain(QWidget *widget);

// Centres the window on the available area of its screen, frame included,
// when it is first shown; later showings leave it where the user put it.
// A window larger than the area keeps its title bar and the corner it
// starts reading at (the top right of a right-to-left one) within it.
void centreOnFirstShow(QWidget *window);

} // namespace ui
