// Typing and pasting into the fields of the calculator panels: the key
// filter and the note that says why it refused, numbers as Saudi users
// write them by every route text arrives, the editing keys of the field's
// menu, what a click on a field does, and the typing limit.

#include "form1_driver.h"
#include "messages_seen.h"

#include "core/numbers/numbers.h"
#include "ui/controls/sound.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// Types each character as a key press carrying that character, as the
// keyboard delivers it (also characters without a Latin key).
void type(QWidget *field, const QString &characters)
{
    // The text goes in one UTF-16 unit at a time, so a character beyond 16 bits would arrive as
    // two half characters. Rows that need a text delivered in one piece use bringIn() with
    // Route::Key instead.
    for (const QChar c : characters) {
        // toLatin1() gives 0 for a character outside Latin-1, such as "٣", and the key is then
        // Key_unknown. The character itself still travels as the event's text, so a filter that
        // looks at the text sees it either way. A "\b" is 8 in Latin-1 and becomes the Backspace
        // key.
        const char latin = c.toLatin1();
        const Qt::Key key = latin ? QTest::asciiToKey(latin) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
    }
}

// The routes by which a text arrives in a field.
enum class Route { Key, CtrlV, ShiftInsert, MenuPaste, MiddleClick, Drop, InputMethod };

// The labels name the rows of the data functions that run over the routes. A route missing here is
// left out of textArrivingByEveryRoute() without any failure.
const std::pair<Route, const char *> Routes[] = {
    {Route::Key, "one key event"},
    {Route::CtrlV, "Ctrl+V"},
    {Route::ShiftInsert, "Shift+Insert"},
    {Route::MenuPaste, "the menu's Paste"},
    {Route::MiddleClick, "middle click"},
    {Route::Drop, "drop"},
    {Route::InputMethod, "input method"},
};

