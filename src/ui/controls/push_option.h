#pragma once
// The program's two kinds of push button.

#include <QPushButton>
#include <QString>

class QPaintEvent;
class QWidget;

namespace ui {

// An option button or check box drawn as a push button. Being set chosen
// (or checked, or unchecked), by the user or from code, emits toggled. Tab
// comes into a group of options at the chosen one, as into radio buttons,
// and the arrow keys move among them; Qt would bring Tab back to the
// option that last had the focus, which a click elsewhere or a choice from
// code leaves behind.
class PushOption : public QPushButton
{
    Q_OBJECT
public:
    PushOption(QWidget *parent, const QString &name, const QString &caption, bool exclusive);

private:
    void takeTabStop();
};

// A push button whose caption is drawn left to right exactly as written,
// such as the arrows ">>" and "<<", which a right-to-left window would
// otherwise mirror.
class LiteralButton : public QPushButton
{
    Q_OBJECT
public:
    LiteralButton(QWidget *parent, const QString &name, const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
