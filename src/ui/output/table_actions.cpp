#include "ui/output/table_actions.h"

#include "core/output/table_pages.h"
#include "ui/controls/explanation_tip.h"
#include "ui/controls/messages.h"
#include "ui/output/clipboard.h"
#include "ui/output/printing.h"
#include "ui/output/saving.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

namespace exporting {
namespace {

const QString CopyCaption = QStringLiteral("نسخ الجدول");
const QString SaveCaption = QStringLiteral("حفظ الجدول...");
const QString PrintCaption = QStringLiteral("طباعة...");

// Display text comes first; the tick is read only for a checkable cell whose text is empty. An
// empty cell that is not checkable stays empty.
QString cellText(const QModelIndex &cell)
{
    const QString text = cell.data(Qt::DisplayRole).toString();
    if (!text.isEmpty() || !(cell.flags() & Qt::ItemIsUserCheckable))
        return text;
    return cell.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStringLiteral("نعم") : QStringLiteral("لا");
}

// The widget the pointer's position of a menu request is given in: a list's
// or a table's viewport.
QWidget *positionsOf(QWidget *widget)
{
    auto *scrolled = qobject_cast<QAbstractScrollArea *>(widget);
    return scrolled ? scrolled->viewport() : widget;
}

// Keeps a right click on a list or a table from choosing the row under the
// pointer: the menu it opens acts on the whole table, and a row chosen in
// the step table would change the employee's step, and every figure that
// follows from it, unseen behind the menu. The click still opens the menu,
// which follows the press, and still brings the focus to the widget.
class RightClickKeepsTheRow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// "كيف حُسب؟" for the row or cell under the pointer, and from the keyboard
// for the current one: the menu key asks for the menu at the current row,
// wherever it lies.
void addExplanation(QMenu *menu, QAbstractItemView *view, const QPoint &at)
{
    QModelIndex explained = view->indexAt(at);
    if (!explained.isValid())
        explained = view->currentIndex();
    menu->addSeparator();
    ui::addExplanationItem(menu, view, explained.data(Qt::AccessibleDescriptionRole).toString(),
                           view->visualRect(explained).translated(view->viewport()->pos()));
}

} // namespace

Table tableOf(const QTableView &view, const QString &title, const QStringList &about)
{
    // A view without a model gives a table with its title and about lines but no headings or rows.
    Table table{title, {}, {}, about};
    const QAbstractItemModel *model = view.model();
    if (!model)
        return table;
    // Columns and rows in the order shown, which a user may have moved.
    QList<int> columns;
    // `shown` is a position on the screen and `column` the model's own number. If the user drags
    // column 2 to the front, position 0 gives column 2. isColumnHidden takes the model's number,
    // so the mapping comes first.
    for (int shown = 0; shown < model->columnCount(); ++shown) {
        const int column = view.horizontalHeader()->logicalIndex(shown);
        if (!view.isColumnHidden(column))
            columns << column;
    }
    for (int column : columns)
        table.header << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int shown = 0; shown < model->rowCount(); ++shown) {
        const int row = view.verticalHeader()->logicalIndex(shown);
        if (view.isRowHidden(row))
            continue;
        QStringList cells;
        // Goes through the same list of columns as the headings did, which keeps each cell under
        // its heading.
        for (int column : columns)
            cells << cellText(model->index(row, column));
        table.rows.push_back(cells);
    }
    return table;
}

Actions offer(const QList<QWidget *> &widgets, const Offer &offer)
{
    if (widgets.isEmpty())
        return {};
    QWidget *owner = widgets.constFirst();
    // The window the messages and dialogs stand over.
    const auto window = [owner] { return owner->window(); };

    auto *copy = new QAction(CopyCaption, owner);
    copy->setObjectName(QStringLiteral("CopyTable"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, owner, [=] { copying::copyTable(widgets, offer.table()); });

    auto *save = new QAction(SaveCaption, owner);
    save->setObjectName(QStringLiteral("SaveTable"));
    QObject::connect(save, &QAction::triggered, owner,
                     [=] { saving::saveTable(window(), offer.table(), offer.what()); });

    auto *print = new QAction(PrintCaption, owner);
    print->setObjectName(QStringLiteral("PrintTable"));
    QObject::connect(print, &QAction::triggered, owner, [=] {
        if (offer.print)
            offer.print();
        else
            printTable(window(), offer.table(), offer.what());
    });

    for (QWidget *widget : widgets) {
        widget->addAction(copy); // Ctrl+C while the widget has the focus
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        QWidget *clicked = positionsOf(widget);
        clicked->installEventFilter(new RightClickKeepsTheRow(clicked));
        QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [=](const QPoint &at) {
            auto *menu = new QMenu(widget);
            menu->setObjectName(QStringLiteral("TableMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addActions({copy, save, print});
            if (auto *view = qobject_cast<QAbstractItemView *>(widget))
                addExplanation(menu, view, at);
            menu->popup(positionsOf(widget)->mapToGlobal(at));
        });
    }
    return {copy, save, print};
}

Buttons addButtons(QWidget *parent, QBoxLayout *row, const QString &prefix, const Actions &actions)
{
    const auto button = [&](const QString &caption, const char *name, QAction *action) {
        auto *pushButton = new QPushButton(caption, parent);
        pushButton->setObjectName(prefix + QLatin1String(name));
        QObject::connect(pushButton, &QPushButton::clicked, action, &QAction::trigger);
        row->addWidget(pushButton);
        return pushButton;
    };
    // Braced initialisers are evaluated from left to right, so the buttons enter the row in the
    // order copy, save, print.
    return {button(CopyCaption, "Copy", actions.copy), button(SaveCaption, "Save", actions.save),
            button(PrintCaption, "Print", actions.print)};
}

void printTable(QWidget *parent, const Table &table, const QString &what)
{
    if (!messages::ask(parent, print::printQuestion(table)))
        return;
    print::preview(parent, print::pagesOf(table), proposedFileName(what, QDate::currentDate(), u"pdf"));
}

} // namespace exporting