// Brings `text` into the field by `route`; false if this system has no
// such route (a middle click where there is no selection clipboard).
bool bringIn(QLineEdit *field, Route route, const QString &text)
{
    // True means that the text was delivered to the field, not that the field took it; the caller
    // compares the text afterwards. The clipboard routes overwrite the system clipboard and leave
    // `text` on it.
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (route) {
    case Route::Key:
        // The whole text rides in a single key event, unlike type(), which splits it. That is how
        // ".." can be judged as one arrival, and how a digit made of two UTF-16 units stays in one
        // piece.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
        return true;
    case Route::CtrlV:
        clipboard->setText(text);
        // A Latin keyboard sends Ctrl and a letter as the letter's place in the alphabet: V is the
        // 22nd letter, hence 0x16. A filter that judges keys by their text meets this control
        // character and not a "V".
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
        return true;
    case Route::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        return true;
    case Route::MenuPaste: {
        clipboard->setText(text);
        // The Keyboard reason asks for the menu as the menu key does, with no mouse button
        // involved. The event wants both the position inside the field and the same point on the
        // screen.
        QContextMenuEvent ask(QContextMenuEvent::Keyboard, field->rect().center(),
                              field->mapToGlobal(field->rect().center()));
        QCoreApplication::sendEvent(field, &ask);
        // The menu is looked up as the open popup, so this depends on the field's handler
        // returning while the menu is still up. A handler that ran the menu to its end would hold
        // up sendEvent() and leave nothing to find here.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        QAction *paste = nullptr;
        // Qt may add a tab and the shortcut to the action's text, as in "&Paste" followed by
        // "Ctrl+V", so only the beginning is compared. Going through QLineEdit::tr() keeps the
        // match right when a translation of Qt's own texts is loaded.
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                paste = action;
        if (!paste)
            return false;
        paste->trigger();
        // trigger() runs the action without closing the menu. Left open, the menu would stay the
        // active popup and take the input meant for the field.
        menu->close();
        return true;
    }
    case Route::MiddleClick:
        // The selection clipboard that a middle click pastes from belongs to X11-like systems.
        // Elsewhere the route is reported as absent, and the tests skip the row.
        if (!clipboard->supportsSelection())
            return false;
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, field->rect().center());
        return true;
    case Route::Drop: {
        // Both events below only point to this object. It may live on the stack because
        // sendEvent() returns after the event has been handled.
        QMimeData dragged;
        dragged.setText(text);
        // The enter event comes first because a widget decides there whether it takes the drag; a
        // drop without it would not be what a real drag delivers.
        QDragEnterEvent enter(field->rect().center(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(QPointF(field->rect().center()), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
        return true;
    }
    case Route::InputMethod: {
        // The event carries a commit string and no text under composition, so the field gets the
        // finished text at once. No key event is involved, so a filter that sits only in the key
        // handler would miss this route.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(field, &commit);
        return true;
    }
    }
    // Reached only by a number that is no Route, which is possible because the data rows carry
    // routes as int and the tests cast them back.
    return false;
}

// The keyboard layouts a Ctrl key arrives from: a Latin one sends Ctrl+A
// with its control character (U+0001), the Arabic one with the letter of
// its key (Ctrl+A with "ش").
enum class Layout { Latin, Arabic };

// The letters of the Arabic layout on the keys of the editing keys.
QString arabicLetterOn(char latin)
{
    // Only the letters that press() is given with Ctrl in these tests are listed. Any other gives
    // an empty string, which press() reports as a failure, so a new Ctrl key in the test data
    // needs its line here.
    switch (latin) {
    case 'A': return QStringLiteral("ش");
    case 'C': return QStringLiteral("ؤ");
    case 'V': return QStringLiteral("ر");
    case 'X': return QStringLiteral("ء");
    case 'Y': return QStringLiteral("غ");
    case 'Z': return QStringLiteral("ئ");
    }
    return {};
}

// Presses one key as the keyboard of `layout` sends it: "Ctrl+A",
// "Backspace", or a character typed.
void press(QWidget *field, const QString &key, Layout layout = Layout::Latin)
{
    if (key.startsWith(QLatin1String("Ctrl+"))) {
        // The letter must be a capital, because the control character and the key are both counted
        // from 'A': "Ctrl+Z" gives 26 as its Latin text and 'z' for the key.
        const char letter = key.back().toLatin1();
        const QString text = layout == Layout::Latin ? QString(QChar(letter - 'A' + 1)) : arabicLetterOn(letter);
        // This ends press() alone. The loop that called it goes on with its next key, with the
        // failure already recorded.
        QVERIFY(!text.isEmpty());
        // The key code is that of the Latin letter in both layouts and only the text differs. A
        // field that told the editing keys by their text would pass the Latin rows and fail the
        // Arabic ones.
        QTest::sendKeyEvent(QTest::Click, field, QTest::asciiToKey(char(letter - 'A' + 'a')), text,
                            Qt::ControlModifier);
    } else if (key == QLatin1String("Backspace")) {
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        type(field, key);
    }
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows of the
// slot it is named after. Every row gets a newly opened window and a beep count of 0, so rows
// cannot disturb each other through the fields. The system clipboard is not reset between rows, so
// a test that reads it has to set it first. The usual course is to bring a field up with field()
// or editOf(), send input with type(), press() or bringIn(), and then compare text, beeps and
// note.
class TestMainWindowInput : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row and not just once per test function, and cleanup() runs after each
    // in the same way.
    void init();
    void cleanup();

    void keyFilterOfTheField_data();
    void keyFilterOfTheField();
    void refusalSaysWhy_data();
    void refusalSaysWhy();
    void noteGoesAwayByItself();
    void editingKeysDoWhatTheMenuSays_data();
    void editingKeysDoWhatTheMenuSays();
    void textArrivingByEveryRoute_data();
    void textArrivingByEveryRoute();
    void emptyClipboardChangesNothing_data();
    void emptyClipboardChangesNothing();
    void figuresReadNormalisedNumbers();
    void leaveAmountFollowsItsBasicSalary();
    void rateBoxShowsTheRateInUse();
    void shortcutAndEnterKeys_data();
    void shortcutAndEnterKeys();
    void clickOnTheField_data();
    void clickOnTheField();
    void keyAfterSelectAllReplacesTheText();
    void typingStopsAtFifteenCharacters_data();
    void typingStopsAtFifteenCharacters();
    void longTextWrittenByTheProgramIsKeptWhole();
    void typedNumberIsTheNumberCounted_data();
    void typedNumberIsTheNumberCounted();
    void absenceDaysAreWholeDaysOfAMonth_data();
    void absenceDaysAreWholeDaysOfAMonth();
    void eachFieldTakesWhatItsFigureComputesExactly_data();
    void eachFieldTakesWhatItsFigureComputesExactly();
    void theLargestInputsGiveExactFigures();

private:
    // The field, on screen: its panel chosen and slid into place (for the
    // workers' fields with the workers' category chosen); null if it cannot
    // be brought up.
    ui::Field *field(const QString &name) const;
    // A field on screen, or the edit box of an editable list on screen.
    QLineEdit *editOf(const QString &name) const;
    // The passing note the window shows, if it shows one.
    const QLabel *shownNote() const;
    // Owned here and replaced for each row. Pointers from field(), editOf() and shownNote() lead
    // into this window and are dead after cleanup().
    std::unique_ptr<Form1> m_window;
    // Counts the beeps since init(), those of a test's own preparation included. A test that
    // expects 0 or 1 must therefore prepare its field without causing a refusal.
    int m_beeps = 0;
};

void TestMainWindowInput::init()
{
    m_beeps = 0;
    // Set before the window is opened, so a beep made while opening it is counted too. The lambda
    // holds a pointer to this object, which is why cleanup() takes the listener away again.
    sound::setListener([this] { ++m_beeps; });
    m_window = drive::openMainWindow(drive::in1448());
}

void TestMainWindowInput::cleanup()
{
    // The window goes first, while the listener is still in place, so a beep made on closing still
    // finds it. The empty listener then lets go of the pointer to this object.
    m_window.reset();
    sound::setListener({});
}

const QLabel *TestMainWindowInput::shownNote() const
{
    // A note that exists but is hidden counts as no note, so callers need not know whether the
    // window keeps the label for its next use.
    const auto *note = m_window->findChild<QLabel *>(QStringLiteral("PassingNote"));
    return note && note->isVisible() ? note : nullptr;
}

ui::Field *TestMainWindowInput::field(const QString &name) const
{
    // Works by clicking as a user would: first the workers' row if the field needs it, then the
    // option of the panel that holds the field, then a wait until the panel has stopped moving.
    // Each call clicks again, also when the field is already on screen.
    Form1 *w = m_window.get();
    auto *found = control<ui::Field>(w, name);
    if (!found)
        return nullptr;
    // Picture2 holds the fields that show only for the workers. The row in Combo1 is therefore
    // chosen before the panel; without it the visibility check at the end would return null for
    // them.
    const auto *workersBox = control<QWidget>(w, QStringLiteral("Picture2"));
    if (workersBox && workersBox->isAncestorOf(found)
        && !drive::clickRow(control<ui::ListBox>(w, QStringLiteral("Combo1")), QStringLiteral("عمـال")))
        return nullptr;
    // The panels and their options share one index: the panel at index 3 is brought up by
    // Option1(3). The loop runs on after a match, so a missing panel at any of the eight indexes
    // gives null.
    for (int index = 0; index < 8; ++index) {
        const ui::Frame *panel = drive::panel(w, index);
        if (!panel)
            return nullptr;
        if (!panel->isAncestorOf(found))
            continue;
        drive::click(control<QWidget>(w, QStringLiteral("Option1(%1)").arg(index)));
        // The resting place of a panel centred in a width of 5000: one 4000 wide stops at 500.
        // Waiting for exactly this value keeps a click from landing on a panel that is still
        // sliding.
        const double place = (5000 - panel->widthTwips()) / 2;
        // qWaitFor() handles events while it waits, which the sliding needs in order to advance,
        // and gives up after its time limit instead of hanging.
        if (!QTest::qWaitFor([panel, place] { return panel->left() == place; }))
            return nullptr;
    }
    // A field that lies on none of the panels reaches this line without any click and is returned
    // if it is visible as it stands.
    return found->isVisible() ? found : nullptr;
}

QLineEdit *TestMainWindowInput::editOf(const QString &name) const
{
    // The name is tried as a list first. Since the panel is brought up by way of Text12, a list on
    // any other panel would stay hidden and give null here.
    if (auto *list = m_window->findChild<ui::DropList *>(name)) {
        // The list's panel comes up with the field beside it.
        if (!field(QStringLiteral("Text12")))
            return nullptr;
        return list->isVisible() ? list->lineEdit() : nullptr;
    }
    return field(name);
}

void TestMainWindowInput::keyFilterOfTheField_data()
{
    // Every row starts from a field holding "12" and types at its end. The expected text is what
    // value() returns, the number as the program reads it, which can differ from what the field
    // shows.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("letter refused by a decimal field") << QStringLiteral("Text8") << QStringLiteral("a")
                                                       << QStringLiteral("12");
    // The comma does go in: refusalSaysWhy() sees "12," as the text of the same field. The value
    // leaves it out until digits follow.
    QTest::newRow("a comma ending a decimal field counts for nothing yet")
        << QStringLiteral("Text8") << QStringLiteral(",") << QStringLiteral("12");
    QTest::newRow("a comma before two digits is the decimal mark")
        << QStringLiteral("Text8") << QStringLiteral(",50") << QStringLiteral("12.50");
    QTest::newRow("a comma before one digit is the decimal mark")
        << QStringLiteral("TextHsab(5)") << QStringLiteral(",5") << QStringLiteral("12.5");
    QTest::newRow("a comma before three digits separates thousands")
        << QStringLiteral("Text8") << QStringLiteral(",500") << QStringLiteral("12500");
    QTest::newRow("a fourth digit after a comma refused")
        << QStringLiteral("Text8") << QStringLiteral(",5000") << QStringLiteral("12500");
    // "12" followed by ",50" gives 1250 and not 12.50, because a whole-number field drops the
    // comma as it is typed and the digits simply join.
    QTest::newRow("a comma typed into a whole-number field is passed over")
        << QStringLiteral("Text10") << QStringLiteral(",50") << QStringLiteral("1250");
    QTest::newRow("full stop refused by a whole-number field") << QStringLiteral("Text10") << QStringLiteral(".")
                                                               << QStringLiteral("12");
    // A final full stop stays in the value, unlike a final comma, which value() leaves out.
    QTest::newRow("full stop taken by a decimal field") << QStringLiteral("TextHsab(5)") << QStringLiteral(".")
                                                        << QStringLiteral("12.");
    // The keys run "12.", "12.5", then a refused full stop, then "12.50". One refused key does not
    // stop those after it.
    QTest::newRow("a second full stop refused") << QStringLiteral("Text8") << QStringLiteral(".5.0")
                                                << QStringLiteral("12.50");
    QTest::newRow("two full stops in a row refused") << QStringLiteral("Text8") << QStringLiteral("..5")
                                                     << QStringLiteral("12.5");
    QTest::newRow("Arabic-Indic digit typed as its Latin one")
        << QStringLiteral("Text10") << QStringLiteral("٣") << QStringLiteral("123");
    QTest::newRow("Persian digit typed as its Latin one")
        << QStringLiteral("Text10") << QStringLiteral("۷") << QStringLiteral("127");
    QTest::newRow("Arabic decimal separator typed as a full stop")
        << QStringLiteral("Text8") << QStringLiteral("٫") << QStringLiteral("12.");
    QTest::newRow("Arabic decimal separator refused by a whole-number field")
        << QStringLiteral("Text10") << QStringLiteral("٫") << QStringLiteral("12");
    QTest::newRow("leave panel's basic salary refuses a letter")
        << QStringLiteral("Text6") << QStringLiteral("x") << QStringLiteral("12");
    // type() turns this character into the Backspace key, which removes the 2 of "12".
    QTest::newRow("backspace always passes") << QStringLiteral("Text10") << QStringLiteral("\b")
                                             << QStringLiteral("1");
}

void TestMainWindowInput::keyFilterOfTheField()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    ui::Field *target = field(name);
    QVERIFY(target);
    // The rows rely on the caret standing at the end after this, so that the typed characters
    // follow the "12".
    target->setValue(QStringLiteral("12"));
    type(target, typed);
    QCOMPARE(target->value(), expected);
}

// A refused key or paste beeps, changes nothing and leaves a note under the
// field, at its right edge, saying what the field takes; a thousands
// separator typed is passed over without a word, as a pasted one is.
void TestMainWindowInput::refusalSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("beeps");
    QTest::addColumn<QString>("note"); // empty: none

    // Routes are carried as int, which a test column takes as it is, and cast back to Route in the
    // test.
    const int key = int(Route::Key), paste = int(Route::CtrlV);
    const QString wholes = QStringLiteral("أرقام فقط");
    const QString decimals = QStringLiteral("أرقام وفاصلة عشرية");
    const QString fifteen = QStringLiteral("15 خانة على الأكثر");
    // Stays null. A null and an empty QString compare equal, so it matches the empty text that the
    // test puts in place of a missing note.
    const QString none;
    // The expected texts include the "12" that the field starts with: "12,500" pasted behind it
    // loses its comma and gives 1212500. A refused text leaves "12". A comma typed alone into a
    // decimal field stays on show as "12,", whereas one inside a pasted number is removed.
    const struct {
        const char *what, *name;
        int route;
        QString arriving, expected;
        bool beeps;
        QString note;
    } cases[] = {
        {"a letter typed into a whole-number field", "Text10", key, "a", "12", true, wholes},
        {"a letter typed into a decimal field", "Text8", key, "a", "12", true, decimals},
        {"a full stop typed into a whole-number field", "Text10", key, ".", "12", true, wholes},
        {"a digit typed goes in quietly", "Text8", key, "5", "125", false, none},
        {"a full stop typed into a decimal field goes in", "TextHsab(5)", key, ".", "12.", false, none},
        {"a comma typed into a decimal field goes in", "Text8", key, ",", "12,", false, none},
        {"two full stops in one key", "Text8", key, "..", "12", true, decimals},
        {"an Arabic comma typed is passed over", "Text10", key, "،", "12", false, none},
        {"an Arabic thousands separator typed is passed over", "TextHsab(5)", key, "٬", "12", false, none},
        {"a comma typed into the absence days is passed over", "Combo11", key, ",", "12", false, none},
        {"letters pasted", "Text10", paste, "abc", "12", true, wholes},
        {"a minus sign pasted", "Text8", paste, "-5", "12", true, decimals},
        {"a plus sign pasted", "Text10", paste, "+5", "12", true, wholes},
        {"riyals with their sign pasted", "TextHsab(5)", paste, "3,000 ر.س", "12", true, decimals},
        {"thirty digits pasted", "Text10", paste, "123456789012345678901234567890", "12", true, fifteen},
        {"sixteen characters pasted into the absence days", "Combo11", paste, "1234567890123456", "12", true,
         fifteen},
        {"thousands separators pasted go", "TextHsab(5)", paste, "12,500", "1212500", false, none},
        {"an Arabic comma pasted between thousands goes", "TextHsab(5)", paste, "٣،٠٠٠", "123000", false, none},
    };
    for (const auto &c : cases)
        QTest::newRow(c.what) << QString::fromLatin1(c.name) << c.route << c.arriving << c.expected << c.beeps
                              << c.note;
}

