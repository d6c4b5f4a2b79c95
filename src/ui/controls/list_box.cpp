#include "ui/controls/list_box.h"

#include "ui/controls/accessibility.h"
#include "ui/controls/explanation_tip.h"
#include "ui/controls/row_painter.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QHelpEvent>
#include <QListWidgetItem>
#include <QTimer>

namespace ui {

ListBox::ListBox(QWidget *parent, const QString &name)
    : QListWidget(parent)
{
    installAccessibleControls();
    setObjectName(name);
    m_painter = new RowPainter(this);
    setItemDelegate(m_painter);
    setTextElideMode(Qt::ElideMiddle);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_quiet && row >= 0)
            emit selected(row);
    });
}

void ListBox::clearEntries()
{
    m_quiet = true;
    clear();
    m_quiet = false;
}

void ListBox::addEntry(const QString &text, int code, const QString &explanation)
{
    auto *item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, code);
    if (!explanation.isEmpty())
        item->setData(Qt::AccessibleDescriptionRole, explanation);
    item->setTextAlignment(m_alignment);
    m_quiet = true;
    addItem(item);
    m_quiet = false;
}

int ListBox::code(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

QString ListBox::entryText(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->text() : QString();
}

void ListBox::selectRow(int row)
{
    if (row >= 0 && row < count())
        setCurrentRow(row);
}

void ListBox::showRow(int row)
{
    if (row < 0 || row >= count() || row == currentRow())
        return;
    m_quiet = true;
    setCurrentRow(row);
    m_quiet = false;
}

QString ListBox::explanation(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->data(Qt::AccessibleDescriptionRole).toString() : QString();
}

QString ListBox::shownText(int row) const
{
    const QModelIndex index = model()->index(row, 0);
    if (!index.isValid())
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return m_painter->shownText(option, index);
}

bool ListBox::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QListWidgetItem *entry = itemAt(static_cast<QHelpEvent *>(event)->pos());
        if (entry && entry->toolTip().isEmpty()
            && showExplanation(event, viewport(), explanation(row(entry)), visualItemRect(entry)))
            return true;
    }
    return QListWidget::viewportEvent(event);
}

// Qt's list tells screen readers that the focus moved to its new current
// row whether or not the list has the focus, so a step chosen in one column
// of the step table, which selects the same row in the other two, and a
// group chosen, which selects the first row of each list after it, would
// each be heard as a move of the focus. Only the list the user is in says
// so.
void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

// Coming into the list, a screen reader hears the list, then the row the
// user is on: Qt announces the list once its focus is settled, after this
// event, so the row follows from the event loop.
void ListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    if (!QAccessible::isActive())
        return;
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus() || currentRow() < 0)
            return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentRow());
        QAccessible::updateAccessibility(&focus);
    });
}

} // namespace ui
