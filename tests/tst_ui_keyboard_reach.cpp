// Every window reached whole from the keyboard: Tab visits each control the
// window shows, once a round, and no table or list keeps it (the arrow keys
// move inside those); Shift+Tab walks the same round back. Escape closes
// the planner and the comparison, and Shift+F10 opens the menu a right
// click opens, on a table, a figure or a field.

#include "form1_driver.h"

#include "ui/controls/messages.h"
#include "ui/plan/compare_window.h"
#include "ui/plan/plan_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTableView>

#include <algorithm>

namespace {

QString nameOf(const QWidget *widget)
{
    return widget ? widget->objectName() : QStringLiteral("<no focus>");
}

QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names << nameOf(widget);
    return names;
}

// Whether the window shows the control at this point of it: nothing else
// lies over it there.
bool shownAt(QWidget *window, const QWidget *control, QPoint at)
{
    const QPoint point = control->mapTo(window, at);
    const QWidget *top = window->childAt(point);
    return window->rect().contains(point) && top && (top == control || control->isAncestorOf(top));
}

// The controls of a window a user can go to: enabled, taking the focus by
// Tab, and shown, at their middle or anywhere across or down it (a caption
// may lie over a picture's middle, the opened special allowances over the
// lower part of the step table). Of a column of options only the chosen one
// takes Tab.
QList<QWidget *> reachable(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible() || !control->isEnabled() || control->focusProxy()
            || !(control->focusPolicy() & Qt::TabFocus) || control->window() != window)
            continue;
        const QRect area = control->rect().adjusted(1, 1, -1, -1);
        bool shown = false;
        for (int x : {area.left(), area.center().x(), area.right()})
            for (int y : {area.top(), area.center().y(), area.bottom()})
                shown = shown || shownAt(window, control, {x, y});
        if (shown)
            controls << control;
    }
    return controls;
}

// The controls a key visits from the focus on, until the focus comes back
// to where it started, leaves the window or a round has gone by without
// coming back.
QList<QWidget *> round(QWidget *window, Qt::KeyboardModifiers modifiers, int most)
{
    QWidget *start = QApplication::focusWidget();
    QList<QWidget *> visited;
    for (int i = 0; i < most; ++i) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused || focused->window() != window)
            break;
        QTest::keyClick(focused, Qt::Key_Tab, modifiers);
        visited << QApplication::focusWidget();
        if (visited.last() == start)
            break;
    }
    return visited;
}

QWidget *openWindowNamed(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    return nullptr;
}

// The captions of the menu open now, which is then closed; empty when none
// is open.
QStringList menuShown()
{
    QStringList captions;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return captions;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            captions << action->text();
    menu->close();
    return captions;
}

} // namespace

class TestKeyboardReach : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabWalksTheWholeWindow_data();
    void tabWalksTheWholeWindow();
    void escapeClosesThePlannerAndTheComparison_data();
    void escapeClosesThePlannerAndTheComparison();
    void shiftF10OpensTheMenuOfARightClick_data();
    void shiftF10OpensTheMenuOfARightClick();

private:
    // The window named, opened from the main window as the user opens it,
    // with the keyboard's focus.
    QWidget *open(const QString &name);

    std::unique_ptr<Form1> m_window;
};

void TestKeyboardReach::init()
{
    messages::setResponder([](messages::Kind kind, const QString &) {
        return kind == messages::Kind::Question ? messages::Answer::No : messages::Answer::Ok;
    });
    m_window = drive::openMainWindow(drive::in1448());
    QVERIFY(activate(m_window.get()));
    const ui::Frame *percentage = drive::panel(m_window.get(), 3);
    QVERIFY(percentage);
    QTRY_COMPARE(percentage->left(), 692.5);
}

void TestKeyboardReach::cleanup()
{
    QList<QPointer<QWidget>> closed;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != m_window.get() && top->isVisible() && top->testAttribute(Qt::WA_DeleteOnClose)) {
            closed << top;
            top->close();
        }
    m_window.reset();
    forgetAllButTheEdition();
    QTRY_VERIFY(std::all_of(closed.begin(), closed.end(), [](const QPointer<QWidget> &top) { return top.isNull(); }));
    messages::setResponder({});
}

