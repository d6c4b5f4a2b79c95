#pragma once
// A computed figure carries its explanation, how it was reached, as plain
// text; it is shown as the figure's tooltip when the pointer rests on it,
// and formatted only then, since most figures change many times for each
// time anyone looks at one. One who does not use the pointer brings it up
// with Shift+F1 or with "كيف حُسب؟" in the figure's or table's menu.

class QAction;
class QEvent;
class QMenu;
class QRect;
class QString;
class QWidget;

namespace ui {

// Shows an explanation as the tooltip of `widget` while the pointer stays
// in `area`, formatted only now; false when there is none to show.
bool showExplanation(QEvent *event, QWidget *widget, const QString &how, const QRect &area);

// Shows an explanation at once as a tooltip at the middle of `area` of
// `widget`; false when there is none to show.
bool showExplanationAt(QWidget *widget, const QString &how, const QRect &area);

// Adds to a menu the item "كيف حُسب؟", which shows this explanation at
// `area` of `widget` once the menu has closed; it shows Shift+F1 as its key,
// the key that shows the same from the focus, and cannot be chosen when
// there is nothing to explain.
QAction *addExplanationItem(QMenu *menu, QWidget *widget, const QString &how, const QRect &area);

} // namespace ui
