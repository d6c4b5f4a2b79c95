/*
 * Both functions draw nothing without the focus; otherwise they choose a palette colour and pass
 * it to drawFrame, which gives the painter back with its state restored.
 */
#include "ui/controls/focus_mark.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace ui {
namespace {

constexpr int MarkWidth = 2;

// A frame of the mark's width whose outer edge runs along `area`'s.
void drawFrame(QPainter *painter, const QRect &area, const QColor &colour)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, MarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen paints half its width on either side of its line: in an area 20 wide from 0, the
    // line runs from 1 to 19 and the paint fills 0 to 20.
    const qreal half = MarkWidth / 2.0;
    painter->drawRect(QRectF(area).adjusted(half, half, -half, -half));
    painter->restore();
}

} // namespace

void drawItemFocus(QPainter *painter, const QStyleOptionViewItem &item)
{
    if (!(item.state & QStyle::State_HasFocus))
        return;
    const QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor colour = item.palette.color(
        group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Highlight);
    drawFrame(painter, item.rect.adjusted(1, 1, -1, -1), colour);
}

void drawControlFocus(QPainter *painter, const QWidget *control, const QRect &area)
{
    if (!control->hasFocus())
        return;
    // The Active group is named outright, so the colour does not vary with the control's state.
    drawFrame(painter, area, control->palette().color(QPalette::Active, QPalette::Highlight));
}

} // namespace ui
