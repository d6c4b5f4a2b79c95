#include "ui/controls/cell_painter.h"

#include "ui/controls/accessibility.h"
#include "ui/controls/focus_mark.h"
#include "ui/controls/zoom.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include <cmath>

namespace ui {
namespace {

// More texts than a table of 40 years shows; past it the cache starts over.
constexpr int MostTexts = 4000;

} // namespace

const QStaticText &CellPainter::laidOut(const QString &text, const QFont &font, Qt::LayoutDirection direction) const
{
    if (font != m_font || m_texts.size() > MostTexts) {
        m_texts.clear();
        m_font = font;
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        QTextOption option;
        option.setTextDirection(direction);
        option.setWrapMode(QTextOption::NoWrap);
        laid.setTextOption(option);
        laid.prepare(QTransform(), font);
        found = m_texts.insert(text, laid);
    }
    return *found;
}

void CellPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    // A plain cell on the view's own background needs nothing of the style
    // but its selection and the tint of every other row; a cell with a
    // check box, all of it but the focus, whose mark is the program's own.
    if (cell.features & QStyleOptionViewItem::HasCheckIndicator) {
        QStyleOptionViewItem unmarked = cell;
        unmarked.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &unmarked, painter, view);
    } else {
        if (cell.state & QStyle::State_Selected || cell.backgroundBrush.style() != Qt::NoBrush)
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, view);
        else if (cell.features & QStyleOptionViewItem::Alternate)
            painter->fillRect(cell.rect, cell.palette.brush(QPalette::AlternateBase));
    }

    // The text runs in its own direction, as a caption's does: a figure
    // left to right, so a difference below zero reads "-80", not "80-".
    const QStaticText &laid = laidOut(text, cell.font, text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
    const QSizeF size = laid.size();
    QPointF at(room.left() + (room.width() - size.width()) / 2, room.top() + (room.height() - size.height()) / 2);
    if (!(cell.displayAlignment & Qt::AlignHCenter))
        at.setX(cell.direction == Qt::RightToLeft ? room.right() - size.width() : room.left());
    const QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
    painter->setClipRect(room);
    painter->drawStaticText(at, laid);
    painter->restore();
    drawItemFocus(painter, cell);
}

void setUpFigureTable(QTableView *table, const QString &spokenName)
{
    table->setItemDelegate(new CellPainter(table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab go on to the window's next and previous control, as
    // from any list; the arrow keys move from cell to cell.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    nameAfter(table, {spokenName});
    // The style's row height is made for the designed font; it grows with
    // the zoom as the font does.
    QHeaderView *rows = table->verticalHeader();
    const int designedRow = rows->defaultSectionSize();
    rows->setDefaultSectionSize(int(std::lround(designedRow * zoom::factor())));
    zoom::onChange(table, [rows, designedRow] {
        rows->setDefaultSectionSize(int(std::lround(designedRow * zoom::factor())));
    });
}

} // namespace ui
