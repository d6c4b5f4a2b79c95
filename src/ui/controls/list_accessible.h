#pragma once
// How screen readers read a list of the program (a ListBox, or the entries
// of a drop-down list): a list whose rows are list items named by their
// text, with their explanation as description. Only the control that has
// the keyboard's focus reports the focus: the row the user is on in the
// list the user is in, never the chosen row of every other list. The
// entry a drop-down list shows is its list's selected row, whether or not
// the list is open.

#include <QAccessibleWidget>
#include <QHash>

class QListView;

namespace ui {

class DropList;

class ListAccessible : public QAccessibleWidget
{
public:
    // dropDown is the drop-down list whose entries the view shows, if any.
    explicit ListAccessible(QListView *view, DropList *dropDown = nullptr);
    ~ListAccessible() override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    QListView *view() const;

    DropList *m_dropDown;
    // Each row is read through one interface for as long as the list lives,
    // by its position: after a refill row 3 is the new row 3.
    mutable QHash<int, QAccessible::Id> m_rows;
};

} // namespace ui