void TestMainWindowInput::refusalSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(int, route);
    QFETCH(QString, arriving);
    QFETCH(QString, expected);
    QFETCH(bool, beeps);
    QFETCH(QString, note);

    // Created before the input arrives, so its list covers the whole test. A refusal must be told
    // by the note and not by a message box that the user has to close.
    const MessagesSeen boxes;
    QLineEdit *target = editOf(name);
    QVERIFY(target);
    target->setText(QStringLiteral("12"));
    target->setFocus();
    QVERIFY(bringIn(target, Route(route), arriving));
    QCOMPARE(target->text(), expected);
    // One refusal makes one beep, however long the refused text is: thirty pasted digits beep
    // once.
    QCOMPARE(m_beeps, beeps ? 1 : 0);
    QVERIFY(boxes.shown.isEmpty());
    const QLabel *shown = shownNote();
    QCOMPARE(shown ? shown->text() : QString(), note);
    if (!shown)
        return;
    // Under the field (over it at the window's foot), at its right edge.
    const QRect field(target->mapTo(m_window.get(), QPoint(0, 0)), target->size());
    // geometry() is relative to the note's parent, while the field's rectangle was mapped to the
    // window. The two can be compared because the note is placed in the window's own coordinates.
    const QRect at = shown->geometry();
    QVERIFY2(at.top() > field.bottom() || at.bottom() < field.top(), "the note covers its field");
    // The note must be close as well as clear of the field: fewer than 8 pixels between the facing
    // edges, below or above. With the field's bottom at 120, a note starting at 121 to 127 passes.
    QVERIFY(std::abs(at.top() - field.bottom()) < 8 || std::abs(at.bottom() - field.top()) < 8);
    QCOMPARE(at.right(), field.right());
}

