#include "ui/controls/zoom.h"

#include "ui/controls/placement.h"
#include "ui/session/remembered.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace ui::zoom {
namespace {

const QString SavedKey = QStringLiteral("view/zoomPercent");

const char *const DesignedPoints = "designedPoints";

int shown = 100;
double shownFactor = 1.0;
// The application's font size as designed, taken before the first change.
double designedAppPoints = 0;

int nearestStep(int percent)
{
    return *std::min_element(Steps.begin(), Steps.end(), [percent](int a, int b) {
        return std::abs(a - percent) < std::abs(b - percent);
    });
}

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

// Sets the size every window is built at from now on: twips and the
// application's font.
void takeSize(int percent)
{
    if (designedAppPoints <= 0)
        designedAppPoints = QApplication::font().pointSizeF() / shownFactor;
    shown = percent;
    shownFactor = percent / 100.0;
    QFont font = QApplication::font();
    font.setPointSizeF(designedAppPoints * shownFactor);
    QApplication::setFont(font);
}

// Every widget, open or not yet shown, takes its place and font at the new
// size; the windows then lay out what they work out themselves.
void showAt(int percent)
{
    const double growth = percent / 100.0 / shownFactor;
    takeSize(percent);
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (const QVariant points = widget->property(DesignedPoints); points.isValid()) {
            QFont font = widget->font();
            font.setPointSizeF(points.toDouble() * shownFactor);
            widget->setFont(font);
        }
        placeAgain(widget);
    }
    emit changes().changed(growth);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && isWindow(window))
            keepOnScreen(window);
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

double factor()
{
    return shownFactor;
}

Changes &changes()
{
    static Changes changes;
    return changes;
}

void setPointSize(QWidget *widget, double points)
{
    widget->setProperty(DesignedPoints, points);
    QFont font = widget->font();
    font.setPointSizeF(points * shownFactor);
    widget->setFont(font);
}

void setPercent(int percent)
{
    const int step = nearestStep(percent);
    remembered::setNumber(SavedKey, step);
    if (step == shown)
        return;
    shown = step;
    showAt(step);
}

void restoreSaved()
{
    const int saved = nearestStep(remembered::number(SavedKey, Steps.front(), Steps.front(), Steps.back()));
    if (saved != shown)
        takeSize(saved);
}

void watchKeys(QApplication &app)
{
    app.installEventFilter(new KeyWatcher(&app));
}

} // namespace ui::zoom
