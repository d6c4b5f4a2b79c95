// Typing into the fields of the calculator panels: the key filter, what a
// click on a field does, and the typing limit.

#include "form1_driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

namespace {

// Types each character as a key press carrying that character, as the
// keyboard delivers it (also characters without a Latin key).
void type(QWidget *field, const QString &characters)
{
    for (const QChar c : characters) {
        const char latin = c.toLatin1();
        const Qt::Key key = latin ? QTest::asciiToKey(latin) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
    }
}

} // namespace

class TestMainWindowInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyFilterOfTheField_data();
    void keyFilterOfTheField();
    void shortcutAndEnterKeys_data();
    void shortcutAndEnterKeys();
    void clickOnTheField_data();
    void clickOnTheField();
    void keyAfterSelectAllReplacesTheText();
    void typingStopsAtFifteenCharacters_data();
    void typingStopsAtFifteenCharacters();
    void longTextWrittenByTheProgramIsKeptWhole();

private:
    // The field, on screen: its panel chosen and slid into place (for the
    // workers' fields with the workers' category chosen); null if it cannot
    // be brought up.
    ui::Field *field(const QString &name) const;
    std::unique_ptr<Form1> m_window;
};

void TestMainWindowInput::init()
{
    m_window = drive::openMainWindow(drive::in1448());
}

void TestMainWindowInput::cleanup()
{
    m_window.reset();
}

ui::Field *TestMainWindowInput::field(const QString &name) const
{
    Form1 *w = m_window.get();
    auto *found = control<ui::Field>(w, name);
    if (!found)
        return nullptr;
    const auto *workersBox = control<QWidget>(w, QStringLiteral("Picture2"));
    if (workersBox && workersBox->isAncestorOf(found)
        && !drive::clickRow(control<ui::ListBox>(w, QStringLiteral("Combo1")), QStringLiteral("عمـال")))
        return nullptr;
    for (int index = 0; index < 8; ++index) {
        const ui::Frame *panel = drive::panel(w, index);
        if (!panel)
            return nullptr;
        if (!panel->isAncestorOf(found))
            continue;
        drive::click(control<QWidget>(w, QStringLiteral("Option1(%1)").arg(index)));
        const double place = (5000 - panel->widthTwips()) / 2;
        if (!QTest::qWaitFor([panel, place] { return panel->left() == place; }))
            return nullptr;
    }
    return found->isVisible() ? found : nullptr;
}

void TestMainWindowInput::keyFilterOfTheField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("letter refused by a decimal field") << QStringLiteral("Text8") << QStringLiteral("a")
                                                       << QStringLiteral("12");
    QTest::newRow("comma refused by a decimal field") << QStringLiteral("Text8") << QStringLiteral(",")
                                                      << QStringLiteral("12");
    QTest::newRow("full stop refused by a whole-number field") << QStringLiteral("Text05") << QStringLiteral(".")
                                                               << QStringLiteral("12");
    QTest::newRow("full stop taken by a decimal field") << QStringLiteral("TextHsab(1)") << QStringLiteral(".")
                                                        << QStringLiteral("12.");
    QTest::newRow("the form of the number is not checked") << QStringLiteral("Text8") << QStringLiteral(".5.0")
                                                           << QStringLiteral("12.5.0");
    QTest::newRow("Arabic-Indic digit refused: codes compared exactly")
        << QStringLiteral("Text05") << QStringLiteral("٣") << QStringLiteral("12");
    QTest::newRow("backspace always passes") << QStringLiteral("Text05") << QStringLiteral("\b")
                                             << QStringLiteral("1");
}

void TestMainWindowInput::keyFilterOfTheField()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    ui::Field *target = field(name);
    QVERIFY(target);
    target->setValue(QStringLiteral("12"));
    type(target, typed);
    QCOMPARE(target->value(), expected);
}

void TestMainWindowInput::shortcutAndEnterKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("returnPressed");

    // The keyboard delivers Ctrl+V as the control character 22 and Enter as
    // a carriage return: characters outside the filter's set.
    const QString ctrlV(QChar(0x16));
    const QString enter(QChar(u'\r'));
    QTest::newRow("paste refused by a filtered field")
        << QStringLiteral("Text8") << int(Qt::Key_V) << ctrlV << true << QStringLiteral("12") << 0;
    QTest::newRow("paste works in a field without a filter")
        << QStringLiteral("Text6") << int(Qt::Key_V) << ctrlV << true << QStringLiteral("12999") << 0;
    QTest::newRow("Enter refused by a filtered field")
        << QStringLiteral("TextHsab(1)") << int(Qt::Key_Return) << enter << false << QStringLiteral("12") << 0;
    QTest::newRow("Enter reaches a field without a filter")
        << QStringLiteral("Text6") << int(Qt::Key_Return) << enter << false << QStringLiteral("12") << 1;
}

