/*
 * Draws an SVG resource into a label's pixmap and turns a left click or an activation key into
 * clicked(). A new resource, a resize and a change of the enabled state each lead to render(),
 * which builds the whole pixmap afresh, so painting only shows it and adds the focus frame. A
 * decoration is drawn the same way but emits nothing.
 */
#include "ui/controls/picture.h"

#include "ui/controls/accessibility.h"
#include "ui/controls/colours.h"
#include "ui/controls/keyboard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QSvgRenderer>

namespace ui {

Picture::Picture(QWidget *parent, const QString &name, const QString &resource, const QString &tooltip)
    : QLabel(parent), m_resource(resource)
{
    installAccessibleControls();
    setObjectName(name);
    setToolTip(tooltip);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
}

void Picture::setDecoration()
{
    m_decoration = true;
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setResource(const QString &resource)
{
    if (resource == m_resource)
        return;
    m_resource = resource;
    render();
}

void Picture::render()
{
    const qreal ratio = devicePixelRatioF();
    // In device pixels: a label of 40 by 20 at a ratio of 1.5 gets a pixmap of 60 by 30.
    QPixmap pixmap(size() * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer svg(m_resource);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    painter.end();
    if (!isEnabled()) {
        // A picture that cannot be used yet is drawn faded.
        QPixmap faded(pixmap.size());
        faded.fill(Qt::transparent);
        QPainter fade(&faded);
        fade.setOpacity(0.3);
        fade.drawPixmap(0, 0, pixmap);
        pixmap = faded;
    }
    // Set only after the drawing: set earlier, it would scale the painters too, and the picture,
    // already measured in device pixels, would come out too large.
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
}

void Picture::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        render();
}

void Picture::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    render();
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (!m_decoration && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Picture::keyPressEvent(QKeyEvent *event)
{
    if (!m_decoration && isActivationKey(event)) {
        // A held key clicks once; its repeats are taken here and go no further.
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Picture::focusInEvent(QFocusEvent *event)
{
    // QWidget's handler asks for a repaint, which brings up the frame.
    QWidget::focusInEvent(event);
}

void Picture::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

// A picture with the focus has a dotted frame two pixels wide along its
// edge.
void Picture::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(colours::DarkBlue, 2, Qt::DotLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The pen is centred on the line, so an inset of one pixel keeps its two pixels inside the
    // edge.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace ui
