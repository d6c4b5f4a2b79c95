// What a screen reader finds in each window, walked through Qt's
// accessibility tree: no control the user can use or reach without a name,
// nothing shown that lies outside the window or under the scale panel of
// the compact view, and figures read with their headings ("الأساسي 3670"),
// names that follow the captions as they change.

#include "form1_driver.h"

#include "ui/dialogs/form2.h"
#include "ui/dialogs/form4.h"
#include "ui/dialogs/form5.h"
#include "ui/further_scales/form3.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include <functional>

using drive::clickRow;
using drive::clickRowAt;

namespace {

// The roles of controls a user works with.
bool interactive(QAccessible::Role role)
{
    // Static text and graphics fall to the default, so a figure or a plain picture is not held to
    // the naming rule unless it takes the focus.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

QString nameOf(QAccessibleInterface *element)
{
    // A name made of blanks alone counts as no name.
    return element->text(QAccessible::Name).trimmed();
}

QString describe(QAccessibleInterface *element)
{
    // Some accessible elements, such as the rows of a list, have no QObject behind them, so the
    // pointer is tested before the object name is read.
    const QObject *object = element->object();
    return QStringLiteral("%1 (role %2)")
        .arg(object && !object->objectName().isEmpty() ? object->objectName() : QStringLiteral("<unnamed object>"))
        .arg(int(element->role()));
}

// Every element below the window that is shown, and is of an interactive
// role or takes the focus, and has no name.
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    // The lambda calls itself through the std::function it is stored in, which a plain auto lambda
    // could not do by name.
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *element) {
        for (int i = 0; i < element->childCount(); ++i) {
            QAccessibleInterface *child = element->child(i);
            if (!child)
                continue;
            const QAccessible::State state = child->state();
            // A hidden element is skipped with everything below it. Panels that are not showing
            // therefore go unchecked, and the data rows have to bring them up.
            if (state.invisible)
                continue;
            // Focusable elements count whatever their role, since the keyboard can land on them
            // and the reader would then have nothing to say.
            if ((interactive(child->role()) || state.focusable) && nameOf(child).isEmpty())
                unnamed << describe(child);
            // Children are visited even when their parent is unnamed, so one run lists each
            // missing name instead of stopping at the first.
            walk(child);
        }
    };
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    // A window without an accessibility tree returns an entry rather than an empty list, which
    // would read as a pass.
    if (!root)
        return {QStringLiteral("<no accessible window>")};
    walk(root);
    return unnamed;
}

// Every element below the window a screen reader is told is showing, as it
// walks the tree: below one that is not showing it goes no further.
QList<QAccessibleInterface *> shownElements(QWidget *window)
{
    QList<QAccessibleInterface *> shown;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *element) {
        for (int i = 0; i < element->childCount(); ++i) {
            QAccessibleInterface *child = element->child(i);
            if (!child || child->state().invisible)
                continue;
            shown << child;
            walk(child);
        }
    };
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window))
        walk(root);
    return shown;
}

// Whether the element is the panel's or one of its parts' (a list's row,
// which has no object of its own, is its list's).
bool within(QAccessibleInterface *element, const QWidget *panel)
{
    for (; element && !element->object(); element = element->parent()) {
    }
    for (const QObject *object = element ? element->object() : nullptr; object; object = object->parent())
        if (object == panel)
            return true;
    return false;
}

// The name as the reader gets it, not trimmed. A missing control gives a text such as "<no
// Label31>", so the failed comparison says which one was not found.
QString spoken(QWidget *window, const QString &name)
{
    QObject *object = window->findChild<QObject *>(name);
    QAccessibleInterface *element = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return element ? element->text(QAccessible::Name) : QStringLiteral("<no %1>").arg(name);
}