// The note goes by itself: the user need not dismiss it.
void TestMainWindowInput::noteGoesAwayByItself()
{
    ui::Field *target = field(QStringLiteral("Text8"));
    QVERIFY(target);
    type(target, QStringLiteral("x"));
    QVERIFY(shownNote());
    // The time limit leaves ample room, since the wait ends as soon as the note is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!shownNote(), 10000);
    // The count is taken after the note has gone, so it also shows that its going makes no sound.
    QCOMPARE(m_beeps, 1);
}

// Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z and Ctrl+Y do in a filtered field
// what its menu says they do, without a beep, on a Latin keyboard layout as
// on the Arabic one; undo only goes back to texts the field held, never to a
// pasted text before it was written the program's way.
void TestMainWindowInput::editingKeysDoWhatTheMenuSays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<int>("layout");

    // A text of letters that the filtered fields refuse. Found unchanged at the end, it shows that
    // the keys pressed did not write to the clipboard.
    const QString before = QStringLiteral("before");
    // In the row with "1,500" the text runs from 12 to 121500, back to 12 on undo and to 121500
    // again on redo. A field that pasted first and cleaned up afterwards would come back to
    // "121,500" on the way. The clipboard keeps its comma, because the field changes only its own
    // copy.
    const struct {
        const char *what, *name;
        QString start, clipboardBefore;
        QStringList keys;
        QString expected, clipboardAfter;
    } cases[] = {
        {"Ctrl+A then a digit replaces the text", "Text8", "777", before, {"Ctrl+A", "9"}, "9", before},
        {"Ctrl+A then a digit in a whole-number field", "Text10", "12", before, {"Ctrl+A", "7"}, "7", before},
        {"Ctrl+C copies what Ctrl+A selected, Ctrl+V brings it back", "Text8", "250", before,
         {"Ctrl+A", "Ctrl+C", "Backspace", "Ctrl+V"}, "250", "250"},
        {"Ctrl+X empties the field onto the clipboard", "Text10", "2500", before, {"Ctrl+A", "Ctrl+X"}, "", "2500"},
        {"Ctrl+Z takes back a typed digit", "TextHsab(5)", "777", before, {"5", "Ctrl+Z"}, "777", before},
        {"Ctrl+Y does it again", "TextHsab(5)", "777", before, {"5", "Ctrl+Z", "Ctrl+Y"}, "7775", before},
        {"Ctrl+Z restores the text a cut took", "Text8", "2500", before, {"Ctrl+A", "Ctrl+X", "Ctrl+Z"}, "2500",
         "2500"},
        {"Ctrl+Z after a paste brings back no thousands separator", "TextHsab(5)", "12", "1,500",
         {"Ctrl+V", "Ctrl+Z", "Ctrl+Y"}, "121500", "1,500"},
        {"Ctrl+Z after a refused paste keeps the text", "Text10", "12", "-5", {"Ctrl+V", "Ctrl+Z"}, "12", "-5"},
        {"the editable list takes them too", "Combo11", "12", before, {"Ctrl+A", "Ctrl+X"}, "", "12"},
    };
    const std::pair<Layout, const char *> layouts[] = {{Layout::Latin, "Latin layout"},
                                                       {Layout::Arabic, "Arabic layout"}};
    // Each case runs once per layout with the same expectations, which makes 20 rows. The layout's
    // name stands in the row's name, so a failure tells which keyboard it belongs to.
    for (const auto &[layout, layoutName] : layouts)
        for (const auto &c : cases)
            QTest::addRow("%s, %s", layoutName, c.what)
                << QString::fromLatin1(c.name) << c.start << c.clipboardBefore << c.keys << c.expected
                << c.clipboardAfter << int(layout);
}

void TestMainWindowInput::editingKeysDoWhatTheMenuSays()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, clipboardBefore);
    QFETCH(QStringList, keys);
    QFETCH(QString, expected);
    QFETCH(QString, clipboardAfter);
    QFETCH(int, layout);

    QLineEdit *target = editOf(name);
    QVERIFY(target);
    target->setText(start);
    target->setFocus();
    // Set after the field's start text and before the first key, so that a paste takes this row's
    // text and not one left by an earlier test.
    QGuiApplication::clipboard()->setText(clipboardBefore);
    // The "-5" on the clipboard marks the one row whose paste is refused. Another row with a
    // refused paste would need its beep added here.
    const int refusals = clipboardBefore == QStringLiteral("-5") ? 1 : 0;
    for (const QString &key : keys)
        press(target, key, Layout(layout));
    QCOMPARE(target->text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(m_beeps, refusals);
}

