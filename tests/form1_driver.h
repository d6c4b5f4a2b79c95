#pragma once
// Drives the main window as the user does: rows and buttons are clicked,
// keys typed, and every value is read back from the controls by design name.

#include "app/form1.h"
#include "common/controls.h"
#include "ui_support.h"

#include <QDateTime>
#include <QListWidget>
#include <QStringList>
#include <QTest>

#include <memory>

namespace drive {

// Start-up moments: 1 Muharram 1429, a day of 1430 and a day of 1448.
inline QDateTime in1429() { return {QDate(2008, 1, 10), QTime(8, 15, 0)}; }
inline QDateTime in1430() { return {QDate(2009, 1, 15), QTime(13, 5, 9)}; }
inline QDateTime in1448() { return {QDate(2026, 12, 16), QTime(9, 41, 5)}; }

// A main window started at this moment, shown and ready for input.
inline std::unique_ptr<Form1> openMainWindow(const QDateTime &now)
{
    auto window = std::make_unique<Form1>(now);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the main window was not exposed");
    return window;
}

// Clicks the row as the user does: scrolled into view, then pressed and
// released on the item. False when the row does not exist.
[[nodiscard]] inline bool clickRowAt(QListWidget *list, int row)
{
    if (!list || row < 0 || row >= list->count())
        return false;
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    return true;
}

// Clicks the row with exactly this text. False when there is none.
[[nodiscard]] inline bool clickRow(QListWidget *list, const QString &text)
{
    if (!list)
        return false;
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.size() != 1)
        return false;
    return clickRowAt(list, list->row(found.first()));
}

// The texts of all rows.
inline QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// The row the user sees chosen: the current row, and the one highlighted
// row, which must be the same; -1 when nothing is chosen, -2 when the two
// disagree.
inline int chosenRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> highlighted = list->selectedItems();
    const int current = list->currentRow();
    if (highlighted.isEmpty())
        return current < 0 ? -1 : -2;
    if (highlighted.size() != 1 || list->row(highlighted.first()) != current)
        return -2;
    return current;
}

inline QString chosenText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

} // namespace drive
