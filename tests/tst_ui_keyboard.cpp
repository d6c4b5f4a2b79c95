// The windows driven by the keyboard alone: every key goes to the control
// that has the focus, as the user's keyboard sends it, and no handler is
// called directly.

#include "form1_driver.h"

#include "ui/controls/messages.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form4.h"
#include "ui/dialogs/form5.h"
#include "ui/further_scales/form3.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>

#include <algorithm>

namespace {

struct Shown {
    messages::Kind kind;
    QString text;
};

QString focusName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("<no focus>");
}

// The visible top-level window of this class, if any.
} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabReadsTheMainWindowInOrder();
    void tabSkipsWhatIsNotOnScreen();
    void tabReachesTheLawListWhereItOffersAChoice();
    void tabComesIntoThePanelButtonsAtTheChosenOne();
    void arrowKeysChooseAsAClickDoes_data();
    void arrowKeysChooseAsAClickDoes();
    void scaleAndCalculatorByKeyboard();
    void enterAndSpacePressPicturesAndLinks();
    void furtherScalesWindowByKeyboard_data();
    void furtherScalesWindowByKeyboard();
    void escapeClosesTheDialogs_data();
    void escapeClosesTheDialogs();
    void ctrlCCopiesTheFocusedFigure_data();
    void ctrlCCopiesTheFocusedFigure();
    void ctrlCInATypedFieldCopiesTheSelection();

private:
    Form1 *window() const { return m_window.get(); }
    template <typename T = QWidget>
    T *find(const QString &name) const { return control<T>(m_window.get(), name); }

    // Sends a key to the control with the focus, as the keyboard sends it.
    [[nodiscard]] static bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Tab until the named control has the focus; false when a round
    // of the window does not reach it.
    [[nodiscard]] static bool tabTo(const QString &name);
    // The controls Tab visits from the focus on, until it comes back.
    static QStringList tabRound();

    std::unique_ptr<Form1> m_window;
    QList<Shown> m_shown;
};

void TestKeyboard::init()
{
    m_shown.clear();
    messages::setResponder([this](messages::Kind kind, const QString &text) {
        m_shown.append({kind, text});
        return kind == messages::Kind::Question ? messages::Answer::No : messages::Answer::Ok;
    });
    m_window = drive::openMainWindow(drive::in1448());
    QVERIFY(activate(window()));
    const ui::Frame *percentage = drive::panel(window(), 3);
    QVERIFY(percentage);
    QTRY_COMPARE(percentage->left(), 692.5);
}

void TestKeyboard::cleanup()
{
    QList<QPointer<QWidget>> closed;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != window() && top->isVisible() && top->testAttribute(Qt::WA_DeleteOnClose)) {
            closed << top;
            top->close();
        }
    m_window.reset();
    forgetAllButTheEdition(); // an edition or law a test chose
    // Windows closed above are deleted later, from the event loop.
    QTRY_VERIFY(std::all_of(closed.begin(), closed.end(), [](const QPointer<QWidget> &top) { return top.isNull(); }));
    messages::setResponder({});
}

bool TestKeyboard::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return false;
    // Ctrl with a letter comes with the letter's control character, as the
    // X keyboard sends it (Ctrl+C: U+0003).
    if (modifiers == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        QTest::sendKeyEvent(QTest::Click, focused, key, QString(QChar(key - Qt::Key_A + 1)), modifiers);
    else
        QTest::keyClick(focused, key, modifiers);
    return true;
}

bool TestKeyboard::tabTo(const QString &name)
{
    for (int i = 0; i < 100 && focusName() != name; ++i)
        if (!press(Qt::Key_Tab))
            return false;
    return focusName() == name;
}

QStringList TestKeyboard::tabRound()
{
    const QString start = focusName();
    QStringList visited;
    for (int i = 0; i < 100; ++i) {
        if (!press(Qt::Key_Tab))
            break;
        visited << focusName();
        if (visited.last() == start)
            break;
    }
    return visited;
}

