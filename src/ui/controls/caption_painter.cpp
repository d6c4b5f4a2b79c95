/*
 * Draws a label's text alone, without its frame or background, through a painter the caller
 * supplies, narrowing the label's contents rectangle step by step before its style draws the text
 * there.
 */
#include "ui/controls/caption_painter.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOption>

namespace ui {

// The margins, indent and flags are worked out as Qt's label works them out
// for plain text.
void drawCaption(const QLabel &label, QPainter &painter)
{
    const int margin = label.margin();
    QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QString &text = label.text();
    // The text's own direction decides, not the widget's: Arabic text aligned left lands on the
    // right unless the alignment is absolute.
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment align = QStyle::visualAlignment(direction, label.alignment());
    int inset = label.indent();
    // A negative indent means automatic. With a frame, an "x" 6 pixels wide and a margin of 1 give
    // 6 / 2 - 1 = 2; without one it stays negative and nothing shifts.
    if (inset < 0 && label.frameWidth())
        inset = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (inset > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + inset);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - inset);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + inset);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - inset);
    }
    QStyleOption option;
    option.initFrom(&label);
    const int flags = int(align) | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft)
                      | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    label.style()->drawItemText(&painter, area, flags, option.palette, label.isEnabled(), text,
                                label.foregroundRole());
}

} // namespace ui
