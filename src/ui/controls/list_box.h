#pragma once
// A list box whose entries carry an integer code beside their text, and
// may carry an explanation, shown as the entry's tooltip. Selecting a row,
// by the user or from code, emits selected(row); emptying or filling the
// list runs nothing. Rows are drawn by a RowPainter, and read by screen
// readers as list_accessible.h says: only while the list has the keyboard's
// focus is its row announced, once on coming in and at each move. An
// entry too long for the list is shortened in its middle: the end of a
// title, as the "(أ)" and "(ب)" of two ranks of one name, tells entries
// apart as much as its start.

#include <QListWidget>
#include <QString>

class QEvent;
class QFocusEvent;
class QWidget;

namespace ui {

class RowPainter;

class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent, const QString &name);

    void clearEntries();
    void addEntry(const QString &text, int code = 0, const QString &explanation = {});
    int code(int row) const;
    QString entryText(int row) const;
    QString explanation(int row) const;
    // The text of the row as the list draws it, shortened or whole.
    QString shownText(int row) const;
    int selectedRow() const { return currentRow(); }
    int selectedCode() const { return code(currentRow()); }
    QString selectedText() const { return entryText(currentRow()); }
    void selectRow(int row);
    // Shows a row as chosen without running anything: drawing a choice the
    // program has already made.
    void showRow(int row);
    void setEntryAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

signals:
    void selected(int row);

protected:
    bool viewportEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    RowPainter *m_painter = nullptr;
    bool m_quiet = false;
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
};

} // namespace ui