// From start-up on, the focus is on the scale groups, and Tab reads the
// window right to left and top to bottom: the scale panel (with the edition
// list under its step table), the panel buttons (of which the chosen one),
// the details, the panel on screen and the special allowances picture, then
// round again. Shift+Tab goes back.
void TestKeyboard::tabReadsTheMainWindowInOrder()
{
    QCOMPARE(focusName(), QStringLiteral("Combo3"));
    const QStringList expected{
        "Combo1",    "Combo2",    "List3(0)",  "List3(1)",  "List3(2)",  "Check1",    "ComboEdition",
        "Image3",    "Image5",    "Image6",    "ImagePlan", "Image4",    "Image7",    "Command4",  "Label30",   "Image8",
        "Label31",   "Option1(3)",
        "Label2(0)", "Label2(1)", "Label2(2)", "Label2(3)", "Label2(4)", "Label2(5)", "Label2(8)", "Label2(7)",
        "Label2(19)", "Label2(18)", "Combo12", "Text8",     "Text7",     "Text9",     "Text15",    "Text11(0)",
        "Text11(1)", "Combo11",   "Text12",    "Text16",    "Image2(1)", "Combo3",
    };
    QCOMPARE(tabRound(), expected);

    QVERIFY(press(Qt::Key_Tab, Qt::ShiftModifier));
    QCOMPARE(focusName(), QStringLiteral("Image2(1)"));
    QVERIFY(press(Qt::Key_Tab, Qt::ShiftModifier));
    QCOMPARE(focusName(), QStringLiteral("Text16"));
}

// The retirement law's list offers a choice on today's tables only (under
// the scales of 1426 it is disabled, and passed over above): Tab then
// reaches it after the edition list, and the arrow keys choose a law.
void TestKeyboard::tabReachesTheLawListWhereItOffersAChoice()
{
    find<ui::DropList>(QStringLiteral("ComboEdition"))->selectRow(1);
    QVERIFY(tabTo(QStringLiteral("ComboEdition")));
    QVERIFY(press(Qt::Key_Tab));
    QCOMPARE(focusName(), QStringLiteral("ComboRegime"));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(find<ui::DropList>(QStringLiteral("ComboRegime"))->currentIndex(), 1);
    QCOMPARE(find<ui::Label>(QStringLiteral("Label2(8)"))->caption(), QStringLiteral("300"));
    QVERIFY(press(Qt::Key_Tab));
    QCOMPARE(focusName(), QStringLiteral("Image3"));
}

// Controls the window does not show are passed over: the hidden panels,
// everything under the scale panel in the compact view, and the panel under
// the opened special allowances.
void TestKeyboard::tabSkipsWhatIsNotOnScreen()
{
    // Another panel, chosen with the arrow keys in the column of panel
    // buttons: its controls take the place of the percentage panel's.
    QVERIFY(tabTo(QStringLiteral("Option1(3)")));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(focusName(), QStringLiteral("Option1(5)"));
    QVERIFY(find<QPushButton>(QStringLiteral("Option1(5)"))->isChecked());
    const ui::Frame *overtime = drive::panel(window(), 5);
    QVERIFY(overtime);
    QTRY_COMPARE(overtime->left(), 1052.5);
    QVERIFY(tabTo(QStringLiteral("Combo12")));
    QCOMPARE(tabRound().mid(0, 13),
             (QStringList{"Combo8(0)", "Text2(0)", "Text2(1)", "Label34", "Combo8(1)", "Text2(2)", "Text2(3)",
                          "Label35", "Label3(19)", "Label3(21)", "Label3(16)", "Command3", "Image2(1)"}));

    // The compact view: only the scale panel is left.
    QVERIFY(tabTo(QStringLiteral("Command4")));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(find<QPushButton>(QStringLiteral("Command4"))->text(), QStringLiteral("<<"));
    QCOMPARE(tabRound().mid(0, 4), (QStringList{"Label30", "Image8", "Label31", "Combo3"}));
    QVERIFY(tabTo(QStringLiteral("Command4")));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(find<QPushButton>(QStringLiteral("Command4"))->text(), QStringLiteral(">>"));

    // The special allowances cover the panel; their text is read instead.
    QVERIFY(tabTo(QStringLiteral("Image2(1)")));
    QVERIFY(press(Qt::Key_Return));
    QTRY_COMPARE(find<ui::Frame>(QStringLiteral("Frame9"))->left(), 0.0);
    QCOMPARE(focusName(), QStringLiteral("Image2(0)"));
    QVERIFY(tabTo(QStringLiteral("Combo12")));
    QCOMPARE(tabRound().mid(0, 3), (QStringList{"Image2(0)", "Text1", "Combo3"}));
}