void TestMainWindowInput::shortcutAndEnterKeys()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, control);
    QFETCH(QString, expected);
    QFETCH(int, returnPressed);

    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    ui::Field *target = field(name);
    QVERIFY(target);
    target->setValue(QStringLiteral("12"));
    QSignalSpy returns(target, &QLineEdit::returnPressed);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text,
                        control ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(target->value(), expected);
    QCOMPARE(returns.count(), returnPressed);
}

void TestMainWindowInput::clickOnTheField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("selectedAfter");

    QTest::newRow("percentage field is cleared") << QStringLiteral("Text9") << QString() << QString();
    QTest::newRow("end-of-service leave days are cleared") << QStringLiteral("Text4") << QString() << QString();
    QTest::newRow("additions field is selected whole")
        << QStringLiteral("TextHsab(1)") << QStringLiteral("2500") << QStringLiteral("2500");
    QTest::newRow("read-only result is selected whole")
        << QStringLiteral("Text7") << QStringLiteral("2500") << QStringLiteral("2500");
    QTest::newRow("field without a click behaviour keeps text and caret")
        << QStringLiteral("Text6") << QStringLiteral("2500") << QString();
}

void TestMainWindowInput::clickOnTheField()
{
    QFETCH(QString, name);
    QFETCH(QString, textAfter);
    QFETCH(QString, selectedAfter);

    ui::Field *target = field(name);
    QVERIFY(target);
    target->setValue(QStringLiteral("2500"));
    QSignalSpy changes(target, &ui::Field::changed);
    drive::click(target);
    QCOMPARE(target->value(), textAfter);
    QCOMPARE(target->selectedText(), selectedAfter);
    // Clearing is a change the field's handler hears about.
    QCOMPARE(changes.count(), textAfter.isEmpty() ? 1 : 0);
}

void TestMainWindowInput::keyAfterSelectAllReplacesTheText()
{
    ui::Field *additions = field(QStringLiteral("TextHsab(1)"));
    QVERIFY(additions);
    additions->setValue(QStringLiteral("2500"));
    drive::click(additions);
    QTest::keyClicks(additions, QStringLiteral("7"));
    QCOMPARE(additions->value(), QStringLiteral("7"));
}

void TestMainWindowInput::typingStopsAtFifteenCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAllFirst");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("twenty digits into an empty field")
        << QStringLiteral("Text05") << QString() << false << QStringLiteral("12345678901234567890")
        << QStringLiteral("123456789012345");
    QTest::newRow("decimal text counts the full stop")
        << QStringLiteral("TextHsab(1)") << QStringLiteral("1234567890.") << false << QStringLiteral("123456")
        << QStringLiteral("1234567890.1234");
    QTest::newRow("a full field with all selected takes the replacing key")
        << QStringLiteral("TextHsab(1)") << QStringLiteral("123456789012345") << true << QStringLiteral("7")
        << QStringLiteral("7");
}

void TestMainWindowInput::typingStopsAtFifteenCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(bool, selectAllFirst);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    ui::Field *target = field(name);
    QVERIFY(target);
    target->setValue(start);
    if (selectAllFirst)
        drive::click(target);
    QTest::keyClicks(target, typed);
    QCOMPARE(target->value(), expected);
}

void TestMainWindowInput::longTextWrittenByTheProgramIsKeptWhole()
{
    ui::Field *additions = field(QStringLiteral("TextHsab(1)"));
    QVERIFY(additions);
    const QString written = QStringLiteral("12345678901234567.5");
    additions->setValue(written);
    QCOMPARE(additions->value(), written);

    // The user cannot make it longer, but can shorten it.
    QTest::keyClicks(additions, QStringLiteral("9"));
    QCOMPARE(additions->value(), written);
    QTest::keyClick(additions, Qt::Key_Backspace);
    QCOMPARE(additions->value(), written.chopped(1));
}

TARVELO_UI_TEST_MAIN(TestMainWindowInput)
#include "tst_ui_input.moc"
