/*
 * Draws list rows from text layouts kept between paints. Painting, tooltips and the query for the
 * shown text each fill a copy of the option from the index, ask whether the row is plain, and then
 * take its layout for the width of its text area from one shared store. Since all three measure
 * the same area, they agree on whether a text was shortened. Rows that are not plain fall back to
 * the base delegate or to their full text.
 */
#include "ui/controls/row_painter.h"

#include "ui/controls/focus_mark.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QModelIndex>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QStyle>
#include <QTextOption>
#include <QToolTip>
#include <QTransform>
#include <QWidget>

namespace ui {

void RowPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    if (!plainRow(row)) {
        // The base delegate fills in the option itself, so it gets the original less the focus
        // bit. This keeps the style's own focus mark out, while `row` still carries the bit for
        // drawItemFocus.
        QStyleOptionViewItem unmarked = option;
        unmarked.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, unmarked, index);
        drawItemFocus(painter, row);
        return;
    }
    const QWidget *widget = row.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect textRect = textArea(row);
    const Laid &laid = laidOut(row, textRect.width());

    painter->save();
    // Intersecting keeps any clip the painter came with; the restore below takes back both clip
    // and pen before the next row.
    painter->setClipRect(row.rect, Qt::IntersectClip);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, widget);
    QPalette::ColorGroup group = row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Disabled wins over inactive: only an enabled row in an inactive window takes the inactive
    // colours.
    if (group == QPalette::Normal && !(row.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(row.palette.color(group, row.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
    // Aligned as the style aligns a line as wide as the text area.
    const Qt::Alignment across = QStyle::visualAlignment(row.direction, row.displayAlignment);
    qreal x = textRect.x();
    if (across & Qt::AlignRight)
        x += textRect.width() - laid.width;
    else if (across & Qt::AlignHCenter)
        x += (textRect.width() - laid.width) / 2;
    const QRect lines = QStyle::alignedRect(row.direction, row.displayAlignment & Qt::AlignVertical_Mask,
                                            QSize(textRect.width(), laid.height), textRect);
    painter->drawStaticText(QPointF(x, lines.top()), laid.text);

    drawItemFocus(painter, row);
    painter->restore();
}

// A row shortened to fit shows its whole text as its tooltip, unless it has
// a tooltip of its own.
bool RowPainter::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                           const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip && view && !index.data(Qt::ToolTipRole).isValid()) {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        if (plainRow(row) && laidOut(row, textArea(row).width()).shortened >= 0) {
            QToolTip::showText(event->globalPos(), row.text, view->viewport(), row.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QString RowPainter::shownText(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    if (!plainRow(row))
        return row.text;
    return laidOut(row, textArea(row).width()).shown;
}

QRect RowPainter::textArea(const QStyleOptionViewItem &row)
{
    const QWidget *widget = row.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return row.rect.adjusted(margin, 0, -margin, 0);
}

// Expects an option already filled by initStyleOption, which sets the text and features tested
// here. Line separators are tested as well as newlines because the delegate turns newlines in a
// string into them.
bool RowPainter::plainRow(const QStyleOptionViewItem &row)
{
    constexpr auto extras = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    return !(row.state & QStyle::State_Editing) && !(row.features & extras) && !row.text.isEmpty()
           && !row.text.contains(u'\t') && !row.text.contains(u'\n') && !row.text.contains(QChar::LineSeparator);
}

RowPainter::Laid RowPainter::lay(const QString &text, const QStyleOptionViewItem &row)
{
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(row.direction);
    Laid laid;
    laid.text.setText(text);
    laid.shown = text;
    // Without this, a text that looks like markup would be laid out as rich text.
    laid.text.setTextFormat(Qt::PlainText);
    laid.text.setTextOption(option);
    // Must follow the settings above and precede size(), so that the width and height are measured
    // in the row's font.
    laid.text.prepare(QTransform(), row.font);
    laid.width = laid.text.size().width();
    // The style centres the line without the font's leading.
    laid.height = qRound(laid.text.size().height() - QFontMetricsF(row.font).leading());
    return laid;
}

// The row's text laid out as the style lays it out, on one line in the
// list's direction, shortened to `width` if it is wider; where the line
// stands in the row is worked out at each paint.
const RowPainter::Laid &RowPainter::laidOut(const QStyleOptionViewItem &row, int width) const
{
    const Shape shape{row.font, row.direction, row.textElideMode};
    // No entry records its font, direction or elide mode, so a change in any of them empties the
    // store, as does reaching the limit.
    if (!(shape == m_shape) || m_kept.size() >= MaxKept) {
        m_kept.clear();
        m_shape = shape;
    }
    auto kept = m_kept.find(row.text);
    // A whole text 80 wide serves any width from 80 up; one shortened for 60 serves only 60, as at
    // 61 more of it might fit.
    if (kept != m_kept.end() && (kept->shortened < 0 ? kept->width <= width : kept->shortened == width))
        return kept.value();

    Laid laid = lay(row.text, row);
    if (laid.width > width) {
        laid = lay(QFontMetrics(row.font).elidedText(row.text, row.textElideMode, width), row);
        laid.shortened = width;
    }
    // Stored under the full text, replacing a layout for another width. The reference holds only
    // until a later call changes the store.
    return m_kept.insert(row.text, laid).value();
}

} // namespace ui
