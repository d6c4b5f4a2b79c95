/*
 * Presents a list view to screen readers as a list with one child for each model row. The list
 * makes a row's interface when it is first asked for, registers it and keeps its id for later
 * calls, and deletes the rows with itself. A row stores its position and looks the model up afresh
 * on each call, so a change of the model needs no message to it. Where the view belongs to a
 * drop-down list, the selection and the choosing of a row go through that list, otherwise through
 * the view.
 */
#include "ui/controls/list_accessible.h"

#include "ui/controls/drop_list.h"
#include "ui/controls/list_box.h"

#include <QListView>
#include <QPointer>
#include <QWindow>

namespace ui {

namespace {

// One row of a list. It holds no widget of its own: everything it says is
// read from the list at the moment it is asked.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    RowAccessible(QListView *view, DropList *dropDown, int row) : m_view(view), m_dropDown(dropDown), m_row(row) {}

    bool isValid() const override { return index().isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const QModelIndex i = index();
        if (!i.isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            // A spoken text set on the item goes before the text it displays.
            const QString spoken = i.data(Qt::AccessibleTextRole).toString();
            return spoken.isEmpty() ? i.data(Qt::DisplayRole).toString() : spoken;
        }
        case QAccessible::Description:
            return i.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const QModelIndex i = index();
        if (!i.isValid())
            return {};
        // visualRect() counts from the viewport's corner, while a screen reader expects screen
        // coordinates.
        return m_view->visualRect(i).translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        const QModelIndex i = index();
        if (!i.isValid()) {
            st.invalid = true;
            return st;
        }
        // A row is seen while its list is and it lies in the list's view.
        st.invisible = !m_view->isVisible() || !m_view->viewport()->rect().intersects(m_view->visualRect(i));
        const Qt::ItemFlags flags = i.flags();
        st.disabled = !(flags & Qt::ItemIsEnabled);
        st.selectable = st.focusable = bool(flags & Qt::ItemIsSelectable);
        // The view's own selection may differ from the entry the drop-down list has chosen, so the
        // current index decides there.
        st.selected = m_dropDown ? m_row == m_dropDown->currentIndex() : m_view->selectionModel()->isSelected(i);
        st.focused = m_view->hasFocus() && m_view->currentIndex() == i;
        return st;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller turns the void pointer straight back into an action interface, so it must
        // point at that base of the object, which the cast ensures.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // A screen reader chooses a row as a click does.
    QStringList actionNames() const override
    {
        return state().selectable ? QStringList{setFocusAction()} : QStringList();
    }
    void doAction(const QString &action) override
    {
        // A row that no longer exists reports a state without selectable, so it stops here before
        // the view is touched.
        if (action != setFocusAction() || !state().selectable)
            return;
        if (m_dropDown) {
            m_dropDown->selectRow(m_row);
            m_dropDown->hidePopup();
        } else if (auto *list = qobject_cast<ListBox *>(m_view.data())) {
            list->setFocus(Qt::OtherFocusReason);
            list->selectRow(m_row);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // Writes the position even when the view is another one, so the result must be looked at
    // first.
    bool isRow(const QListView *view, int *row) const
    {
        *row = m_row;
        return m_view == view;
    }

private:
    // Made anew for each call, since a stored QModelIndex does not outlast a reset of the model.
    // Without a view or model it is invalid, and text(), rect() and state() test for that before
    // they use the view.
    QModelIndex index() const
    {
        if (!m_view || !m_view->model())
            return {};
        return m_view->model()->index(m_row, m_view->modelColumn(), m_view->rootIndex());
    }

    QPointer<QListView> m_view;
    QPointer<DropList> m_dropDown;
    int m_row;
};

} // namespace

ListAccessible::ListAccessible(QListView *view, DropList *dropDown)
    : QAccessibleWidget(view, QAccessible::List), m_dropDown(dropDown)
{
}

ListAccessible::~ListAccessible()
{
    // The rows were registered with Qt, so they are deleted through their ids and not with delete,
    // which would leave their entries behind.
    for (QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
}

QListView *ListAccessible::view() const
{
    return static_cast<QListView *>(widget());
}

// The entries of a drop-down list are read under its name.
QString ListAccessible::text(QAccessible::Text t) const
{
    QString read = QAccessibleWidget::text(t);
    if (read.isEmpty() && t == QAccessible::Name && m_dropDown)
        read = m_dropDown->accessibleName();
    return read;
}

// A list with the keyboard's focus hands it to the row the user is on.
QAccessible::State ListAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    if (st.focused && view()->currentIndex().isValid())
        st.focused = false;
    return st;
}

int ListAccessible::childCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

QAccessibleInterface *ListAccessible::child(int index) const
{
    // Checked before the stored rows: after a list shrinks from 5 rows to 3, the interface for row
    // 4 is still in m_rows but is not handed out.
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto known = m_rows.constFind(index); known != m_rows.cend())
        return QAccessible::accessibleInterface(*known);
    auto *row = new RowAccessible(view(), m_dropDown, index);
    // A row has no QObject whose end would make Qt drop its interface, so the id is kept here for
    // the destructor.
    m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int ListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    int row = -1;
    const auto *item = dynamic_cast<const RowAccessible *>(child);
    // A row of another list, or one past the present end, is no child and gives -1.
    return item && item->isRow(view(), &row) && row < childCount() ? row : -1;
}

QAccessibleInterface *ListAccessible::childAt(int x, int y) const
{
    const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(at.row()) : nullptr;
}

QAccessibleInterface *ListAccessible::focusChild() const
{
    // With no current row the index is invalid and its row is -1, for which child() gives null.
    return view()->hasFocus() ? child(view()->currentIndex().row()) : nullptr;
}

} // namespace ui
