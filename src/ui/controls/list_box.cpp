#include "ui/controls/list_box.h"

#include "ui/controls/explanation_tip.h"
#include "ui/controls/row_painter.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QListWidgetItem>

namespace ui {

ListBox::ListBox(QWidget *parent, const QString &name)
    : QListWidget(parent)
{
    setObjectName(name);
    setItemDelegate(new RowPainter(this));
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

QString ListBox::explanation(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->data(Qt::AccessibleDescriptionRole).toString() : QString();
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

} // namespace ui