// NoRole stands for a control that is missing or has no accessible element; no row expects it, so
// such a case fails.
QAccessible::Role roleOf(QWidget *window, const QString &name)
{
    QObject *object = window->findChild<QObject *>(name);
    QAccessibleInterface *element = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return element ? element->role() : QAccessible::NoRole;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each data row and destroys the window that row handed over, so that two windows
    // with the same control names do not pile up.
    void cleanup();

    void noControlWithoutAName_data();
    void noControlWithoutAName();
    void nothingShownLiesOutOfSight_data();
    void nothingShownLiesOutOfSight();
    void figuresReadTheirHeadingsAndValue_data();
    void figuresReadTheirHeadingsAndValue();
    void namesFollowTheCaptions();
    void controlsAreReadByRoleAndName_data();
    void controlsAreReadByRoleAndName();
    void picturesAndLinksCanBePressed();

private:
    // Held as a plain QWidget because the rows put different forms here. A test that fails before
    // the handover still frees its window through the local pointer.
    std::unique_ptr<QWidget> m_window;
};

void TestAccessibility::initTestCase()
{
    // Qt leaves accessibility inactive until assistive technology asks for it, so the tests switch
    // it on themselves.
    QAccessible::setActive(true);
}

void TestAccessibility::cleanup()
{
    m_window.reset();
}