// Tab comes into the column of panel buttons at the chosen one, also when
// another one had the focus last and the choice took no focus, as when a
// screen reader presses a button.
void TestKeyboard::tabComesIntoThePanelButtonsAtTheChosenOne()
{
    QVERIFY(tabTo(QStringLiteral("Option1(3)")));
    QVERIFY(tabTo(QStringLiteral("Label31")));
    window()->Option1[5]->click();
    QVERIFY(window()->Option1[5]->isChecked());
    QVERIFY(press(Qt::Key_Tab));
    QCOMPARE(focusName(), QStringLiteral("Option1(5)"));
    QCOMPARE(tabRound().filter(QStringLiteral("Option1")), QStringList{QStringLiteral("Option1(5)")});
}

void TestKeyboard::arrowKeysChooseAsAClickDoes_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("shown");

    // The detail that the chain below the list fills: the first category of
    // the teachers, the basic salary of grade 5, the step number.
    QTest::newRow("scale group") << "Combo3" << 1 << QStringLiteral("تعليم") << "Combo1"
                                 << QStringLiteral("سلم الوظائف التعليمية(المعلمين)");
    QTest::newRow("grade") << "Combo2" << 4 << QStringLiteral("المرتبة الخامسة") << "Label2(1)"
                           << QStringLiteral("3670");
    QTest::newRow("step") << "List3(0)" << 3 << QStringLiteral("04") << "Label2(0)" << QStringLiteral("4");
}

void TestKeyboard::arrowKeysChooseAsAClickDoes()
{
    QFETCH(QString, list);
    QFETCH(int, downs);
    QFETCH(QString, chosen);
    QFETCH(QString, detail);
    QFETCH(QString, shown);

    QVERIFY(tabTo(list));
    for (int i = 0; i < downs; ++i)
        QVERIFY(press(Qt::Key_Down));
    QCOMPARE(drive::chosenText(find<QListWidget>(list)), chosen);
    if (auto *below = qobject_cast<QListWidget *>(find(detail)))
        QCOMPARE(drive::chosenText(below), shown);
    else
        QCOMPARE(find<ui::Label>(detail)->caption(), shown);
    QCOMPARE(focusName(), list);
}

// Grade 5, step 2 and 25% of the first step on the percentage panel, by
// keyboard only: basic 3900, net 3900 x 0.91 + 400 = 3949 plus 15% of the
// basic 585 = 4534, and 25% of 3670 = 917.5 on top.
void TestKeyboard::scaleAndCalculatorByKeyboard()
{
    QVERIFY(tabTo(QStringLiteral("Combo2")));
    for (int i = 0; i < 4; ++i)
        QVERIFY(press(Qt::Key_Down));
    QVERIFY(tabTo(QStringLiteral("List3(0)")));
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(tabTo(QStringLiteral("Text8")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
    QCOMPARE(find<ui::Field>(QStringLiteral("Text8"))->value(), QStringLiteral("25"));
    QVERIFY(press(Qt::Key_Tab));
    QCOMPARE(focusName(), QStringLiteral("Text7"));
    QCOMPARE(find<ui::Field>(QStringLiteral("Text7"))->value(), QStringLiteral("917.5"));
    QVERIFY(tabTo(QStringLiteral("Text16")));
    QCOMPARE(find<ui::Field>(QStringLiteral("Text16"))->value(), QStringLiteral("5451.5"));
}

// Enter, Return and Space press a picture or a link with the focus; a
// focused one shows its mark.
void TestKeyboard::enterAndSpacePressPicturesAndLinks()
{
    // Space on the print picture asks the print question (answered No).
    QVERIFY(tabTo(QStringLiteral("Image5")));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].kind, messages::Kind::Question);

    // Enter on the special allowances slides them in, Enter again (on the
    // close picture, which took the focus) closes them.
    QVERIFY(tabTo(QStringLiteral("Image2(1)")));
    QVERIFY(press(Qt::Key_Enter, Qt::KeypadModifier));
    QTRY_COMPARE(find<ui::Frame>(QStringLiteral("Frame9"))->left(), 0.0);
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(find<ui::Frame>(QStringLiteral("Frame9"))->left(), -5800.0);
    QCOMPARE(focusName(), QStringLiteral("Image2(1)"));

    // Return on the incentives link opens the incentives window.
    QVERIFY(tabTo(QStringLiteral("Label31")));
    QVERIFY(press(Qt::Key_Return));
    QVERIFY(openWindow<Form4>());
}

