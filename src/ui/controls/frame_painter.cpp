/*
 * Draws a group box in two layers: a stored pixmap of everything but the title, copied for the
 * repainted area alone, and the title, drawn straight onto the widget above it.
 */
#include "ui/controls/frame_painter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSizeF>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace ui {

void FramePainter::paint(QWidget &frame, const QStyleOptionGroupBox &option, const QPaintEvent &event)
{
    QStyle *style = frame.style();
    const qreal ratio = frame.devicePixelRatioF();
    const Drawn drawn{option.rect.size(),  option.state,         option.text,        option.palette.cacheKey(),
                      frame.font(),        int(option.subControls), int(option.features), int(option.textAlignment),
                      option.textColor.rgba(), option.lineWidth,  option.direction,   ratio};
    if (!(drawn == m_drawn) || m_picture.isNull()) {
        // Sized in device pixels: a frame of 100 by 40 at ratio 1.5 gets 150 by 60. With the ratio
        // set on the pixmap, the style still draws in the frame's own coordinates.
        m_picture = QPixmap((QSizeF(frame.size()) * ratio).toSize());
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter onPicture(&m_picture);
        QStyleOptionGroupBox border = option;
        border.subControls &= ~QStyle::SC_GroupBoxLabel;
        style->drawComplexControl(QStyle::CC_GroupBox, &border, &onPicture, &frame);
        m_titleArea = option.text.isEmpty()
                          ? QRect()
                          : style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
        m_drawn = drawn;
    }
    QPainter painter(&frame);
    const QRect area = event.rect();
    // The target is in widget coordinates, the source in the pixmap's pixels: at ratio 2, an area
    // at (10, 5) is read from (20, 10).
    painter.drawPixmap(area, m_picture, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    if (event.region().intersects(m_titleArea)) {
        QStyleOptionGroupBox title = option;
        title.subControls &= QStyle::SC_GroupBoxLabel;
        style->drawComplexControl(QStyle::CC_GroupBox, &title, &painter, &frame);
    }
}

} // namespace ui