void TestAccessibility::noControlWithoutAName_data()
{
    // The row name doubles as the value of the column: the test picks the form by how the text
    // starts and the panel by how it ends.
    QTest::addColumn<QString>("window");
    // The main window also on another panel and in another scale group, so
    // that the controls of the other panels and variants are shown as well.
    for (const char *window : {"Form1", "Form1 overtime", "Form1 workers' end of service", "Form1 teachers",
                               "Form2", "Form3", "Form4", "Form5"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestAccessibility::noControlWithoutAName()
{
    QFETCH(QString, window);

    // Four rows start with Form1. The plain one matches none of the endings below and keeps the
    // panel the window opens with.
    if (window.startsWith(QStringLiteral("Form1"))) {
        auto main = drive::openMainWindow(drive::in1448());
        QListWidget *groups = control<ui::ListBox>(main.get(), QStringLiteral("Combo3"));
        if (window.endsWith(QStringLiteral("overtime")))
            drive::click(main->Option1[5]);
        if (window.endsWith(QStringLiteral("workers' end of service"))) {
            QVERIFY(clickRow(groups, QStringLiteral("عام")));
            QVERIFY(clickRowAt(control<ui::ListBox>(main.get(), QStringLiteral("Combo1")), 2));
            // The teachers' row presses the same option button, but after choosing another scale
            // group, so the two rows bring up different variants.
            drive::click(main->Option1[4]);
        }
        if (window.endsWith(QStringLiteral("teachers"))) {
            QVERIFY(clickRow(groups, QStringLiteral("تعليم")));
            drive::click(main->Option1[4]);
        }
        // The window changes owner here and main becomes empty, so the code below reaches it
        // through m_window.
        m_window = std::move(main);
    } else if (window == QStringLiteral("Form2")) {
        m_window = std::make_unique<Form2>();
    } else if (window == QStringLiteral("Form3")) {
        // The rate is passed twice, as the text to show and as the factor: "15%" and 0.15 have to
        // agree.
        m_window = std::make_unique<Form3>(QStringLiteral("15%"), 0.15);
    } else if (window == QStringLiteral("Form4")) {
        m_window = std::make_unique<Form4>();
    } else {
        m_window = std::make_unique<Form5>(1);
    }
    // The unique pointer owns the window. If closing also deleted it, the pointer would delete it
    // a second time.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    // The walk skips invisible elements, so the window must really be on screen, or the test would
    // pass with little or nothing checked.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The chosen panel is read once it has slid into the window.
    if (auto *main = qobject_cast<Form1 *>(m_window.get()))
        QTRY_VERIFY(!main->Timer1->isActive());

    // Comparing with an empty list, rather than testing for emptiness, keeps the descriptions of
    // the unnamed controls as part of the compared value.
    QCOMPARE(unnamedControls(m_window.get()), QStringList());
}

void TestAccessibility::nothingShownLiesOutOfSight_data()
{
    QTest::addColumn<drive::Showing>("showing");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");

    // The allowances' text and their picture in use; the details and the
    // panel buttons, which the compact view's scale panel covers.
    using S = drive::Showing;
    QTest::newRow("special allowances closed")
        << S::Closed << QStringList{"Image2(1)", "Frame5", "Option1(3)"} << QStringList{"Text1", "Image2(0)"};
    QTest::newRow("special allowances opened")
        << S::Opened << QStringList{"Text1", "Image2(0)", "Frame5"} << QStringList{"Image2(1)"};
    QTest::newRow("compact view")
        << S::Compact << QStringList{"Combo3"} << QStringList{"Text1", "Image2(1)", "Frame5", "Option1(3)", "Frame16"};
    QTest::newRow("compact view, special allowances opened")
        << S::CompactOpened << QStringList{"Text1"} << QStringList{"Image2(0)", "Frame5", "Option1(3)"};
}

// A screen reader meets no control that lies wholly outside the window, as
// the closed allowances' text or the close picture beyond the compact
// window's edge, nor in the compact view one that lies wholly under the
// scale panel.
void TestAccessibility::nothingShownLiesOutOfSight()
{
    QFETCH(drive::Showing, showing);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);

    auto main = drive::openMainWindow(drive::in1448());
    QTRY_VERIFY(!main->Timer1->isActive());
    QVERIFY(drive::showAs(main.get(), showing));
    const QWidget *scale = control(main.get(), QStringLiteral("Combo3"))->parentWidget();
    QVERIFY(scale && scale->parentWidget() == main.get());
    const QRect window(main->mapToGlobal(QPoint(0, 0)), main->size());
    const QRect scaleArea(scale->mapToGlobal(QPoint(0, 0)), scale->size());

    QStringList outside, underScale, met;
    for (QAccessibleInterface *element : shownElements(main.get())) {
        const QRect area = element->rect();
        const QString what = describe(element);
        if (element->object())
            met << element->object()->objectName();
        if (!area.intersects(window))
            outside << what;
        if (showing == drive::Showing::Compact && !within(element, scale) && scaleArea.contains(area))
            underScale << what;
    }
    QCOMPARE(outside, QStringList());
    QCOMPARE(underScale, QStringList());
    for (const QString &name : shown)
        QVERIFY2(met.contains(name), qPrintable(name));
    for (const QString &name : notShown)
        QVERIFY2(!met.contains(name), qPrintable(name));
    m_window = std::move(main);
}

void TestAccessibility::figuresReadTheirHeadingsAndValue_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("read");

    // Grade 5, step 1 of the main window; the health scale's consultant
    // physician of the further-scales window.
    QTest::newRow("details") << "Form1" << "Label2(1)" << QStringLiteral("الأساسي 3670");
    // The amount is 9% of the basic 3670, which is 330.3. The minus sign is read between the
    // heading and the value.
    QTest::newRow("the retirement deduction") << "Form1" << "Label2(8)" << QStringLiteral("التقاعد - 330.3");
    // Three parts in reading order: the rate, the title and the amount, which is 3670 × 0.15 =
    // 550.5.
    QTest::newRow("cost of living under the frame's title")
        << "Form1" << "Label2(19)" << QStringLiteral("15% غلاء معيشة 550.5");
    QTest::newRow("per diem: row and column") << "Form1" << "Label3(0)" << QStringLiteral("بدل انتداب داخلي 150");
    QTest::newRow("overtime reward of the holidays")
        << "Form1" << "Label35" << QStringLiteral("المكافأة أيام الخميس والجمعة والأعياد 0");
    QTest::newRow("further scales: details") << "Form3" << "Label2(1)" << QStringLiteral("الأساسي 13000");
    // A figure in a table with two levels of headings: both are read before the value, and a zero
    // is still spoken.
    QTest::newRow("further scales: a per diem's transport")
        << "Form3" << "Label2(4)" << QStringLiteral("انتداب داخلي نقل 0");
}

void TestAccessibility::figuresReadTheirHeadingsAndValue()
{
    QFETCH(QString, window);
    QFETCH(QString, figure);
    QFETCH(QString, read);

    if (window == QStringLiteral("Form1")) {
        auto main = drive::openMainWindow(drive::in1448());
        auto *grades = control<ui::ListBox>(main.get(), QStringLiteral("Combo2"));
        // Choosing this grade is what gives the basic figure of 3670 that the expected texts are
        // built on.
        QVERIFY(clickRow(grades, QStringLiteral("المرتبة الخامسة")));
        m_window = std::move(main);
    } else {
        auto form3 = std::make_unique<Form3>(QStringLiteral("15%"), 0.15);
        // Set before the window is handed to the unique pointer of the fixture, which alone
        // decides when it is deleted. The window is not shown in this branch.
        form3->setAttribute(Qt::WA_DeleteOnClose, false);
        form3->selectHealthScale();
        m_window = std::move(form3);
    }
    QCOMPARE(spoken(m_window.get(), figure), read);
    // Figures cannot be edited, so they are read as plain text and not as input fields.
    QCOMPARE(roleOf(m_window.get(), figure), QAccessible::StaticText);

    // Every figure of the window: its value last, after at least one heading.
    QStringList withoutHeading;
    for (auto *label : m_window->findChildren<ui::Label *>()) {
        if (!label->isFigure())
            continue;
        // The lookup goes by object name and returns the first match, so the figures need distinct
        // names for this loop to check each of them.
        const QString name = spoken(m_window.get(), label->objectName());
        // The name must end with the value and be longer than the value plus one separating space.
        // For "3670" a name of up to 5 characters fails, while "الأساسي 3670" has 12 and passes.
        // Spaces are collapsed before comparing.
        if (!name.endsWith(label->caption().simplified()) || name.size() <= label->caption().simplified().size() + 1)
            withoutHeading << label->objectName() + QStringLiteral(": ") + name;
    }
    QCOMPARE(withoutHeading, QStringList());
}

// Headings that change with the scale group or the rate change the names
// they give: a figure's and a field's.
void TestAccessibility::namesFollowTheCaptions()
{
    auto main = drive::openMainWindow(drive::in1448());
    auto *groups = control<ui::ListBox>(main.get(), QStringLiteral("Combo3"));
    QVERIFY(clickRow(groups, QStringLiteral("السلم الصحي القديم")));
    // The trailing space in the expected text makes sure the heading ends there and something
    // follows it, rather than a longer word.
    QVERIFY(spoken(main.get(), QStringLiteral("Label2(2)")).startsWith(QStringLiteral("بدل ساعات ")));

    QVERIFY(drive::chooseEntry(control<ui::DropList>(main.get(), QStringLiteral("Combo12")), QStringLiteral("5%")));
    // The figure was read with "15%" before the choice. That text does not start with "5%", so a
    // name that failed to follow the new rate cannot pass.
    QVERIFY(spoken(main.get(), QStringLiteral("Label2(19)")).startsWith(QStringLiteral("5% غلاء معيشة ")));
    // A field is compared whole: its name is the heading alone, without the number typed in it.
    QCOMPARE(spoken(main.get(), QStringLiteral("TextHsab(11)")), QStringLiteral("الصافي + 5%"));
    m_window = std::move(main);
}

void TestAccessibility::controlsAreReadByRoleAndName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    // Pictures by their tooltip, read without the stretching of its letters;
    // drop-down lists and fields by the heading beside them, not by the
    // value they show.
    const auto row = [](const char *window, const char *control, QAccessible::Role role, const QString &name) {
        // The window and the control together make the row name, because names such as Image7
        // occur in more than one window.
        QTest::addRow("%s %s", window, control) << QString::fromLatin1(window) << QString::fromLatin1(control)
                                                << role << name;
    };
    row("Form1", "Image5", QAccessible::Button, QStringLiteral("طباعة"));
    row("Form1", "Image7", QAccessible::Button, QStringLiteral("آخر إصدار من البرنامج"));
    row("Form1", "Label31", QAccessible::Link, QStringLiteral("الحوافز المقررة"));
    // Combo3 is a list that stays open and is read as one, despite its name; Combo4 and the others
    // below it are true drop-down lists.
    row("Form1", "Combo3", QAccessible::List, QStringLiteral("السلالم"));
    row("Form1", "Combo4", QAccessible::ComboBox, QStringLiteral("عدد الأيام"));
    row("Form1", "Combo12", QAccessible::ComboBox, QStringLiteral("نسبة بدل الغلاء"));
    row("Form1", "Combo5", QAccessible::ComboBox, QStringLiteral("سنوات الخدمة"));
    row("Form1", "Text4", QAccessible::EditableText, QStringLiteral("حدد رصيد الإجازات بالأيام"));
    // The percent sign belongs to the heading, so it is part of the name and does not come from
    // the value.
    row("Form1", "TextHsab(3)", QAccessible::EditableText, QStringLiteral("حسم نسبة من أول مربوط %"));
    row("Form2", "Image3", QAccessible::Button, QStringLiteral("رجوع"));
    row("Form2", "Label8", QAccessible::Link, QStringLiteral("اضغط هنا للحصول على آخر إصدار من البرنامج"));
    row("Form3", "listR4", QAccessible::List, QStringLiteral("الدرجات"));
    // A graphic may go without a name: its role is not among those interactive() accepts, so the
    // walk does not report it either.
    row("Form3", "Picture1", QAccessible::Graphic, QString());
    // The picture acts as a page tab but is read as a button, named after the page it opens.
    row("Form4", "tab_Image1(1)", QAccessible::Button, QStringLiteral("صفحة2"));
}