// Every route takes a number as Saudi users write it and refuses, whole and
// without a trace, a text the field's key filter does not take.
void TestMainWindowInput::textArrivingByEveryRoute_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("expected");

    // The mark is invisible in an editor, so it is built from its number where a reader can see
    // it. Such a mark can come along when a number is copied out of Arabic text.
    const QChar rlm(0x200F);
    // The fields start empty here, so an empty expected text means refused whole: "12a" must not
    // leave "12" behind. The two length cases sit on either side of the limit, with
    // "12345678.123456" being 8 digits, a full stop and 6 digits, 15 in all.
    const struct {
        const char *what;
        const char *name;
        QString arriving, expected;
    } cases[] = {
        {"Latin digits", "TextHsab(5)", QStringLiteral("2500"), QStringLiteral("2500")},
        {"Arabic-Indic digits", "Text9", QStringLiteral("١٠"), QStringLiteral("10")},
        {"Persian digits and the decimal separator", "TextHsab(5)", QStringLiteral("۱۲٫۵"), QStringLiteral("12.5")},
        {"thousands separators", "TextHsab(5)", QStringLiteral("12,500"), QStringLiteral("12500")},
        {"a right-to-left mark before the number", "Text9", rlm + QStringLiteral("10"), QStringLiteral("10")},
        {"a minus sign refused", "TextHsab(3)", QStringLiteral("-500"), QString()},
        {"letters refused", "Text8", QStringLiteral("12a"), QString()},
        {"a full stop refused by a whole-number field", "Text10", QStringLiteral("12.5"), QString()},
        {"a digit beyond 16 bits refused", "Text8", QStringLiteral("𝟡"), QString()},
        {"sixteen characters refused whole", "TextHsab(5)", QStringLiteral("1234567890123456"), QString()},
        {"fifteen characters taken", "TextHsab(5)", QStringLiteral("12345678.123456"),
         QStringLiteral("12345678.123456")},
        {"absence days in the editable list", "Combo11", QStringLiteral("١٢"), QStringLiteral("12")},
        {"sixteen characters refused by the editable list", "Combo11", QStringLiteral("1234567890123456"),
         QString()},
    };
    // Thirteen cases over seven routes give 91 rows. Every route must give the same result, so a
    // route that goes round the field's rule shows up by its name.
    for (const auto &[route, routeName] : Routes)
        for (const auto &c : cases)
            QTest::addRow("%s, %s", routeName, c.what)
                << int(route) << QString::fromLatin1(c.name) << c.arriving << c.expected;
}

void TestMainWindowInput::textArrivingByEveryRoute()
{
    QFETCH(int, route);
    QFETCH(QString, name);
    QFETCH(QString, arriving);
    QFETCH(QString, expected);

    QLineEdit *target = editOf(name);
    QVERIFY(target);
    // Emptied first, so the text compared below is exactly what the route brought in.
    target->setText(QString());
    target->setFocus();
    // Whether a route exists is known only once it is tried on the running system, so the row is
    // skipped here and not left out of the data.
    if (!bringIn(target, Route(route), arriving))
        QSKIP("This system has no such route");
    QCOMPARE(target->text(), expected);
}

void TestMainWindowInput::emptyClipboardChangesNothing_data()
{
    QTest::addColumn<int>("route");
    // These are the routes that read a clipboard; the other three bring their text with the event.
    // The inner loop only looks up the label of the route in Routes.
    for (Route route : {Route::CtrlV, Route::ShiftInsert, Route::MenuPaste, Route::MiddleClick})
        for (const auto &[each, routeName] : Routes)
            if (each == route)
                QTest::newRow(routeName) << int(route);
}

void TestMainWindowInput::emptyClipboardChangesNothing()
{
    QFETCH(int, route);

    QLineEdit *target = editOf(QStringLiteral("TextHsab(5)"));
    QVERIFY(target);
    target->setText(QStringLiteral("2500"));
    // The selection is what makes the test tell: pasting an empty text over a selection would
    // delete it, and the 2500 would be lost.
    target->selectAll();
    if (!bringIn(target, Route(route), QString()))
        QSKIP("This system has no such route");
    QCOMPARE(target->text(), QStringLiteral("2500"));
}

// A figure computes from what the field shows: a percentage pasted in
// Arabic-Indic digits gives what the same percentage typed in Latin digits
// gives.
void TestMainWindowInput::figuresReadNormalisedNumbers()
{
    // Each row names an input and the figure computed from it. The third pastes "٣٬٠٠٠" with its
    // Arabic thousands separator and must give the figure of a typed 3000.
    const struct {
        const char *input, *figure;
        QString pasted, typed;
    } cases[] = {
        {"Text9", "Text15", QStringLiteral("١٠"), QStringLiteral("10")},
        {"Text8", "Text7", QStringLiteral("٢٠"), QStringLiteral("20")},
        {"Text6", "Label36", QStringLiteral("٣٬٠٠٠"), QStringLiteral("3000")},
    };
    for (const auto &c : cases) {
        QLineEdit *input = editOf(QString::fromLatin1(c.input));
        QVERIFY2(input, c.input);
        // The leave compensation in Label36 needs a number of days beside the salary. Without
        // days, the check for a figure other than 0 at the end would have nothing to find.
        if (QString::fromLatin1(c.input) == QStringLiteral("Text6"))
            editOf(QStringLiteral("Text5"))->setText(QStringLiteral("30"));
        // A figure is shown either in a label or in a read-only field, so both are tried. Anything
        // else gives an empty text, which reads as 0 and fails the last check.
        const auto figure = [this, &c] {
            const QWidget *shown = control<QWidget>(m_window.get(), QString::fromLatin1(c.figure));
            if (const auto *label = qobject_cast<const QLabel *>(shown))
                return label->text();
            const auto *edit = qobject_cast<const QLineEdit *>(shown);
            return edit ? edit->text() : QString();
        };
        input->setText(QString());
        QVERIFY(bringIn(input, Route::CtrlV, c.pasted));
        // Kept before the input is emptied, because the figure is computed anew with every change
        // of its input.
        const QString fromPasted = figure();
        input->setText(QString());
        QTest::keyClicks(input, c.typed);
        // Makes sure the typed number arrived in full before the figures are compared; otherwise a
        // lost key would look like a wrong calculation.
        QCOMPARE(input->text(), c.typed);
        QCOMPARE(fromPasted, figure());
        // Two empty or two zero figures would also be equal. This makes sure there was something
        // to compare.
        QVERIFY2(num::read(fromPasted) != 0, c.figure);
    }
}

