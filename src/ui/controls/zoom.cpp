#include "ui/controls/zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cstdlib>

namespace ui::zoom {
namespace {

const QString SavedKey = QStringLiteral("view/zoomPercent");

int shown = 100;

int nearestStep(int percent)
{
    return *std::min_element(Steps.begin(), Steps.end(), [percent](int a, int b) {
        return std::abs(a - percent) < std::abs(b - percent);
    });
}

// Qt sizes a native window by the scale in force when it makes it, and the
// scale may change only while there is none: each window of the program
// gives up its native window and makes a new one when shown again. A
// widget's destroy() is protected; a class derived from QWidget may take
// its address and call it on any widget.
class NativeWindows : public QWidget
{
public:
    static void release(QWidget *window) { (window->*(&NativeWindows::destroy))(true, true); }
};

// The window's frame within the available area of its screen, as far as it
// fits; a window larger than the area keeps its top right corner in it.
void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
}

bool isWindow(const QWidget *widget)
{
    return widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog;
}

void showAt(int percent)
{
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QList<QPointer<QWidget>> reshown;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->testAttribute(Qt::WA_WState_Created))
            continue;
        if (window->isVisible() && isWindow(window))
            reshown << window;
        window->hide();
        NativeWindows::release(window);
    }
    QHighDpiScaling::setGlobalFactor(percent / 100.0);
    for (const QPointer<QWidget> &window : reshown) {
        if (!window)
            continue;
        window->show();
        keepOnScreen(window);
    }
    if (active) {
        active->raise();
        active->activateWindow();
    }
    if (focus)
        focus->setFocus();
}

// The zoom keys, seen by the application before any window.
class KeyWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || QApplication::activeModalWidget()
            || QApplication::activePopupWidget())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (held != Qt::ControlModifier)
            return false;
        const auto step = std::find(Steps.begin(), Steps.end(), shown);
        switch (key->key()) {
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            if (step + 1 != Steps.end())
                setPercent(*(step + 1));
            return true;
        case Qt::Key_Minus:
            if (step != Steps.begin())
                setPercent(*(step - 1));
            return true;
        case Qt::Key_0:
            setPercent(Steps.front());
            return true;
        default:
            return false;
        }
    }
};

} // namespace

int percent()
{
    return shown;
}

void setPercent(int percent)
{
    const int step = nearestStep(percent);
    QSettings().setValue(SavedKey, step);
    if (step == shown)
        return;
    shown = step;
    showAt(step);
}

void restoreSaved()
{
    const int saved = nearestStep(QSettings().value(SavedKey, Steps.front()).toInt());
    if (saved == shown)
        return;
    shown = saved;
    QHighDpiScaling::setGlobalFactor(saved / 100.0);
}

void watchKeys(QApplication &app)
{
    app.installEventFilter(new KeyWatcher(&app));
}

} // namespace ui::zoom
