#pragma once
// A list's rows drawn as the style's item delegate draws them, but for the
// mark of the focus (focus_mark.h), each text laid out once and kept, where
// the style lays every row out again at every paint. The cascade refills the lists at every click, and callgrind found
// that laying the same numbers and names out again was most of a click's
// time. tst_ui_painting's listRowsDrawAsTheStyleDraws checks that rows at
// the right look as the style draws them (a centred row stands at the
// fraction of a pixel where its width puts it, where the style rounds to a
// whole pixel) and that the kept layouts follow every change of the list.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QHelpEvent;
class QModelIndex;
class QPainter;

namespace ui {

// A text too wide for its row is shortened with an ellipsis, as the style
// does, once for the row's width, and resting the pointer on the row shows
// it whole as its tooltip. A row the kept layout would not show as the
// style does (a text of several lines or with tabs, a row being edited, a
// row with an icon or a check box) is left to the style.
class RowPainter : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // The text of the row as it is drawn, shortened or whole.
    QString shownText(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    struct Laid
    {
        QStaticText text;
        QString shown;
        qreal width = 0;
        int height = 0;     // of the line, without the leading
        int shortened = -1; // the width the text was shortened to fit, if it was
    };
    // What every kept layout of the list depends on beside its text.
    struct Shape
    {
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        Qt::TextElideMode elide = Qt::ElideRight;
        bool operator==(const Shape &) const = default;
    };
    static constexpr qsizetype MaxKept = 1024;

    static bool plainRow(const QStyleOptionViewItem &row);
    // The part of the row the text stands in.
    static QRect textArea(const QStyleOptionViewItem &row);
    static Laid lay(const QString &text, const QStyleOptionViewItem &row);
    const Laid &laidOut(const QStyleOptionViewItem &row, int width) const;

    mutable Shape m_shape;
    mutable QHash<QString, Laid> m_kept;
};

} // namespace ui
