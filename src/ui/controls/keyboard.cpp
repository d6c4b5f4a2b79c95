#include "ui/controls/keyboard.h"

#include "ui/controls/explanation_tip.h"
#include "ui/controls/picture.h"

#include <QAbstractItemView>

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVariant>

#include <functional>
#include <utility>

namespace ui {

namespace {

// Escape without modifiers that reaches the window, because the control
// with the focus had no use for it, runs `goBack`, which says whether it
// went back.
class EscapeFilter : public QObject
{
public:
    EscapeFilter(QWidget *window, std::function<bool()> goBack) : QObject(window), m_goBack(std::move(goBack)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                && m_goBack())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_goBack;
};

// Runs `act` on the control with the focus when Shift with this key is
// pressed at it and no popup is open; the application sees the key before
// the control does, and the key goes no further when `act` took it.
class ShiftKeyWatcher : public QObject
{
public:
    using Act = bool (*)(QWidget *focused, const QKeyEvent *key);
    ShiftKeyWatcher(QObject *parent, int shifted, Act act) : QObject(parent), m_shifted(shifted), m_act(act) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || QApplication::activePopupWidget())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        QWidget *focused = QApplication::focusWidget();
        if (key->key() != m_shifted || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier
            || watched != focused)
            return false;
        return m_act(focused, key);
    }

private:
    int m_shifted;
    Act m_act;
};

// Shift+F10: the control is asked for its menu as the menu key asks, at
// its cursor or chosen row, else at its middle.
bool openMenu(QWidget *focused, const QKeyEvent *key)
{
    const QRect cursor = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = cursor.isValid() ? cursor.center() : focused->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at), key->modifiers());
    QApplication::sendEvent(focused, &menu);
    return true;
}

// Shift+F1, the desktop's "What's this?" key: the explanation of the figure
// with the focus, as the pointer resting on it shows it; in a table or list
// the chosen cell's or row's.
bool showExplanation(QWidget *focused, const QKeyEvent *)
{
    QString how = focused->accessibleDescription();
    QRect area = focused->rect();
    if (auto *view = qobject_cast<QAbstractItemView *>(focused)) {
        const QModelIndex current = view->currentIndex();
        how = current.data(Qt::AccessibleDescriptionRole).toString();
        area = view->visualRect(current).translated(view->viewport()->pos());
    }
    return showExplanationAt(focused, how, area);
}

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

void escapeClicks(QWidget *window, Picture *back)
{
    const QPointer<Picture> picture(back);
    window->installEventFilter(new EscapeFilter(window, [picture] {
        if (!picture || !picture->isEnabled())
            return false;
        emit picture->clicked();
        return true;
    }));
}

void escapeCloses(QWidget *window)
{
    window->installEventFilter(new EscapeFilter(window, [window] { return window->close(); }));
}

void watchExplanationKey(QApplication &app)
{
    app.installEventFilter(new ShiftKeyWatcher(&app, Qt::Key_F1, showExplanation));
}

void watchMenuKeys(QApplication &app)
{
    app.installEventFilter(new ShiftKeyWatcher(&app, Qt::Key_F10, openMenu));
}

} // namespace ui
