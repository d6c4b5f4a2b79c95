#include "ui/controls/zoom.h"

#include "ui/controls/accessibility.h"
#include "ui/controls/passing_note.h"
#include "ui/controls/placement.h"
#include "ui/controls/sound.h"
#include "ui/session/remembered.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace ui::zoom {
namespace {

const QString SavedKey = QStringLiteral("view/zoomPercent");

const char *const DesignedPoints = "designedPoints";
// Set on a window whose page scrolls where its screen is too small for it.
const char *const ScrollsWhenShort = "scrollsWhenShort";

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

// The frame the window manager puts around a window: as it is once the
// window has shown; before, when it is not known yet, as high as the
// style's title bar, so that a window sized to the screen before it first
// shows keeps its foot on the screen.
QSize frameAround(const QWidget *window)
{
    const QSize known = window->frameGeometry().size() - window->size();
    if (known.height() > 0 || window->testAttribute(Qt::WA_WState_Created)
        || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return known;
    return {known.width(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window)};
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

bool hasFixedSize(const QWidget *window)
{
    return window->minimumSize() == window->maximumSize();
}

// The corner a window grows away from: the top right one of a window read
// right to left, the top left one of another.
QPoint anchorOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    return window->layoutDirection() == Qt::RightToLeft ? frame.topRight() : frame.topLeft();
}

// Moves the window's frame so that its anchor is at `anchor` again.
void keepAnchor(QWidget *window, QPoint anchor)
{
    const QPoint now = anchorOf(window);
    if (now != anchor)
        window->move(window->pos() + (anchor - now));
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

// Whether a window of a fixed size fits the available area of its screen,
// frame included, when it grows by `growth`.
bool fitsGrown(const QWidget *window, double growth)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return true;
    const QSize frame = frameAround(window);
    const QSize grown = (QSizeF(window->size()) * growth).toSize() + frame;
    const QSize room = screen->availableGeometry().size();
    return grown.width() <= room.width() && grown.height() <= room.height();
}

// Whether every window of a fixed size would fit the available area of its
// screen, frame included, at `percent`: those open, and those hidden while
// another stands for them (the main window behind About), which show again
// at that size. A window the user may size is made to fit instead, and one
// whose page scrolls where the screen is short needs no more room.
bool fitsAt(int percent)
{
    const double growth = percent / 100.0 / shownFactor;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (!isWindow(window) || !hasFixedSize(window) || window->property(ScrollsWhenShort).toBool())
            continue;
        if (!fitsGrown(window, growth))
            return false;
    }
    return true;
}

// Every widget, open or not yet shown, takes its place and font at the new
// size; the windows then lay out what they work out themselves. An open
// window keeps the corner it grows away from where it was, as far as the
// screen allows.
void showAt(int percent)
{
    const double growth = percent / 100.0 / shownFactor;
    std::vector<std::pair<QPointer<QWidget>, QPoint>> anchors;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && isWindow(window))
            anchors.emplace_back(window, anchorOf(window));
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
    for (const auto &[window, anchor] : anchors) {
        if (!window)
            continue;
        if (!hasFixedSize(window))
            resizeWithin(window, window->size());
        keepAnchor(window, anchor);
        keepOnScreen(window);
    }
}

// A step asked for by the keys in `window`: taken and said, or, when a
// window would not fit the screen at it, refused with a beep and said why.
// Going smaller is always taken.
void stepTo(int percent, QWidget *window)
{
    if (percent > shown && !fitsAt(percent)) {
        sound::beep();
        showNote({window}, QStringLiteral("لا تتسع الشاشة لتكبير %1%").arg(percent), NotePlace::AtTop);
        return;
    }
    setPercent(percent);
    showNote({window}, QStringLiteral("التكبير %1%").arg(shown), NotePlace::AtTop);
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
        QWidget *window = static_cast<QWidget *>(watched)->window();
        switch (key->key()) {
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            if (step + 1 != Steps.end())
                stepTo(*(step + 1), window);
            return true;
        case Qt::Key_Minus:
            if (step != Steps.begin())
                stepTo(*(step - 1), window);
            return true;
        case Qt::Key_0:
            stepTo(Steps.front(), window);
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

void resizeWithin(QWidget *window, QSize size)
{
    if (const QScreen *screen = window->screen()) {
        const QSize frame = frameAround(window);
        size = size.boundedTo(screen->availableGeometry().size() - frame);
    }
    if (size != window->size())
        window->resize(size);
}

QWidget *scrollWhenShort(QWidget *window)
{
    window->setProperty(ScrollsWhenShort, true);
    auto *area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    auto *page = new QWidget;
    readAsWindowParts(page);
    page->setAutoFillBackground(window->autoFillBackground());
    // A window that follows the pointer over its background still does.
    page->setMouseTracking(window->hasMouseTracking());
    area->setMouseTracking(window->hasMouseTracking());
    area->viewport()->setMouseTracking(window->hasMouseTracking());
    // The controls move to the page in the order they were made, the later
    // in front, each shown or hidden as it was, and Tab goes through them
    // in the order it went.
    QList<QWidget *> tabChain;
    for (QWidget *next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            tabChain << next;
    const QObjectList children = window->children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget == area || widget->isWindow())
            continue;
        const bool hidden = widget->isHidden();
        widget->setParent(page);
        widget->setVisible(!hidden);
    }
    for (qsizetype i = 1; i < tabChain.size(); ++i)
        QWidget::setTabOrder(tabChain[i - 1], tabChain[i]);
    // The page takes the window's designed size, and with it the twips
    // the zoom sizes it from.
    handOverFixedSize(window, page);
    area->setWidget(page);

    // The window holds the page, and the scroll bars it needs where the
    // area is too small for it.
    const auto fit = [window, area, page] {
        QSize room = page->size();
        if (const QScreen *screen = window->screen())
            room = screen->availableGeometry().size() - frameAround(window);
        const int scrollBar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        QSize wanted = page->size();
        if (wanted.height() > room.height())
            wanted.rwidth() += scrollBar;
        if (wanted.width() > room.width())
            wanted.rheight() += scrollBar;
        wanted = wanted.boundedTo(room);
        window->setFixedSize(wanted);
        area->setGeometry(QRect(QPoint(0, 0), wanted));
    };
    fit();
    onChange(window, fit);
    // Its screen is known for certain once shown, and the frame around it
    // once the window manager has put it there.
    class FitOnShow : public QObject
    {
    public:
        FitOnShow(QWidget *window, std::function<void()> fit) : QObject(window), m_fit(std::move(fit))
        {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            const auto *window = static_cast<QWidget *>(parent());
            if (event->type() == QEvent::Show && window->frameGeometry().height() > window->height())
                m_fit();
            return false;
        }

    private:
        std::function<void()> m_fit;
    };
    new FitOnShow(window, fit);
    return page;
}

bool shrinkToFit(QWidget &window)
{
    const int before = shown;
    auto step = std::find(Steps.begin(), Steps.end(), shown);
    while (step != Steps.end() && step != Steps.begin() && !fitsGrown(&window, 1.0))
        showAt(*--step);
    return shown != before;
}

void fitOnOpening(QWidget &window)
{
    shrinkToFit(window);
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
