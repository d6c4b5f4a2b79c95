#pragma once
// Paints the cells of a table view whose texts come back again and again
// (a plan's years redrawn after each tick): each text is laid out once and
// kept, so a repaint draws laid-out text instead of shaping it anew. The
// rest of a cell (background, selection, check box) is the style's, but
// for the mark of the focus, focus_mark.h's.
// A text runs in its own direction, its first strong letter's; it stands
// where the view's direction and the cell's alignment place it.

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class QTableView;

namespace ui {

class CellPainter : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const QStaticText &laidOut(const QString &text, const QFont &font, Qt::LayoutDirection direction) const;

    // The laid-out texts, dropped when they grow past a plan's worth.
    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};

// A table of figures as the program's windows show one: read only, no row
// numbers, rows told apart by their tint rather than by ruled lines, its
// cells painted by a CellPainter, and named for screen readers.
void setUpFigureTable(QTableView *table, const QString &spokenName);

} // namespace ui
