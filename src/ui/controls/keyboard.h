#pragma once
// The keyboard of the windows: everything the mouse can do is done with the
// keyboard too. Tab moves through a window's controls in the order the
// window sets and passes over what the window hides (unseen.h), and leaves a
// table or list for the next control (the arrow keys move inside it);
// Enter, Return and Space press a picture or link; Escape goes back or
// closes the window; Shift+F10 opens the menu the menu key opens; Shift+F1
// shows the explanation of the figure with the focus.

#include <QList>
#include <QWidget>

class QApplication;
class QKeyEvent;

namespace ui {

class Picture;

// Enter, Return or Space without Ctrl, Alt or Shift.
bool isActivationKey(const QKeyEvent *event);

// Sets the order in which Tab moves through these controls of one window;
// null entries are passed over.
void tabOrder(const QList<QWidget *> &controls);

// Escape that reaches the window, because the control with the focus has no
// use for it, clicks the window's back picture.
void escapeClicks(QWidget *window, Picture *back);

// Escape that reaches the window closes it, as its close button does.
void escapeCloses(QWidget *window);

// Shift+F10 opens the menu of the control with the focus in every window of
// the program from now on, the same menu the menu key and a right click
// open: a table's copy, save, print and "كيف حُسب؟", a figure's copy and
// "كيف حُسب؟", a field's edit menu.
void watchMenuKeys(QApplication &app);

// Shift+F1 shows the explanation of the figure with the focus, as a tooltip
// at it, in every window of the program from now on.
void watchExplanationKey(QApplication &app);

} // namespace ui