QWidget *TestKeyboardReach::open(const QString &name)
{
    Form1 *main = m_window.get();
    QWidget *window = nullptr;
    if (name.startsWith(QStringLiteral("Form1"))) {
        const drive::Showing showing = name.endsWith(QStringLiteral("compact, opened")) ? drive::Showing::CompactOpened
                                       : name.endsWith(QStringLiteral("compact"))      ? drive::Showing::Compact
                                       : name.endsWith(QStringLiteral("opened"))       ? drive::Showing::Opened
                                                                                       : drive::Showing::Closed;
        if (!drive::showAs(main, showing))
            return nullptr;
        window = main;
    } else if (name == QStringLiteral("FormPlan") || name == QStringLiteral("FormCompare")) {
        drive::click(control(main, QStringLiteral("ImagePlan")));
        window = openWindow<FormPlan>();
        if (window && name == QStringLiteral("FormCompare")) {
            drive::click(static_cast<FormPlan *>(window)->PlanCompare);
            window = openWindow<FormCompare>();
        }
    } else {
        // The teacher's target level opens for a teacher of the second
        // level; the further scales, the about and incentives windows from
        // their link or picture.
        if (name == QStringLiteral("Form5")) {
            if (!drive::clickRowAt(control<ui::ListBox>(main, QStringLiteral("Combo3")), 1)
                || !drive::clickRowAt(control<ui::ListBox>(main, QStringLiteral("Combo2")), 1))
                return nullptr;
        }
        const QString opener = name == QStringLiteral("Form3")   ? QStringLiteral("Label30")
                               : name == QStringLiteral("Form2") ? QStringLiteral("Image4")
                               : name == QStringLiteral("Form4") ? QStringLiteral("Label31")
                                                                 : QStringLiteral("Command2");
        drive::click(control(main, opener));
        window = openWindowNamed(name);
    }
    // Each window gives a control the focus as it opens.
    if (!activate(window) || !QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
        return nullptr;
    return window;
}

void TestKeyboardReach::tabWalksTheWholeWindow_data()
{
    QTest::addColumn<QString>("window");

    QTest::newRow("main window") << "Form1";
    QTest::newRow("main window, special allowances opened") << "Form1 opened";
    QTest::newRow("main window, compact view") << "Form1 compact";
    QTest::newRow("main window, compact view, special allowances opened") << "Form1 compact, opened";
    QTest::newRow("career planner, past its table") << "FormPlan";
    QTest::newRow("comparison, past its table") << "FormCompare";
    QTest::newRow("further scales, past its lists") << "Form3";
    QTest::newRow("about") << "Form2";
    QTest::newRow("incentives") << "Form4";
    QTest::newRow("teacher's target level") << "Form5";
}

// From the control with the focus, Tab goes round every control the window
// shows, each once, and comes back, never to a hidden one; Shift+Tab goes
// the same round the other way.
void TestKeyboardReach::tabWalksTheWholeWindow()
{
    QFETCH(QString, window);

    QWidget *opened = open(window);
    QVERIFY(opened);
    QWidget *start = QApplication::focusWidget();
    QVERIFY(start);
    QList<QWidget *> shown = reachable(opened);
    QVERIFY2(shown.contains(start), qPrintable(nameOf(start)));

    const QList<QWidget *> forth = round(opened, Qt::NoModifier, 2 * int(shown.size()) + 2);
    QVERIFY2(!forth.isEmpty() && forth.last() == start, qPrintable(namesOf(forth).join(u' ')));
    QStringList hidden;
    for (const QWidget *visited : forth)
        if (!visited || !visited->isVisible())
            hidden << nameOf(visited);
    QCOMPARE(hidden, QStringList());
    QList<QWidget *> visited = forth;
    std::sort(visited.begin(), visited.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(namesOf(visited), namesOf(shown));

    QList<QWidget *> expectedBack(forth.rbegin() + 1, forth.rend());
    expectedBack << start;
    QCOMPARE(namesOf(round(opened, Qt::ShiftModifier, 2 * int(shown.size()) + 2)), namesOf(expectedBack));
}

void TestKeyboardReach::escapeClosesThePlannerAndTheComparison_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");

    QTest::newRow("planner from its table") << "FormPlan" << "PlanTable";
    QTest::newRow("planner from a button") << "FormPlan" << "PlanCopy";
    QTest::newRow("comparison from its table") << "FormCompare" << "CompareTable";
    QTest::newRow("comparison from a list") << "FormCompare" << "CompareGrade2";
}

void TestKeyboardReach::escapeClosesThePlannerAndTheComparison()
{
    QFETCH(QString, window);
    QFETCH(QString, focused);

    QPointer<QWidget> opened = open(window);
    QVERIFY(opened);
    QWidget *start = control(opened, focused);
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(nameOf(QApplication::focusWidget()), focused);

    // A list dropped down closes first and leaves the window open.
    if (auto *list = qobject_cast<QComboBox *>(start)) {
        list->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(opened && opened->isVisible());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!opened);
    QVERIFY(m_window->isVisible());
}

void TestKeyboardReach::shiftF10OpensTheMenuOfARightClick_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("action");

    const QString copyTable = QStringLiteral("نسخ الجدول");
    QTest::newRow("planner's table") << "FormPlan" << "PlanTable" << copyTable;
    QTest::newRow("comparison's table") << "FormCompare" << "CompareTable" << copyTable;
    QTest::newRow("main window's step table") << "Form1" << "List3(0)" << copyTable;
    QTest::newRow("a planner field's edit menu") << "FormPlan" << "PlanYears" << QString();
    QTest::newRow("a main window field's edit menu") << "Form1" << "Text8" << QString();
    QTest::newRow("a main window figure's menu") << "Form1" << "Label2(1)" << QStringLiteral("كيف حُسب؟");
}

// Shift+F10 on the control with the focus opens the menu a right click on
// it opens, with the same entries.
void TestKeyboardReach::shiftF10OpensTheMenuOfARightClick()
{
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QFETCH(QString, action);

    QWidget *opened = open(window);
    QVERIFY(opened);
    QWidget *target = control(opened, focused);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(nameOf(QApplication::focusWidget()), focused);

    auto *scrolled = qobject_cast<QAbstractScrollArea *>(target);
    QWidget *clicked = scrolled ? scrolled->viewport() : target;
    const QPoint at = clicked->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, clicked->mapToGlobal(at));
    QApplication::sendEvent(clicked, &rightClick);
    QTRY_VERIFY(QApplication::activePopupWidget());
    const QStringList byMouse = menuShown();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!byMouse.isEmpty());
    if (!action.isEmpty())
        QVERIFY2(byMouse.contains(action), qPrintable(byMouse.join(u'|')));

    QCOMPARE(nameOf(QApplication::focusWidget()), focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(menuShown(), byMouse);
}

TARVELO_UI_TEST_MAIN(TestKeyboardReach)
#include "tst_ui_keyboard_reach.moc"
