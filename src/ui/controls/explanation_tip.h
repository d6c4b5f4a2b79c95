#pragma once
// A computed figure carries its explanation, how it was reached, as plain
// text; it is shown as the figure's tooltip when the pointer rests on it,
// and formatted only then, since most figures change many times for each
// time anyone looks at one.

class QEvent;
class QRect;
class QString;
class QWidget;

namespace ui {

// Shows an explanation as the tooltip of `widget` while the pointer stays
// in `area`, formatted only now; false when there is none to show.
bool showExplanation(QEvent *event, QWidget *widget, const QString &how, const QRect &area);

} // namespace ui