void TestKeyboard::furtherScalesWindowByKeyboard_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("body");

    QTest::newRow("the more link") << "Label30" << 0;
    QTest::newRow("the health scale picture") << "Image8" << Form3::HealthScalePosition;
}

// The further-scales window opens from the keyboard on its body list, runs
// its cascade and calculator by keyboard, refuses Escape in a typed field
// and closes on Escape elsewhere, bringing the main window back.
void TestKeyboard::furtherScalesWindowByKeyboard()
{
    QFETCH(QString, opener);
    QFETCH(int, body);

    QVERIFY(tabTo(opener));
    QVERIFY(press(Qt::Key_Return));
    QPointer<Form3> form3 = openWindow<Form3>();
    QVERIFY(form3);
    QVERIFY(!window()->isVisible());
    QVERIFY(activate(form3));
    QCOMPARE(focusName(), QStringLiteral("listR1"));
    QCOMPARE(form3->listR1->currentRow(), body);

    // Tab reads the columns right to left: lists, details and steps, the
    // calculator, then the back picture.
    QCOMPARE(tabRound(), (QStringList{"listR2",      "listR3",      "Label2(0)",    "Label2(1)",    "Label2(2)",
                                      "Label2(15)",  "Label2(3)",   "Label2(4)",    "Label2(7)",    "Label2(14)",
                                      "Label2(23)",  "Label2(19)",  "listR4",       "TextHsab(0)",  "Label2(20)",
                                      "TextHsab(11)", "TextHsab(1)", "TextHsab(8)", "TextHsab(2)",  "TextHsab(7)",
                                      "TextHsab(5)", "TextHsab(3)", "TextHsab(9)",  "TextHsab(4)",  "TextHsab(10)",
                                      "TextHsab(6)", "Image3",      "listR1"}));

    // The Saudi Post's employees, grade 37, step 2: 2195 + 135. 10% of the
    // first salary 2195 is added.
    while (form3->listR1->currentRow() > 1)
        QVERIFY(press(Qt::Key_Up));
    if (form3->listR1->currentRow() < 1)
        QVERIFY(press(Qt::Key_Down));
    QCOMPARE(form3->listR3->currentItem()->text(), QStringLiteral("37"));
    QVERIFY(tabTo(QStringLiteral("listR4")));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(form3->Label2[0]->caption(), QStringLiteral("2"));
    QCOMPARE(form3->Label2[1]->caption(), QStringLiteral("2330"));
    QVERIFY(tabTo(QStringLiteral("TextHsab(1)")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
    QCOMPARE(form3->TextHsab[8]->value(), QStringLiteral("219.5"));

    QVERIFY(press(Qt::Key_Escape));
    QVERIFY(form3 && form3->isVisible());
    QCOMPARE(form3->TextHsab[1]->value(), QStringLiteral("10"));

    QVERIFY(tabTo(QStringLiteral("Image3")));
    QVERIFY(press(Qt::Key_Escape));
    QTRY_VERIFY(!form3);
    QVERIFY(window()->isVisible());
}

void TestKeyboard::escapeClosesTheDialogs_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("mainHidden");
    QTest::addColumn<QStringList>("tabs");

    // Tab reads each right to left and top to bottom; of the options of the
    // target level, only the chosen one (the arrow keys move among them).
    QTest::newRow("about") << "Image4" << Qt::Key_Return << "Form2" << true
                           << QStringList{"Image1", "Label11", "Image5", "Image7", "Image2", "Image4", "Label8",
                                          "Image3"};
    QTest::newRow("incentives") << "Label31" << Qt::Key_Space << "Form4" << false
                                << QStringList{"tab_Image1(0)", "tab_Image1(1)", "Image3"};
    QTest::newRow("teacher's target level") << "Command2" << Qt::Key_Space << "Form5" << false
                                            << QStringList{"Option1(1)", "Command1", "Command2"};
}

void TestKeyboard::escapeClosesTheDialogs()
{
    QFETCH(QString, opener);
    QFETCH(Qt::Key, key);
    QFETCH(QString, dialog);
    QFETCH(bool, mainHidden);
    QFETCH(QStringList, tabs);

    if (opener == QStringLiteral("Command2")) {
        // The second level of the teachers enables the button.
        QVERIFY(tabTo(QStringLiteral("Combo3")));
        QVERIFY(press(Qt::Key_Down));
        QVERIFY(tabTo(QStringLiteral("Combo2")));
        QVERIFY(press(Qt::Key_Down));
    }
    const QString grade = drive::chosenText(find<QListWidget>(QStringLiteral("Combo2")));
    QVERIFY(tabTo(opener));
    QVERIFY(press(key));

    QPointer<QWidget> opened;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == dialog && top->isVisible())
            opened = top;
    QVERIFY(opened);
    QCOMPARE(!window()->isVisible(), mainHidden);
    QVERIFY(activate(opened));
    QCOMPARE(focusName(), tabs.first());
    QCOMPARE(tabRound(), tabs.mid(1) << tabs.first());

    QVERIFY(press(Qt::Key_Escape));
    QTRY_VERIFY(!opened || !opened->isVisible());
    QVERIFY(window()->isVisible());
    QCOMPARE(drive::chosenText(find<QListWidget>(QStringLiteral("Combo2"))), grade);
    QVERIFY(m_shown.isEmpty());
}

