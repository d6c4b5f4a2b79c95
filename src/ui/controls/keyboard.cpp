#include "ui/controls/keyboard.h"

#include "ui/controls/picture.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPoint>

namespace ui {

namespace {

// Whether the window shows the control at its middle: nothing else lies on
// top of it there, and the middle is inside the window.
bool seenAtItsMiddle(const QWidget *control, QWidget *window)
{
    const QPoint middle = control->mapTo(window, control->rect().center());
    if (!window->rect().contains(middle))
        return false;
    const QWidget *top = window->childAt(middle);
    return top && (top == control || control->isAncestorOf(top));
}

class EscapeFilter : public QObject
{
public:
    EscapeFilter(QWidget *window, Picture *back) : QObject(window), m_back(back) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                && m_back && m_back->isEnabled()) {
                emit m_back->clicked();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<Picture> m_back;
};

} // namespace

bool isActivationKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

void tabOrder(const QList<QWidget *> &controls)
{
    QWidget *before = nullptr;
    for (QWidget *control : controls) {
        if (!control)
            continue;
        if (before)
            QWidget::setTabOrder(before, control);
        before = control;
    }
}

UnseenSkipped::UnseenSkipped(QWidget *window)
{
    const QWidget *focused = window->focusWidget();
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // A control whose focus goes to another is passed over by Qt anyway,
        // and its policy belongs to that other one.
        if (control == focused || control->focusProxy() || !(control->focusPolicy() & Qt::TabFocus)
            || !control->isVisible() || seenAtItsMiddle(control, window))
            continue;
        m_skipped.emplace_back(control, control->focusPolicy());
        control->setFocusPolicy(Qt::NoFocus);
    }
}

UnseenSkipped::~UnseenSkipped()
{
    for (const auto &[control, policy] : m_skipped)
        if (control)
            control->setFocusPolicy(policy);
}

void escapeClicks(QWidget *window, Picture *back)
{
    window->installEventFilter(new EscapeFilter(window, back));
}

} // namespace ui
