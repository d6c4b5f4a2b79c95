#include "ui/controls/drop_list.h"

#include "ui/controls/accessibility.h"
#include "ui/controls/field.h"
#include "ui/controls/focus_mark.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QSignalBlocker>

namespace ui {

DropList::DropList(QWidget *parent, const QString &name, bool editable)
    : QComboBox(parent)
{
    installAccessibleControls();
    setObjectName(name);
    // An editable one is typed and pasted into by the rule of the fields.
    if (editable)
        setLineEdit(new Field(this, QString()));
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    if (editable) {
        // Typing never chooses: left alone, the box would take a typed text
        // that matches an entry as a choice on Enter or on leaving the box.
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    }
    connect(this, &QComboBox::activated, this, &DropList::selected);
    // The user's choice; a choice from code is announced by selectRow.
    connect(this, &QComboBox::currentIndexChanged, this, &DropList::announceEntry);
}

// Screen readers read the entry of a list that cannot be typed into as its
// text (accessibility.h), and are told when that text changes; an editable
// list's edit box tells them itself.
void DropList::announceEntry()
{
    if (isEditable() || !QAccessible::isActive())
        return;
    const QString shown = currentText();
    if (shown == m_announced)
        return;
    QAccessibleTextUpdateEvent event(this, 0, m_announced, shown);
    QAccessible::updateAccessibility(&event);
    m_announced = shown;
}

Field *DropList::editField() const
{
    return qobject_cast<Field *>(lineEdit());
}

void DropList::clearEntries()
{
    const QSignalBlocker quiet(this);
    clear();
}

void DropList::addEntry(const QString &text, int code)
{
    const QSignalBlocker quiet(this);
    const bool wasEmpty = count() == 0;
    addItem(text, code);
    if (wasEmpty)
        setCurrentIndex(-1); // filling selects nothing
}

void DropList::fillRange(int from, int to)
{
    for (int n = from; n <= to; ++n)
        addEntry(QString::number(n), n);
}

bool DropList::holdsRange(int from, int to) const
{
    return count() == to - from + 1 && code(0) == from && code(count() - 1) == to;
}

int DropList::code(int row) const
{
    return row >= 0 && row < count() ? itemData(row).toInt() : 0;
}

void DropList::selectRow(int row)
{
    if (row < 0 || row >= count() || row == currentIndex())
        return;
    showRow(row);
    emit selected(row);
}

void DropList::showRow(int row)
{
    if (row < 0 || row >= count() || row == currentIndex())
        return;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(row);
    }
    announceEntry();
}

void DropList::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    QPainter painter(this);
    drawControlFocus(&painter, this, rect());
}

void DropList::selectText(const QString &text)
{
    selectRow(findText(text, Qt::MatchExactly));
}

} // namespace ui
