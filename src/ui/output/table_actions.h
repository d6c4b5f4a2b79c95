#pragma once
// What the user can do with a whole table of a window: copy it (Ctrl+C or
// the table's menu), save it as CSV or PDF, print it. A window gives its
// table these with one call to offer(); the table is built only when the
// user asks, so it is the table as shown at that moment.

#include "core/output/table_export.h"

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QBoxLayout;
class QPushButton;
class QTableView;
class QWidget;

namespace exporting {

// The table of a view as the user sees it: the headings and the display
// text of every cell of its shown columns and rows, in their order. A
// checkable cell without text reads "نعم" when ticked, "لا" when not.
Table tableOf(const QTableView &view, const QString &title, const QStringList &about);

struct Offer {
    // The table as shown, with its title and about lines.
    std::function<Table()> table;
    // What the table is, the start of the proposed file name:
    // "سلم رواتب المرتبة الخامسة", "التخطيط الوظيفي".
    std::function<QString()> what;
    // Printing it. When empty, printTable: the question, then the preview
    // of the table's pages.
    std::function<void()> print = {};
};

// The three things done with a table, as its menu offers them.
struct Actions {
    QAction *copy = nullptr;
    QAction *save = nullptr;
    QAction *print = nullptr;
};

// Gives each of the widgets (the table, or the lists that together show
// it) a menu, on a right click or the menu key, with "نسخ الجدول" (Ctrl+C),
// "حفظ الجدول..." and "طباعة...", and "كيف حُسب؟" for the row or cell the
// menu is opened at (ui::addExplanationItem); Ctrl+C while one of them has
// the focus copies the whole table too. The actions belong to the first widget. A
// right click opens the menu without choosing the row it falls on: the row
// chosen, and the cell current, stay as they were.
Actions offer(const QList<QWidget *> &widgets, const Offer &offer);

// The same three as buttons at the end of a row under the table, with the
// menu's captions, named `prefix` + "Copy", "Save" and "Print"
// ("PlanCopy"), each doing what its menu entry does.
struct Buttons {
    QPushButton *copy = nullptr;
    QPushButton *save = nullptr;
    QPushButton *print = nullptr;
};
Buttons addButtons(QWidget *parent, QBoxLayout *row, const QString &prefix, const Actions &actions);

// Asks "هل تريد طباعة" with the table's title and, on Yes, shows the
// preview of its pages (print::pagesOf), from which it is printed or
// saved as PDF under the name proposed for `what`.
void printTable(QWidget *parent, const Table &table, const QString &what);

} // namespace exporting