// The leave compensation never belongs to another salary than the one
// beside it: typing a basic salary computes the amount as the days would.
void TestMainWindowInput::leaveAmountFollowsItsBasicSalary()
{
    QLineEdit *basic = editOf(QStringLiteral("Text6"));
    QLineEdit *days = editOf(QStringLiteral("Text5"));
    QVERIFY(basic && days);
    const auto *amount = control<QLabel>(m_window.get(), QStringLiteral("Label36"));
    QVERIFY(amount);
    days->setText(QStringLiteral("30"));
    // The amount before any typing. The check that the typed salary changes it rules out an amount
    // that simply stayed as it was.
    const QString forTheStep = amount->text();

    // With everything selected, the first key replaces the salary already there; otherwise 9000
    // would be added behind it.
    basic->selectAll();
    QTest::keyClicks(basic, QStringLiteral("9000"));
    const QString typedIn = amount->text();
    QVERIFY(typedIn != forTheStep);
    // What a change of the days computes from the same salary.
    days->setText(QStringLiteral("3"));
    // The detour by way of 3 is needed because setting a text equal to the present one is no
    // change and would start no calculation. Going from 3 to 30 makes the days compute the amount.
    days->setText(QStringLiteral("30"));
    QCOMPARE(amount->text(), typedIn);
}

// Typing into the cost-of-living box chooses nothing; on Enter or on
// leaving the box, it shows the rate in use again, and the net toggle's
// tooltip names that rate.
void TestMainWindowInput::rateBoxShowsTheRateInUse()
{
    Form1 *w = m_window.get();
    auto *rates = control<ui::DropList>(w, QStringLiteral("Combo12"));
    auto *toggle = control<QWidget>(w, QStringLiteral("Check1"));
    auto *net = control<QLabel>(w, QStringLiteral("Label2(18)"));
    QVERIFY(rates && toggle && net);
    // Read from the selected row and not from the edit box, since the edit box is what the typing
    // below alters.
    const QString inUse = rates->itemText(rates->selectedRow());
    QCOMPARE(toggle->toolTip(), QStringLiteral("إضافة ") + inUse + QStringLiteral(" على الصافي"));
    const QString netBefore = net->text();

    rates->lineEdit()->selectAll();
    QTest::keyClicks(rates->lineEdit(), QStringLiteral("20%"));
    // Shows that the typing really reached the box. Without this, a box that ignored the keys
    // would pass the check after Enter as well.
    QCOMPARE(rates->currentText(), QStringLiteral("20%"));
    QTest::keyClick(rates->lineEdit(), Qt::Key_Return);
    QCOMPARE(rates->currentText(), inUse);
    // A 20% left on show for a moment must not have been counted: the net is what it was before
    // the typing.
    QCOMPARE(net->text(), netBefore);

    // Widgets get the keyboard focus only in an active window. Without this step the list might
    // never hold the focus, and moving it to Combo3 would not count as leaving the box.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    rates->setFocus();
    QTRY_VERIFY(rates->hasFocus());
    QTest::keyClicks(rates->lineEdit(), QStringLiteral("7"));
    control<QWidget>(w, QStringLiteral("Combo3"))->setFocus();
    // Waits for the text instead of reading it once, because the focus change may take effect a
    // little later.
    QTRY_COMPARE(rates->currentText(), inUse);

    // The counterpart to typing: choosing a row does change the rate, and the tooltip follows at
    // once.
    rates->selectText(QStringLiteral("5%"));
    QCOMPARE(toggle->toolTip(), QStringLiteral("إضافة 5% على الصافي"));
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
    // The 999 goes in behind the 12 that the field holds, which gives 12999.
    QTest::newRow("paste goes into a filtered field by its rule")
        << QStringLiteral("TextHsab(5)") << int(Qt::Key_V) << ctrlV << true << QStringLiteral("12999") << 0;
    QTest::newRow("Enter refused by a filtered field")
        << QStringLiteral("TextHsab(5)") << int(Qt::Key_Return) << enter << false << QStringLiteral("12") << 0;
    QTest::newRow("Enter refused by the leave panel's basic salary")
        << QStringLiteral("Text6") << int(Qt::Key_Return) << enter << false << QStringLiteral("12") << 0;
    QTest::newRow("Escape refused by a filtered field")
        << QStringLiteral("Text8") << int(Qt::Key_Escape) << QString(QChar(0x1B)) << false << QStringLiteral("12")
        << 0;
}

void TestMainWindowInput::shortcutAndEnterKeys()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, text);
    // Inside this method the column's name hides the control() helper that finds widgets by name,
    // so the field is fetched through field() instead.
    QFETCH(bool, control);
    QFETCH(QString, expected);
    QFETCH(int, returnPressed);

    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    ui::Field *target = field(name);
    QVERIFY(target);
    target->setValue(QStringLiteral("12"));
    // Expected to stay at 0 in all the rows. A refused Enter must not reach QLineEdit, which would
    // report it as returnPressed.
    QSignalSpy returns(target, &QLineEdit::returnPressed);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text,
                        control ? Qt::ControlModifier : Qt::NoModifier);
    // Ctrl+V is sent in full here and not through bringIn(), so the same test can send Enter and
    // Escape with the characters they carry.
    QCOMPARE(target->value(), expected);
    QCOMPARE(returns.count(), returnPressed);
    // Enter and Escape beep, as they always have, with nothing to say.
    QCOMPARE(m_beeps, control ? 0 : 1);
    QVERIFY(!shownNote());
}

void TestMainWindowInput::clickOnTheField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("selectedAfter");

    // An empty textAfter marks a field that a click clears, and the test takes from it how many
    // change signals to expect.
    QTest::newRow("percentage field is cleared") << QStringLiteral("Text9") << QString() << QString();
    QTest::newRow("end-of-service leave days are cleared") << QStringLiteral("Text4") << QString() << QString();
    QTest::newRow("additions field is selected whole")
        << QStringLiteral("TextHsab(5)") << QStringLiteral("2500") << QStringLiteral("2500");
    QTest::newRow("read-only result is selected whole")
        << QStringLiteral("Text7") << QStringLiteral("2500") << QStringLiteral("2500");
    // Nothing selected and the text kept: this row guards against a click behaviour being given to
    // all fields alike.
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
    // Created after the text is set, so it counts only the changes that the click makes.
    QSignalSpy changes(target, &ui::Field::changed);
    drive::click(target);
    QCOMPARE(target->value(), textAfter);
    QCOMPARE(target->selectedText(), selectedAfter);
    // Clearing is a change the field's handler hears about.
    QCOMPARE(changes.count(), textAfter.isEmpty() ? 1 : 0);
}

