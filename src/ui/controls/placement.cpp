/*
 * Places and sizes widgets in twips and keeps those twips as properties on each widget, so that
 * its pixels can be worked out again later. Placing or fixing a size stores the twips and then
 * applies them through px or twipsRect; moving or changing the height alters part of the stored
 * rectangle and places the widget anew. placeAgain reapplies whatever a widget has stored.
 * Centring a window is separate: it works in screen pixels and stores no twips.
 */
#include "ui/controls/placement.h"

#include "ui/controls/twips.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QScreen>
#include <QSizeF>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// The twips a widget was placed or sized in, kept on the widget itself so
// that they go with it.
const char *const PlacedTwips = "placedTwips";
const char *const FixedTwips = "fixedTwips";
const char *const FixedWidthTwips = "fixedWidthTwips";

// A widget never placed gives a rectangle of zeros, so moveTo and setHeight need an earlier place
// to have something to keep.
QRectF placedTwips(const QWidget *widget)
{
    return widget->property(PlacedTwips).toRectF();
}

} // namespace

QString designName(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    // A negative index means no index: "Field" with 2 gives "Field(2)", with -1 just "Field".
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setProperty(PlacedTwips, QRectF(left, top, width, height));
    widget->setGeometry(twipsRect(left, top, width, height));
}

void moveTo(QWidget *widget, double left, double top)
{
    const QRectF twips = placedTwips(widget);
    place(widget, left, top, twips.width(), twips.height());
}

void setHeight(QWidget *widget, double height)
{
    const QRectF twips = placedTwips(widget);
    place(widget, twips.left(), twips.top(), twips.width(), height);
}

void fixSize(QWidget *widget, double width, double height)
{
    widget->setProperty(FixedTwips, QSizeF(width, height));
    widget->setFixedSize(px(width), px(height));
}

void handOverFixedSize(QWidget *from, QWidget *to)
{
    to->setProperty(FixedTwips, from->property(FixedTwips));
    to->setFixedSize(from->size());
    // An invalid QVariant removes the property, so placeAgain no longer fixes this widget; the
    // limits below undo setFixedSize.
    from->setProperty(FixedTwips, QVariant());
    from->setMinimumSize(0, 0);
    from->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void fixWidth(QWidget *widget, double width)
{
    widget->setProperty(FixedWidthTwips, width);
    widget->setFixedWidth(px(width));
}

void placeAgain(QWidget *widget)
{
    // Fixed sizes come before the geometry, because setGeometry keeps within the widget's size
    // limits and old ones would bound the new rectangle.
    if (const QVariant size = widget->property(FixedTwips); size.isValid())
        widget->setFixedSize(px(size.toSizeF().width()), px(size.toSizeF().height()));
    if (const QVariant width = widget->property(FixedWidthTwips); width.isValid())
        widget->setFixedWidth(px(width.toDouble()));
    if (const QVariant rect = widget->property(PlacedTwips); rect.isValid()) {
        const QRectF twips = rect.toRectF();
        widget->setGeometry(twipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    }
}

void centreOnFirstShow(QWidget *window)
{
    // Watches the window until its first Show, then centres it and goes.
    class Centring : public QObject
    {
    public:
        explicit Centring(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == m_window && event->type() == QEvent::Show) {
                if (const QScreen *screen = m_window->screen()) {
                    // A window larger than the area keeps its title bar in
                    // it, and its top right corner, where it starts reading.
                    const QRect area = screen->availableGeometry();
                    const QSize frame = m_window->frameGeometry().size();
                    const int spareWidth = area.width() - frame.width();
                    // A frame 1200 wide in an area of 1000 leaves -200: right to left it starts at
                    // -200, so its right edge meets the area's.
                    const int left = spareWidth >= 0 ? spareWidth / 2
                                     : m_window->layoutDirection() == Qt::RightToLeft ? spareWidth
                                                                                    : 0;
                    m_window->move(area.x() + left, area.y() + std::max(0, (area.height() - frame.height()) / 2));
                }
                // Later shows leave the window where it is. The deletion is deferred because this
                // object's own filter is still running.
                m_window->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }

    private:
        QWidget *m_window;
    };
    // The window owns the watcher, so one never shown takes it along when destroyed.
    new Centring(window);
}

} // namespace ui
