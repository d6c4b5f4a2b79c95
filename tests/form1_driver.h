#pragma once
// Drives the main window as the user does: rows and buttons are clicked,
// keys typed, and every value is read back from the controls by design name.

#include "ui/main/form1.h"
#include "ui/main/calculator_panel.h"
#include "ui/controls/controls.h"
#include "ui_support.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <iterator>
#include <memory>

namespace drive {

// Start-up moments: 1 Muharram 1429, a day of 1430 and a day of 1448.
inline QDateTime in1429() { return {QDate(2008, 1, 10), QTime(8, 15, 0)}; }
inline QDateTime in1430() { return {QDate(2009, 1, 15), QTime(13, 5, 9)}; }
inline QDateTime in1448() { return {QDate(2026, 12, 16), QTime(9, 41, 5)}; }

// Scale groups and the teachers' category as the lists show them.
inline const QString General = QStringLiteral("عام");
inline const QString Education = QStringLiteral("تعليم");
inline const QString OldHealth = QStringLiteral("السلم الصحي القديم");
inline const QString Military = QStringLiteral("العسكري");
inline const QString Judiciary = QStringLiteral("القضاة والتحقيق");
inline const QString Teachers = QStringLiteral("سلم الوظائف التعليمية(المعلمين)");

// A main window started at this moment, at the first grade and step of
// the edition remembered, shown and ready for input.
inline std::unique_ptr<Form1> openMainWindow(const QDateTime &now)
{
    forgetThePosition(); // each test starts from the first grade and step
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

// A right click on a point of a list's or a table's viewport as the window
// system brings it: the press, the menu request that follows it, then the
// release. The menu it opened, if it opened one.
[[nodiscard]] inline QMenu *rightClickAt(QAbstractScrollArea *area, const QPoint &at)
{
    QWidget *viewport = area->viewport();
    QWindow *window = viewport->window()->windowHandle();
    const QPoint inWindow = viewport->mapTo(viewport->window(), at);
    QTest::mousePress(window, Qt::RightButton, {}, inWindow);
    QTest::mouseRelease(window, Qt::RightButton, {}, inWindow);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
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

// Two clicks already waiting when the first is handled, as a quick double
// click leaves them: should the first hide its window, the second still
// reaches its control.
inline void clickTwiceQueued(QWidget *first, QWidget *second)
{
    for (QWidget *target : {first, second}) {
        const QPointF at = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(at);
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
    }
    QCoreApplication::sendPostedEvents();
}

// The calculator panel that the panel button Option1(index) brings in, by
// its design name; null for an index outside 0 to 7.
inline ui::Frame *panel(QWidget *window, int index)
{
    static constexpr const char *Names[] = {"Frame2", "Frame3", "Frame4",  "Frame16",
                                            "Frame7", "Frame8", "Frame10", "Frame11"};
    if (index < 0 || index >= int(std::size(Names)))
        return nullptr;
    return control<ui::Frame>(window, QString::fromLatin1(Names[index]));
}

// Whether the user sees the control in its window, or will once the
// calculator panel it lies on is chosen, the special allowances open or
// close, or the window shows where it lies: the panels not chosen wait
// hidden, the closed allowances' text and the picture not in use are
// hidden, and so is what lies outside the window or under the scale panel
// of the compact view, and what they hold is the window's all the same. A
// control hidden on purpose (another variant of a panel) is not seen
// either way.
inline bool seenOrOnItsPanel(const QWidget *widget, const QWidget *window)
{
    const auto *unseen = window->findChild<const ui::UnseenParts *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *up = widget; up && up != window; up = up->parentWidget())
        if (up->isHidden() && !(unseen && unseen->hides(up)))
            return false;
    return true;
}

// The ways the main window shows the special allowances and the scale
// panel: closed or opened, in the full or the compact view.
enum class Showing { Closed, Opened, Compact, CompactOpened };

// Brings the window to one of them as the user does: the allowances opened
// by their picture in the full view, then the view's button; true once the
// allowances have stopped sliding.
[[nodiscard]] inline bool showAs(Form1 *window, Showing showing)
{
    const bool opened = showing == Showing::Opened || showing == Showing::CompactOpened;
    auto *allowances = control<ui::Frame>(window, QStringLiteral("Frame9"));
    if (!allowances)
        return false;
    if (opened) {
        click(control(window, QStringLiteral("Image2(1)")));
        if (!QTest::qWaitFor([allowances] { return allowances->left() == 0; }))
            return false;
    }
    if (showing == Showing::Compact || showing == Showing::CompactOpened)
        click(control(window, QStringLiteral("Command4")));
    return true;
}

// Chooses the entry with exactly this text from a drop-down list as the
// user does with the keyboard: F4 opens the list, the arrow keys move to the
// entry and Enter takes it. Only the entry taken is chosen; the entries
// passed on the way are not. False when there is no such entry or the
// choice did not take.
[[nodiscard]] inline bool chooseEntry(QComboBox *list, const QString &text)
{
    if (!list)
        return false;
    const int row = list->findText(text, Qt::MatchExactly);
    if (row < 0)
        return false;
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return false;
    int at = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    if (at < 0) {
        QTest::keyClick(view, Qt::Key_Home);
        at = view->currentIndex().row();
    }
    for (; at < row; ++at)
        QTest::keyClick(view, Qt::Key_Down);
    for (; at > row; --at)
        QTest::keyClick(view, Qt::Key_Up);
    if (view->currentIndex().row() != row)
        return false;
    QTest::keyClick(view, Qt::Key_Return);
    if (!QTest::qWaitFor([view] { return !view->window()->isVisible(); }))
        return false;
    return list->currentIndex() == row;
}

} // namespace drive