void TestMainWindowInput::keyAfterSelectAllReplacesTheText()
{
    ui::Field *additions = field(QStringLiteral("TextHsab(5)"));
    QVERIFY(additions);
    additions->setValue(QStringLiteral("2500"));
    drive::click(additions);
    // The click has selected the 2500, so the 7 stands alone; with the caret at the end instead,
    // the field would hold 25007.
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

    // Two characters for "0." and thirteen digits make fifteen; the five digits typed after them
    // are dropped.
    QTest::newRow("a long fraction stops at fifteen characters")
        << QStringLiteral("Text6") << QString() << false << QStringLiteral("0.123456789012345678")
        << QStringLiteral("0.1234567890123");
    // The start text has nine characters with its full stop, so six of the eight typed digits
    // still fit.
    QTest::newRow("decimal text counts the full stop")
        << QStringLiteral("TextHsab(5)") << QStringLiteral("12345678.") << false << QStringLiteral("12345678")
        << QStringLiteral("12345678.123456");
    // The limit must be judged by the text that would result. Fifteen characters with all of them
    // selected become one, so a check on the present length alone would refuse this key.
    QTest::newRow("a full field with all selected takes the replacing key")
        << QStringLiteral("TextHsab(5)") << QStringLiteral("123456789012345") << true << QStringLiteral("7")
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
    // The selection comes from the field's own click behaviour, so this step suits only a field
    // that a click selects whole, as it does TextHsab(5).
    if (selectAllFirst)
        drive::click(target);
    QTest::keyClicks(target, typed);
    QCOMPARE(target->value(), expected);
}

void TestMainWindowInput::longTextWrittenByTheProgramIsKeptWhole()
{
    ui::Field *additions = field(QStringLiteral("TextHsab(5)"));
    QVERIFY(additions);
    // Nineteen characters, four beyond what typing allows. The limit is for the user's input; a
    // result written by the program must not be cut short, as that would change the number.
    const QString written = QStringLiteral("12345678901234567.5");
    additions->setValue(written);
    QCOMPARE(additions->value(), written);

    // The user cannot make it longer, but can shorten it.
    QTest::keyClicks(additions, QStringLiteral("9"));
    QCOMPARE(additions->value(), written);
    // The text is still eighteen characters long after this, above the limit. Backspace must work
    // there all the same, or the user could not bring the text back within it.
    QTest::keyClick(additions, Qt::Key_Backspace);
    QCOMPARE(additions->value(), written.chopped(1));
}

// What a decimal field shows is what the panel counts: a comma before one
// or two final digits is the decimal mark, one before three separates
// thousands, a second full stop is refused with the field's note, and the
// field left shows the number as the program writes it. 12.5% of the first
// step of grade 1, 1725, is 215.625.
void TestMainWindowInput::typedNumberIsTheNumberCounted_data()
{
    // `shown` is the text while the field is being edited and `left` is the text after it has lost
    // the focus. `value` is the figure in Text7, which must be the same at both moments.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("left"); // shown once the field is left

    QTest::newRow("decimal comma before two digits") << "12,50" << "12,50" << "215.625" << 0 << "12.50";
    QTest::newRow("decimal comma before one digit") << "1,5" << "1,5" << "25.875" << 0 << "1.5";
    QTest::newRow("Arabic comma before one digit") << "12،5" << "12،5" << "215.625" << 0 << "12.5";
    // The meaning of the comma changes while the digits arrive: "1,0" and "1,00" read as 1, and
    // the third zero turns the number into 1000. 1000% of 1725 is 17250.
    QTest::newRow("thousands comma before three digits") << "1,000" << "1,000" << "17250" << 0 << "1000";
    QTest::newRow("a fourth digit after a comma refused") << "1,5000" << "1,500" << "25875" << 1 << "1500";
    // The refused full stop is left out and the 3 after it is kept, which makes 1.23, and 1.23% of
    // 1725 is 21.2175.
    QTest::newRow("a second full stop refused") << "1.2.3" << "1.23" << "21.2175" << 1 << "1.23";
    QTest::newRow("two full stops in a row refused") << "1..5" << "1.5" << "25.875" << 1 << "1.5";
    QTest::newRow("a final full stop goes when left") << "5." << "5." << "86.25" << 0 << "5";
    // A mark with no digits behind it adds nothing: 5% of 1725 is 86.25 with the comma and without
    // it.
    QTest::newRow("a final comma goes when left") << "5," << "5," << "86.25" << 0 << "5";
}

void TestMainWindowInput::typedNumberIsTheNumberCounted()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    QFETCH(int, beeps);
    QFETCH(QString, left);

    ui::Field *percent = field(QStringLiteral("Text8"));
    ui::Field *figure = field(QStringLiteral("Text7"));
    QVERIFY(percent && figure);
    percent->setValue(QString());
    percent->setFocus();
    type(percent, typed);
    QCOMPARE(percent->text(), shown);
    QCOMPARE(figure->value(), value);
    QCOMPARE(m_beeps, beeps);
    if (beeps)
        QCOMPARE(shownNote() ? shownNote()->text() : QString(), QStringLiteral("أرقام وفاصلة عشرية"));

    // The event is sent straight to the field, so the test does not depend on the window being
    // active or on another widget taking the focus.
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(percent, &leaving);
    QCOMPARE(percent->text(), left);
    // Rewriting the text on leaving must not alter the number: "12,50" becomes "12.50" and the
    // figure stays at 215.625.
    QCOMPARE(figure->value(), value);
}

// The absence days take whole days from 0 to the 30 of a month, by the
// filter of the number fields and its note, and the deduction and the net
// follow each change at once. Grade 1 step 1: (400 + 1725) / 30 a day off
// the net of 2228.5; the box shows 2 days before.
void TestMainWindowInput::absenceDaysAreWholeDaysOfAMonth_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("deduction");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("note"); // empty: none, and no beep

    const int key = int(Route::Key), paste = int(Route::CtrlV);
    const QString digits = QStringLiteral("أرقام فقط");
    const QString month = QStringLiteral("30 يوماً على الأكثر");
    const QString none;
    // One day costs 2125 / 30, about 70.83. Seven days cost 495.83 and leave 1732.67 of 2228.5;
    // thirty cost the whole 2125 and leave 103.5. A refused paste leaves the 2 days that were
    // there, hence 141.67 and 2086.83 in those rows.
    const struct {
        const char *what;
        int route;
        QString arriving, days, deduction, net, note;
    } cases[] = {
        {"typed days count at once", key, "7", "7", "495.83", "1732.67", none},
        {"the days of a whole month", key, "30", "30", "2125", "103.5", none},
        {"no days", key, "0", "0", "0", "2228.5", none},
        {"a second digit beyond a month refused", key, "99", "9", "637.5", "1591", month},
        {"one day beyond a month refused", key, "31", "3", "212.5", "2016", month},
        {"more days than a month pasted", paste, "45", "2", "141.67", "2086.83", month},
        {"a minus sign pasted", paste, "-5", "2", "141.67", "2086.83", digits},
        {"letters pasted", paste, "abc", "2", "141.67", "2086.83", digits},
        {"infinity pasted", paste, "inf", "2", "141.67", "2086.83", digits},
        {"an exponent pasted", paste, "1e308", "2", "141.67", "2086.83", digits},
        {"a fraction of a day pasted", paste, "2.5", "2", "141.67", "2086.83", digits},
        {"Arabic-Indic days pasted", paste, "١٥", "15", "1062.5", "1166", none},
    };
    for (const auto &c : cases)
        QTest::newRow(c.what) << c.route << c.arriving << c.days << c.deduction << c.net << c.note;
}

