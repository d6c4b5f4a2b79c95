#pragma once
// Where the controls stand: positions are set in twips, as the windows were
// designed, and each control carries its design name.

#include <QString>

class QWidget;

namespace ui {

// Gives a control its design name, such as "Label2" with index 15 ->
// "Label2(15)".
QString designName(const char *name, int index = -1);

// Places a widget at a rectangle given in twips.
void place(QWidget *widget, double left, double top, double width, double height);

// Centres the window on the available area of its screen, frame included,
// when it is first shown; later showings leave it where the user put it.
void centreOnFirstShow(QWidget *window);

} // namespace ui