void TestAccessibility::controlsAreReadByRoleAndName()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    // The windows are built but not shown, since names and roles are read straight from the
    // controls.
    if (window == QStringLiteral("Form1"))
        m_window = std::make_unique<Form1>(drive::in1448());
    else if (window == QStringLiteral("Form2"))
        m_window = std::make_unique<Form2>();
    else if (window == QStringLiteral("Form3"))
        m_window = std::make_unique<Form3>(QStringLiteral("15%"), 0.15);
    else
        m_window = std::make_unique<Form4>();
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);

    // The role comes first: for a misspelt control it fails with NoRole before the names are
    // compared.
    QCOMPARE(roleOf(m_window.get(), control), role);
    QCOMPARE(spoken(m_window.get(), control), name);
}

// A screen reader presses a picture button or a link as a click does.
void TestAccessibility::picturesAndLinksCanBePressed()
{
    auto main = drive::openMainWindow(drive::in1448());
    auto *opener = control<ui::Picture>(main.get(), QStringLiteral("Image2(1)"));
    auto *allowances = control<ui::Frame>(main.get(), QStringLiteral("Frame9"));
    QVERIFY(opener && allowances);
    QAccessibleInterface *open = QAccessible::queryAccessibleInterface(opener);
    // An element that offers no actions returns no action interface, so this is checked before the
    // interface is used.
    QVERIFY(open && open->actionInterface());
    QVERIFY(open->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press goes through the accessibility interface with no mouse event, the way assistive
    // software triggers a control.
    open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The panel slides in, so its left edge is polled until it reaches 0, the position where it is
    // fully open.
    QTRY_COMPARE(allowances->left(), 0.0);

    auto *incentives = control<ui::Label>(main.get(), QStringLiteral("Label31"));
    QVERIFY(incentives);
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(incentives);
    QVERIFY(link && link->actionInterface());
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The link opens a separate window that the test holds no pointer to, so it is searched for by
    // type among the top-level windows.
    bool incentivesOpen = false;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *form4 = qobject_cast<Form4 *>(top); form4 && form4->isVisible()) {
            incentivesOpen = true;
            // Closed inside the loop, before the check below can end the test, so that the window
            // does not stay open for what runs next.
            form4->close();
        }
    QVERIFY(incentivesOpen);
    // Handed over so that cleanup() destroys the main window, as it does after the other tests.
    m_window = std::move(main);
}

TARVELO_UI_TEST_MAIN(TestAccessibility)
#include "tst_ui_accessibility.moc"