void TestMainWindowInput::absenceDaysAreWholeDaysOfAMonth()
{
    QFETCH(int, route);
    QFETCH(QString, arriving);
    QFETCH(QString, days);
    QFETCH(QString, deduction);
    QFETCH(QString, net);
    QFETCH(QString, note);

    const MessagesSeen boxes;
    QLineEdit *box = editOf(QStringLiteral("Combo11"));
    QVERIFY(box);
    box->setFocus();
    box->setText(QStringLiteral("2"));
    // Checks the starting figure, because the refused pastes expect the very same numbers. Without
    // it, figures that had not followed the box could not be told from figures rightly left alone.
    QCOMPARE(field(QStringLiteral("Text12"))->value(), QStringLiteral("141.67"));
    // The arriving text is to replace the 2 and not to follow it: "7" must be judged as 7 and not
    // as 27.
    box->selectAll();
    // Keys go in one at a time, so "31" is taken as 3 and then refused at the 1. A pasted text is
    // judged as a whole, and 45 leaves nothing of itself behind.
    if (route == int(Route::Key))
        type(box, arriving);
    else
        QVERIFY(bringIn(box, Route(route), arriving));
    QCOMPARE(box->text(), days);
    QCOMPARE(field(QStringLiteral("Text12"))->value(), deduction);
    QCOMPARE(field(QStringLiteral("Text16"))->value(), net);
    QCOMPARE(m_beeps, note.isEmpty() ? 0 : 1);
    const QLabel *shown = shownNote();
    QCOMPARE(shown ? shown->text() : QString(), note);
    QVERIFY(boxes.shown.isEmpty());
}

// Each field takes the largest number its figure can be computed exactly
// from, and its note says so: years of service to 99, days and
// hours to 99999 (the workers' months stop at 11 by themselves), amounts to 999999999.99, percentages to 1000.
void TestMainWindowInput::eachFieldTakesWhatItsFigureComputesExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note"); // empty: none, and no beep

    // The rows with a note go one key too far, so exactly one beep is expected: "999" is taken up
    // to 99, and "999999999.999" up to its second decimal. All the texts are shorter than fifteen
    // characters, so the length limit cannot be what stops them.
    const struct {
        const char *what, *name;
        QString typed, shown, note;
    } cases[] = {
        {"workers' years of service", "Text05", "999", "99", "99 سنة على الأكثر، ليبقى الحساب دقيقاً"},
        {"workers' leave days", "Text10", "999999", "99999", "99999 يوماً على الأكثر، ليبقى الحساب دقيقاً"},
        {"civil leave balance", "Text4", "100000", "10000", "99999 يوماً على الأكثر، ليبقى الحساب دقيقاً"},
        {"leave days", "Text5", "999999", "99999", "99999 يوماً على الأكثر، ليبقى الحساب دقيقاً"},
        {"overtime hours", "Text2(1)", "999999", "99999", "99999 ساعة على الأكثر، ليبقى الحساب دقيقاً"},
        {"leave basic salary", "Text6", "9999999999", "999999999",
         "999999999.99 ريالاً على الأكثر، ليبقى الحساب دقيقاً"},
        {"lump sum with its halalas", "Text11(0)", "999999999.999", "999999999.99",
         "999999999.99 ريالاً على الأكثر، ليبقى الحساب دقيقاً"},
        {"percentage of the first step", "Text8", "10001", "1000", "1000% على الأكثر، ليبقى الحساب دقيقاً"},
        {"percentage of the basic, additions", "TextHsab(2)", "1000.5", "1000.", "1000% على الأكثر، ليبقى الحساب دقيقاً"},
        {"a year count within the limit", "Text05", "40", "40", ""},
    };
    for (const auto &c : cases)
        QTest::newRow(c.what) << QString::fromLatin1(c.name) << c.typed << c.shown << c.note;
}

void TestMainWindowInput::eachFieldTakesWhatItsFigureComputesExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, note);

    ui::Field *target = field(name);
    QVERIFY(target);
    // Emptied so that the typed digits alone make up the number and no earlier digit brings the
    // limit nearer.
    target->setValue(QString());
    // Typing one character at a time shows where the limit takes hold: the digits before it stay
    // and the one that would pass it is refused.
    type(target, typed);
    QCOMPARE(target->text(), shown);
    QCOMPARE(m_beeps, note.isEmpty() ? 0 : 1);
    const QLabel *refusal = shownNote();
    // The note must name the field's own limit and unit, so a field given the limit of another
    // kind is caught even if the digits kept are the same.
    QCOMPARE(refusal ? refusal->text() : QString(), note);
}

// At the largest inputs the figures are those of exact arithmetic: the
// leave compensation of 999999999.99 for 99999 days is
// 3333299999966.667, shown to the halala.
void TestMainWindowInput::theLargestInputsGiveExactFigures()
{
    // Both inputs are typed and not set, so they pass the same limits that a user meets.
    ui::Field *basic = field(QStringLiteral("Text6"));
    ui::Field *days = field(QStringLiteral("Text5"));
    QVERIFY(basic && days);
    const auto *amount = control<QLabel>(m_window.get(), QStringLiteral("Label36"));
    QVERIFY(amount);
    basic->setValue(QString());
    type(basic, QStringLiteral("999999999.99"));
    days->setValue(QString());
    type(days, QStringLiteral("99999"));
    // No key was refused, so the amount below really belongs to the full numbers and not to
    // shortened ones.
    QCOMPARE(m_beeps, 0);
    // 999999999.99 × 99999 / 30 is the same as 999999999.99 × 3333.3, which is 3333299999966.667;
    // the last digit rounds the halalas up to 67. Arithmetic that dropped digits at this size
    // would show here.
    QCOMPARE(amount->text(), QStringLiteral("3333299999966.67"));
}

// The class is declared in a .cpp file with Q_OBJECT, so the code that moc makes for it has to be
// included below it; without that include the program would not link.
TARVELO_UI_TEST_MAIN(TestMainWindowInput)
#include "tst_ui_input.moc"