void TestKeyboard::ctrlCCopiesTheFocusedFigure_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("copied");

    QTest::newRow("a figure of the details") << -1 << "Label2(1)" << QStringLiteral("1725");
    QTest::newRow("a figure copied on a click") << 4 << "Label24" << QStringLiteral("5175");
    QTest::newRow("a read-only field of the additions") << 6 << "TextHsab(11)" << QStringLiteral("1983.75");
}

// Ctrl+C on a figure with the focus copies it as the mouse does, with the
// same confirmation.
void TestKeyboard::ctrlCCopiesTheFocusedFigure()
{
    QFETCH(int, panel);
    QFETCH(QString, figure);
    QFETCH(QString, copied);

    if (panel >= 0) {
        drive::click(find(QStringLiteral("Option1(%1)").arg(panel)));
        const ui::Frame *chosen = drive::panel(window(), panel);
        QVERIFY(chosen);
        QTRY_COMPARE(chosen->left(), (5000 - chosen->widthTwips()) / 2);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(tabTo(figure));
    QVERIFY(press(Qt::Key_C, Qt::ControlModifier));

    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].kind, messages::Kind::Information);
    QCOMPARE(m_shown[0].text, QStringLiteral("تم نسخ\r\n") + copied);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// In a typed field, Ctrl+C copies the selection as the field's menu says,
// quietly: the figures' confirmation is for figures.
void TestKeyboard::ctrlCInATypedFieldCopiesTheSelection()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(tabTo(QStringLiteral("Text11(0)")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QVERIFY(press(Qt::Key_Home, Qt::ShiftModifier));
    QVERIFY(press(Qt::Key_C, Qt::ControlModifier));

    QCOMPARE(find<ui::Field>(QStringLiteral("Text11(0)"))->value(), QStringLiteral("12"));
    QVERIFY(m_shown.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
}

TARVELO_UI_TEST_MAIN(TestKeyboard)
#include "tst_ui_keyboard.moc"
