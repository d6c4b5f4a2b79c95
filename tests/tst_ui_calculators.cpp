// The calculator panels of the main window driven end to end through the
// real controls: every figure comes from the fields a user fills and the
// grade and step chosen in the lists, and must follow each of them. The
// expected figures are worked by hand from the pay rules.

#include "form1_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>

using drive::chooseEntry;
using drive::chosenRow;
using drive::chosenText;
using drive::clickRow;
using drive::clickRowAt;
using drive::Education;
using drive::General;
using drive::Military;
using drive::rows;
using drive::Teachers;

namespace {

// The entry text of the grade exactly as the list shows it, because choose() compares whole
// strings. The tests that use it rely on its figures: a first step of 3670 and 230 more for each
// further step, so step 4 pays 4360 and step 5 pays 4590.
const QString Grade5 = QStringLiteral("المرتبة الخامسة");

// The whole numbers from..to as list entries.
QStringList range(int from, int to)
{
    // Both ends are included: range(18, 35) gives 18 entries. A start above the end gives an empty
    // list.
    QStringList texts;
    for (int n = from; n <= to; ++n)
        texts << QString::number(n);
    return texts;
}

QStringList entries(const QComboBox *list)
{
    // The texts are taken in list order, so a comparison with range() also catches a leftover
    // entry, a missing one or a wrong order.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs init() and cleanup()
// around each data row, so no row inherits the selection or the typed text of another. The private
// helpers return bool instead of checking by themselves: a failing QVERIFY merely returns from the
// function it stands in, so the check has to be made in the test slot for the test to stop there.
class TestMainWindowCalculators : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepChoiceRerunsEveryPanel();
    void perDiemFollowsGradeStepAndDays_data();
    void perDiemFollowsGradeStepAndDays();
    void officersCarStaysForEveryDayCount();
    void teacherButtonOnlyForTeachersLevelsTwoToFive_data();
    void teacherButtonOnlyForTeachersLevelsTwoToFive();
    void serviceYearListsFollowTheScaleGroup_data();
    void serviceYearListsFollowTheScaleGroup();
    void longestServiceLocksTheMonths_data();
    void longestServiceLocksTheMonths();
    void teachersWarningFollowsYearsAndStep();
    void percentagePanelFollowsItsInputsAndTheStepTable();
    void typingIntoAnEditableListChoosesNothing();
    void additionsFollowTheTypedFields_data();
    void additionsFollowTheTypedFields();
    void additionsFollowTheFirstStepOfANewGradeWithTheSameBasic();
    void rateChangeRelabelsAndRecomputesKeepingTheStep();
    void workersGratuity_data();
    void workersGratuity();
    void overtimeHoursFollowTheDays_data();
    void overtimeHoursFollowTheDays();

private:
    // The window stays owned by m_window. This pointer, and the controls looked up through it, are
    // valid until cleanup() destroys the window, so a test must not keep them beyond its own run.
    Form1 *window() const { return m_window.get(); }
    ui::ListBox *list(const QString &name) const { return control<ui::ListBox>(window(), name); }
    ui::DropList *dropList(const QString &name) const { return control<ui::DropList>(window(), name); }
    ui::Field *field(const QString &name) const { return control<ui::Field>(window(), name); }
    QString caption(const QString &name) const;
    QString value(const QString &name) const;

    [[nodiscard]] bool choose(const QString &group, const QString &category = {}, const QString &grade = {});
    // Clicks the step in the visible step table, as the user does.
    [[nodiscard]] bool clickStep(int step, const QString &column = QStringLiteral("List3(0)"));
    // Brings the calculator panel that holds the control on screen.
    [[nodiscard]] bool bringUp(QWidget *inside);
    // Clicks the field (which empties it or selects its text, as the field
    // does) and types the text.
    [[nodiscard]] bool typeInto(const QString &name, const QString &text);
    // Chooses an entry of a drop-down list on its panel.
    [[nodiscard]] bool pick(const QString &name, const QString &text);
    // Types into the edit box of an editable drop-down list, replacing what
    // it shows, presses Enter and moves on to another field.
    [[nodiscard]] bool typeIntoBox(const QString &name, const QString &text, const QString &nextField);

    std::unique_ptr<Form1> m_window;
};

void TestMainWindowCalculators::init()
{
    // A new window for each run: some tests choose nothing first and count on the start-up
    // selection, the first grade at step 1 with a basic of 1725.
    m_window = drive::openMainWindow(drive::in1448());
    m_window->activateWindow();
    // Key events and focus changes depend on an active window. Without this wait the typing
    // helpers could send keys before the window can take them, and typeIntoBox() could not rely on
    // the box losing its focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The percentage panel slides in at start-up.
    const ui::Frame *percentage = drive::panel(window(), 3);
    QVERIFY(percentage);
    // Waits for the slide to end, so that a test does not start clicking among moving panels.
    // 692.5 is the resting place that the formula in bringUp() gives for a panel 3615 wide: (5000
    // - 3615) / 2.
    QTRY_COMPARE(percentage->left(), 692.5);
}

void TestMainWindowCalculators::cleanup()
{
    // Destroys the window between two runs, with everything chosen and typed in it.
    m_window.reset();
}

QString TestMainWindowCalculators::caption(const QString &name) const
{
    // A control that is not found gives a text such as "<no Label5>". The comparison in the test
    // then fails and names the control, where a null pointer would end the whole run.
    const auto *found = control<ui::Label>(window(), name);
    return found ? found->caption() : QStringLiteral("<no %1>").arg(name);
}

QString TestMainWindowCalculators::value(const QString &name) const
{
    // Same marker as in caption(): a wrong field name shows up as a failed comparison and not as a
    // crash.
    const ui::Field *found = field(name);
    return found ? found->value() : QStringLiteral("<no %1>").arg(name);
}

// Works from the outside in, group, category, grade, because a choice in an outer list also sets
// the inner ones. An empty category or grade leaves whatever the outer choice has set, so
// choose(group) ends on the defaults of that group.
bool TestMainWindowCalculators::choose(const QString &group, const QString &category, const QString &grade)
{
    // A group or category that is already chosen is not clicked again, since such a click could
    // restart the lists below it. Moving between two grades of one category therefore clicks the
    // grade list alone.
    if (chosenText(list(QStringLiteral("Combo3"))) != group && !clickRow(list(QStringLiteral("Combo3")), group))
        return false;
    if (!category.isEmpty() && chosenText(list(QStringLiteral("Combo1"))) != category
        && !clickRow(list(QStringLiteral("Combo1")), category))
        return false;
    // Unlike the two outer lists, the grade is clicked even when it is already the chosen one.
    if (!grade.isEmpty() && !clickRow(list(QStringLiteral("Combo2")), grade))
        return false;
    // Looks at all requested lists again at the end: a later click must not have moved an outer
    // choice, and a click that landed on another row counts as a failure.
    return chosenText(list(QStringLiteral("Combo3"))) == group
           && (category.isEmpty() || chosenText(list(QStringLiteral("Combo1"))) == category)
           && (grade.isEmpty() || chosenText(list(QStringLiteral("Combo2"))) == grade);
}

// Steps count from 1 and rows from 0, so step 4 is row 3.
bool TestMainWindowCalculators::clickStep(int step, const QString &column)
{
    if (!clickRowAt(list(column), step - 1))
        return false;
    // The three columns show one table, so a click in any of them must move the selection of all
    // three, and the step label must agree. Checking this here covers each test that clicks a
    // step.
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        if (chosenRow(list(QString::fromLatin1(name))) != step - 1)
            return false;
    return caption(QStringLiteral("Label2(0)")) == QString::number(step);
}

// Finds the panel that contains the control, opens it through its option button if it is not the
// current one, and waits until it has come to rest. The control must not be null, because its
// visibility is read at the end; typeInto(), pick() and typeIntoBox() check that before they call.
bool TestMainWindowCalculators::bringUp(QWidget *inside)
{
    Form1 *w = window();
    for (int index = 0; index < 8; ++index) {
        const ui::Frame *panel = drive::panel(w, index);
        if (!panel)
            return false;
        if (!panel->isAncestorOf(inside))
            continue;
        // The left edge of a panel centred in a width of 5000.
        const double place = (5000 - panel->widthTwips()) / 2;
        // The button is left alone when the panel is already current; the wait below still
        // applies, as the panel may be on its way.
        if (w->CurrentPanel != index)
            drive::click(control<QWidget>(w, QStringLiteral("Option1(%1)").arg(index)));
        // Being current is not enough: a click on a control of a panel that still slides could
        // miss it. The wait compares for equality, so the panel has to stop at exactly the centred
        // place, and gives up with false after the time limit of qWaitFor.
        return QTest::qWaitFor([panel, place] { return panel->left() == place; }) && inside->isVisible();
    }
    // Reached when none of the eight panels contains the control. Such a control needs no panel
    // opened, but it still has to be visible.
    return inside->isVisible();
}

// True means that the keys were sent, not that the field now shows the text. Some fields correct
// what is typed, as with 15 months turning into 11 or 9 hours into 7, so the tests read the field
// back where that matters.
bool TestMainWindowCalculators::typeInto(const QString &name, const QString &text)
{
    ui::Field *target = field(name);
    if (!target || !bringUp(target))
        return false;
    drive::click(target);
    // The keys arrive one by one and the field may react to each of them: "6000" passes through 6,
    // 60 and 600. The figures checked afterwards belong to the last key.
    QTest::keyClicks(target, text);
    return true;
}

bool TestMainWindowCalculators::pick(const QString &name, const QString &text)
{
    ui::DropList *target = dropList(name);
    // The order of the conditions matters: the pointer is checked first, then the panel is brought
    // up, and only then is the entry chosen on screen.
    return target && bringUp(target) && chooseEntry(target, text);
}

// Goes through the ways in which text in an edit box could turn into a choice: typing, Enter and
// the loss of focus. The list must be editable, as a list without an edit box makes the helper
// return false.
bool TestMainWindowCalculators::typeIntoBox(const QString &name, const QString &text, const QString &nextField)
{
    ui::DropList *target = dropList(name);
    ui::Field *next = field(nextField);
    if (!target || !next || !target->lineEdit() || !bringUp(target))
        return false;
    QLineEdit *box = target->lineEdit();
    drive::click(box);
    // Selects the old text so that the new one replaces it; otherwise "7" would be inserted into
    // what the box already shows.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    // An edit box can complete or refuse typed text. If it did, the rest of the test would be
    // about another text than the one asked for.
    if (box->text() != text)
        return false;
    // In an ordinary editable QComboBox, Enter picks a matching entry or inserts a new one, which
    // makes it the key most likely to cause an unwanted choice.
    QTest::keyClick(box, Qt::Key_Return);
    if (!bringUp(next))
        return false;
    drive::click(next);
    // The caller may look at the figures only after the box has lost its focus, since leaving the
    // box is the last event that could act on the text.
    return QTest::qWaitFor([box] { return !box->hasFocus(); });
}

// Every panel is filled while step 1 of grade 5 is selected; one click on
// step 4 in the visible table must bring every figure to step 4: basic B =
// 3670 + 3 x 230 = 4360, first step F = 3670, transport T = 400, rate 15%,
// net 4360 x 0.91 + 400 = 4367.6, with the allowance N = 654 + 4367.6.
void TestMainWindowCalculators::stepChoiceRerunsEveryPanel()
{
    QVERIFY(choose(General, QStringLiteral("موظف رسمي"), Grade5));

    // Fills the inputs of the panels before the step changes: 3 days of per diem, 10 years and 6
    // months of settlement, 25 years and 6 months of pension, then percentages, amounts, absence
    // days, leave days and overtime. None of them is touched again, so whatever changes later
    // comes from the step click.
    QVERIFY(pick(QStringLiteral("Combo4"), QStringLiteral("3")));
    QVERIFY(pick(QStringLiteral("Combo5"), QStringLiteral("10")));
    QVERIFY(pick(QStringLiteral("Combo9"), QStringLiteral("6")));
    QVERIFY(pick(QStringLiteral("Combo6"), QStringLiteral("25")));
    QVERIFY(pick(QStringLiteral("Combo10"), QStringLiteral("6")));
    QVERIFY(typeInto(QStringLiteral("Text8"), QStringLiteral("10")));
    QVERIFY(typeInto(QStringLiteral("Text9"), QStringLiteral("20")));
    QVERIFY(typeInto(QStringLiteral("Text11(0)"), QStringLiteral("100")));
    QVERIFY(typeInto(QStringLiteral("Text11(1)"), QStringLiteral("50")));
    QVERIFY(pick(QStringLiteral("Combo11"), QStringLiteral("2")));
    QVERIFY(typeInto(QStringLiteral("Text4"), QStringLiteral("45")));
    // The day count goes first and the hours per day second, because choosing days fills in the
    // hours by itself. 10 days at 3 hours give 30 hours, and 4 days at 5 give 20.
    QVERIFY(pick(QStringLiteral("Combo8(0)"), QStringLiteral("10")));
    QVERIFY(typeInto(QStringLiteral("Text2(0)"), QStringLiteral("3")));
    QVERIFY(pick(QStringLiteral("Combo8(1)"), QStringLiteral("4")));
    QVERIFY(typeInto(QStringLiteral("Text2(2)"), QStringLiteral("5")));
    QVERIFY(typeInto(QStringLiteral("TextHsab(2)"), QStringLiteral("10")));
    QVERIFY(typeInto(QStringLiteral("Text5"), QStringLiteral("40")));
    // The inputs must not have moved the step. This also fixes the starting point: the figures
    // below differ from those of step 1 wherever they depend on the basic.
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("3670"));

    QVERIFY(clickStep(4, QStringLiteral("List3(1)")));
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("4360"));
    QCOMPARE(caption(QStringLiteral("Label2(18)")), QStringLiteral("5021.6"));

    // Per diem, 3 days at 150, 225, 13.33 and 13.33 a day: the fractional
    // rate is multiplied, not rounded.
    const QStringList perDiem{QStringLiteral("450"),   QStringLiteral("675"),    QStringLiteral("39.99"),
                              QStringLiteral("39.99"), QStringLiteral("489.99"), QStringLiteral("714.99")};
    // Labels 0 and 1 are the two per diems, 2 and 3 the transport that goes with them, 4 and 5 the
    // sums: 450 + 39.99 = 489.99 and 675 + 39.99 = 714.99.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(caption(QStringLiteral("Label3(%1)").arg(i)), perDiem[i]);

    // Settlement, civil, 10 years 6 months: 126 months x 4360 x 11%.
    QCOMPARE(caption(QStringLiteral("Label5")), QStringLiteral("60429.6"));
    // Pension, 25 years 6 months: 306 x 4360 / 480.
    QCOMPARE(caption(QStringLiteral("Label7")), QStringLiteral("2779.5"));
    // 25 years against step 4 gives no warning here, although the two differ:
    // teachersWarningFollowsYearsAndStep() covers the case in which it shows.
    QCOMPARE(caption(QStringLiteral("Label11")), QString());

    // Percentages: 10% of F, 20% of B; 2 absence days at (400 + 4360) / 30
    // = 317.33; result 872 + 5021.6 + 367 + 100 - 317.33 - 50.
    QCOMPARE(value(QStringLiteral("Text7")), QStringLiteral("367"));
    // The two percentages tell the bases apart. 10% of the first step stays at 367 after the
    // click, while 20% of the basic moves from 734 (of 3670) to 872 (of 4360).
    QCOMPARE(value(QStringLiteral("Text15")), QStringLiteral("872"));
    QCOMPARE(value(QStringLiteral("Text12")), QStringLiteral("317.33"));
    QCOMPARE(value(QStringLiteral("Text16")), QStringLiteral("5993.27"));

    // End of service: three salaries, 45 leave days at a thirtieth each.
    QCOMPARE(caption(QStringLiteral("Label27")), QStringLiteral("13080"));
    QCOMPARE(caption(QStringLiteral("Label28")), QStringLiteral("6540"));
    // The sum of the two amounts above: 13080 + 6540.
    QCOMPARE(caption(QStringLiteral("Label24")), QStringLiteral("19620"));

    // Overtime: 30 and 20 hours at 4360 / 155 an hour, each rounded on its
    // own; 14 days of transport at 400 / 30.
    QCOMPARE(value(QStringLiteral("Text2(1)")), QStringLiteral("30"));
    QCOMPARE(value(QStringLiteral("Text2(3)")), QStringLiteral("20"));
    QCOMPARE(caption(QStringLiteral("Label34")), QStringLiteral("843.87"));
    QCOMPARE(caption(QStringLiteral("Label35")), QStringLiteral("562.58"));
    QCOMPARE(caption(QStringLiteral("Label3(19)")), QStringLiteral("1406.45"));
    QCOMPARE(caption(QStringLiteral("Label3(21)")), QStringLiteral("186.67"));
    // Overtime pay and transport together: 1406.45 + 186.67.
    QCOMPARE(caption(QStringLiteral("Label3(16)")), QStringLiteral("1593.12"));

    // Additions: the basic, its 10% and the 15% allowance.
    QCOMPARE(value(QStringLiteral("TextHsab(0)")), QStringLiteral("4360"));
    QCOMPARE(caption(QStringLiteral("Label2(20)")), QStringLiteral("654"));
    QCOMPARE(value(QStringLiteral("TextHsab(7)")), QStringLiteral("436"));
    // 4360 + 436 + 654 = 5450. The allowance is part of the sum although nobody typed it.
    QCOMPARE(value(QStringLiteral("TextHsab(11)")), QStringLiteral("5450"));

    // Leave compensation: 40 days at 4360 / 30.
    QCOMPARE(value(QStringLiteral("Text6")), QStringLiteral("4360"));
    QCOMPARE(caption(QStringLiteral("Label36")), QStringLiteral("5813.33"));
}

void TestMainWindowCalculators::perDiemFollowsGradeStepAndDays_data()
{
    // The amounts are in the order of Label3(0) to Label3(5): per diem at home and abroad,
    // transport at home and abroad, then the two totals.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QStringList>("amounts");

    // This row and the next differ in the step alone, 6 against 7, and so pin down where the
    // higher rate begins. Transport is 20 a day in both: 2 x 240 = 480, and 480 + 40 = 520.
    QTest::newRow("teachers' level 1 up to step 6: 240 and 360 a day")
        << Education << Teachers << QStringLiteral("المستوى الاول") << 6 << QStringLiteral("2")
        << QStringList{"480", "720", "40", "40", "520", "760"};
    QTest::newRow("teachers' level 1 from step 7: 300 and 450 a day")
        << Education << Teachers << QStringLiteral("المستوى الاول") << 7 << QStringLiteral("2")
        << QStringList{"600", "900", "40", "40", "640", "940"};
    // A rate with a fraction: 3 x 282.5 = 847.5, and with 3 x 10 for transport 877.5. Transport at
    // home is 5 a day, so its two directions cannot be swapped unnoticed.
    QTest::newRow("enlisted: external per diem of 282.5 a day")
        << Military << QStringLiteral("الأفراد") << QStringLiteral("عريف") << 3 << QStringLiteral("3")
        << QStringList{"339", "847.5", "15", "30", "354", "877.5"};
    // The grade is left empty, so the one that the category sets stays. The labels must read 0,
    // not go blank or keep the amounts of the grade shown before.
    QTest::newRow("no rates for the category: every amount 0")
        << General << QStringLiteral("بند 105") << QString() << 2 << QStringLiteral("3")
        << QStringList{"0", "0", "0", "0", "0", "0"};
}

// The day count is chosen first; grade and step come after and must bring
// their own daily rates, multiplied by the chosen days.
void TestMainWindowCalculators::perDiemFollowsGradeStepAndDays()
{
    QFETCH(QString, group);
    QFETCH(QString, category);
    QFETCH(QString, grade);
    QFETCH(int, step);
    QFETCH(QString, days);
    QFETCH(QStringList, amounts);

    // At this point the amounts belong to the start-up grade. They have to be replaced by the
    // choices that follow, without the day list being touched again.
    QVERIFY(pick(QStringLiteral("Combo4"), days));
    QVERIFY(choose(group, category, grade));
    QVERIFY(clickStep(step));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(caption(QStringLiteral("Label3(%1)").arg(i)), amounts[i]);
}

// "فريق" is given a car: 1125 and 1875 a day, the word "سيارة" for the
// domestic transport and 500 a day abroad.
void TestMainWindowCalculators::officersCarStaysForEveryDayCount()
{
    QVERIFY(choose(Military, QStringLiteral("الضباط"), QStringLiteral("فريق")));
    // The counts rise and then return to 1, so an amount that was multiplied on top of an earlier
    // result would show. The word for the car must survive each change, as it is not a number that
    // days can multiply.
    for (const int days : {1, 2, 45, 120, 1}) {
        QVERIFY(pick(QStringLiteral("Combo4"), QString::number(days)));
        // Names the day count in the failure message, since the same lines run for all counts.
        const QString at = QStringLiteral("%1 days").arg(days);
        QVERIFY2(caption(QStringLiteral("Label3(2)")) == QStringLiteral("سيارة"), qPrintable(at));
        QVERIFY2(caption(QStringLiteral("Label3(0)")) == QString::number(1125 * days), qPrintable(at));
        // The car adds no money, so the total at home equals the per diem alone. Abroad, transport
        // is paid: 1875 + 500 = 2375 a day.
        QVERIFY2(caption(QStringLiteral("Label3(4)")) == QString::number(1125 * days), qPrintable(at));
        QVERIFY2(caption(QStringLiteral("Label3(1)")) == QString::number(1875 * days), qPrintable(at));
        QVERIFY2(caption(QStringLiteral("Label3(3)")) == QString::number(500 * days), qPrintable(at));
        QVERIFY2(caption(QStringLiteral("Label3(5)")) == QString::number(2375 * days), qPrintable(at));
    }

    // Another step of the same grade keeps the car.
    QVERIFY(clickStep(3));
    QCOMPARE(caption(QStringLiteral("Label3(2)")), QStringLiteral("سيارة"));
    // The loop ended on 1 day, hence 1125.
    QCOMPARE(caption(QStringLiteral("Label3(4)")), QStringLiteral("1125"));
}

void TestMainWindowCalculators::teacherButtonOnlyForTeachersLevelsTwoToFive_data()
{
    // The grades of a row are chosen one after the other, and the expected state is the one after
    // the last of them.
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("grades");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("teachers' level 1") << Teachers << QStringList{QStringLiteral("المستوى الاول")} << false;
    QTest::newRow("teachers' level 2") << Teachers << QStringList{QStringLiteral("المستوى الثاني")} << true;
    // The leading space belongs to the text of the entry. Without it choose() would not find the
    // grade, as the texts are compared whole.
    QTest::newRow("teachers' level 5") << Teachers << QStringList{QStringLiteral(" المستوى الخامس")} << true;
    // Level 5 switches the button on first, so this row shows that it is switched off again and
    // not merely left in its start-up state.
    QTest::newRow("teachers' level 6, after level 5")
        << Teachers << QStringList{QStringLiteral(" المستوى الخامس"), QStringLiteral("المستوى السادس")} << false;
    // Same place in its list as teachers' level 3: the category decides.
    QTest::newRow("university staff") << QStringLiteral("سلم أعضاء هيئة تدريس")
                                      << QStringList{QStringLiteral("استاذ مساعد")} << false;
}

void TestMainWindowCalculators::teacherButtonOnlyForTeachersLevelsTwoToFive()
{
    QFETCH(QString, category);
    QFETCH(QStringList, grades);
    QFETCH(bool, enabled);

    auto *command2 = control<QWidget>(window(), QStringLiteral("Command2"));
    QVERIFY(command2);
    // The button starts disabled; an enabled one further down is therefore the effect of the
    // chosen grade.
    QVERIFY(!command2->isEnabled());
    for (const QString &grade : grades)
        QVERIFY(choose(Education, category, grade));
    QCOMPARE(command2->isEnabled(), enabled);
    // A step click recomputes the figures but must leave the button as the grade has set it.
    QVERIFY(clickStep(3));
    QCOMPARE(command2->isEnabled(), enabled);
}

void TestMainWindowCalculators::serviceYearListsFollowTheScaleGroup_data()
{
    // The groups are chosen in turn; lists and figures are those after the last one.
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("settlementYears");
    QTest::addColumn<QStringList>("pensionYears");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<QString>("pension");

    // "ملازم" step 1, 6515: under 4 years each year is three quarters of a
    // salary; 18 years of pension at a thirty-fifth each.
    QTest::newRow("military: 1 to 17 and 18 to 35")
        << QStringList{Military} << range(1, 17) << range(18, 35) << QStringLiteral("4886.25")
        << QStringLiteral("3350.57");
    // "المرتبة الاولى" step 1, 1725: 12 months at 10%; 240 months / 480.
    QTest::newRow("civil again after the military: 1 to 24 and 20 to 40")
        << QStringList{Military, General} << range(1, 24) << range(20, 40) << QStringLiteral("2070")
        << QStringLiteral("862.5");
}

void TestMainWindowCalculators::serviceYearListsFollowTheScaleGroup()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, settlementYears);
    QFETCH(QStringList, pensionYears);
    QFETCH(QString, settlement);
    QFETCH(QString, pension);

    for (const QString &group : groups)
        QVERIFY(choose(group));
    const ui::DropList *combo5 = dropList(QStringLiteral("Combo5"));
    const ui::DropList *combo6 = dropList(QStringLiteral("Combo6"));
    QCOMPARE(entries(combo5), settlementYears);
    QCOMPARE(entries(combo6), pensionYears);
    // Refilling must leave the first entry chosen, and the two figures below are computed from
    // exactly these entries with 0 months: 12 months of settlement and 240 of pension in the civil
    // case, 1 and 18 years in the military one.
    QCOMPARE(combo5->currentText(), settlementYears.first());
    QCOMPARE(combo6->currentText(), pensionYears.first());
    QCOMPARE(caption(QStringLiteral("Label5")), settlement);
    QCOMPARE(caption(QStringLiteral("Label7")), pension);
}

void TestMainWindowCalculators::longestServiceLocksTheMonths_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("longest");
    QTest::addColumn<QString>("fullPension");
    QTest::addColumn<QString>("pensionAt30");

    // At the longest service the pension is the whole basic salary.
    QTest::newRow("civil, 40 years: 1725; 30 years: 360 x 1725 / 480")
        << General << QStringLiteral("40") << QStringLiteral("1725") << QStringLiteral("1293.75");
    QTest::newRow("military, 35 years: 6515; 30 years: 30 x 6515 / 35")
        << Military << QStringLiteral("35") << QStringLiteral("6515") << QStringLiteral("5584.29");
}

void TestMainWindowCalculators::longestServiceLocksTheMonths()
{
    QFETCH(QString, group);
    QFETCH(QString, longest);
    QFETCH(QString, fullPension);
    QFETCH(QString, pensionAt30);

    QVERIFY(choose(group));
    ui::DropList *months = dropList(QStringLiteral("Combo10"));
    // Starts from 6 months, so that the fall to 0 below is a visible change and not the start-up
    // value.
    QVERIFY(pick(QStringLiteral("Combo10"), QStringLiteral("6")));

    QVERIFY(pick(QStringLiteral("Combo6"), longest));
    // The longest service allows no further months: the list is set to 0 and then locked. Were the
    // 6 months still counted, the civil pension would be 486 x 1725 / 480, more than the whole
    // salary.
    QCOMPARE(months->currentText(), QStringLiteral("0"));
    QVERIFY(!months->isEnabled());
    QCOMPARE(caption(QStringLiteral("Label7")), fullPension);

    QVERIFY(pick(QStringLiteral("Combo6"), QStringLiteral("30")));
    // Fewer years unlock the list, but the 6 chosen earlier do not come back. The pension is that
    // of 30 full years.
    QVERIFY(months->isEnabled());
    QCOMPARE(months->currentText(), QStringLiteral("0"));
    QCOMPARE(caption(QStringLiteral("Label7")), pensionAt30);
}

// Teachers' level 1: step 22 pays 3865 + 22 x 260 + 85 = 9670, step 23
// 9930. The warning shows while the years differ from the step.
void TestMainWindowCalculators::teachersWarningFollowsYearsAndStep()
{
    const QString warning = QStringLiteral("سنوات الخدمة تختلف عن الدرجة");
    QVERIFY(choose(Education, Teachers, QStringLiteral("المستوى الاول")));
    // 20 years while the table is not at step 20: the warning has to appear from a change of the
    // years alone.
    QVERIFY(pick(QStringLiteral("Combo6"), QStringLiteral("20")));
    QCOMPARE(caption(QStringLiteral("Label11")), warning);

    QVERIFY(clickStep(22));
    QVERIFY(pick(QStringLiteral("Combo6"), QStringLiteral("22")));
    QCOMPARE(caption(QStringLiteral("Label11")), QString());
    // 22 years are 264 months: 264 x 9670 / 480 = 5318.5.
    QCOMPARE(caption(QStringLiteral("Label7")), QStringLiteral("5318.5"));

    QVERIFY(pick(QStringLiteral("Combo6"), QStringLiteral("23")));
    QCOMPARE(caption(QStringLiteral("Label11")), warning);
    // The warning does not hold up the computation: 276 months at the basic of step 22 give 276 x
    // 9670 / 480 = 5560.25.
    QCOMPARE(caption(QStringLiteral("Label7")), QStringLiteral("5560.25"));

    // Now the step changes and the years stay. The warning must go, and the pension must take the
    // new basic: 276 x 9930 / 480 = 5709.75.
    QVERIFY(clickStep(23));
    QCOMPARE(caption(QStringLiteral("Label11")), QString());
    QCOMPARE(caption(QStringLiteral("Label7")), QStringLiteral("5709.75"));

    // Going back one step brings the warning back, so it follows the step in both directions.
    QVERIFY(clickStep(22));
    QCOMPARE(caption(QStringLiteral("Label11")), warning);
}

// Grade 5, step 4: F 3670, B 4360, T 400, N 5021.6 (net 4367.6 and the 15%
// allowance 654). Step 5: B 4590, N 4576.9 + 688.5 = 5265.4.
void TestMainWindowCalculators::percentagePanelFollowsItsInputsAndTheStepTable()
{
    // An optional minus sign, digits, and at most two decimals after the point.
    static const QRegularExpression twoDecimalsAtMost(QStringLiteral("^-?\\d+(\\.\\d{1,2})?$"));
    // A result with more decimals is returned in angle brackets. It then matches no expected
    // figure, and the failure message shows the text as it stood in the field.
    const auto result = [this] {
        const QString shown = value(QStringLiteral("Text16"));
        return twoDecimalsAtMost.match(shown).hasMatch() ? shown : QStringLiteral("<%1>").arg(shown);
    };
    QVERIFY(choose(General, QStringLiteral("موظف رسمي"), Grade5));
    QVERIFY(clickStep(4));
    // With all inputs still empty the result is N alone. From here on one input is added at a
    // time, so a failure points to the input that caused it.
    QCOMPARE(result(), QStringLiteral("5021.6"));

    QVERIFY(typeInto(QStringLiteral("Text8"), QStringLiteral("25")));
    // 25% of F = 917.5, and 5021.6 + 917.5 = 5939.1. The next input takes 12.5% of B = 545 and
    // brings the result to 6484.1.
    QCOMPARE(value(QStringLiteral("Text7")), QStringLiteral("917.5"));
    QCOMPARE(result(), QStringLiteral("5939.1"));

    QVERIFY(typeInto(QStringLiteral("Text9"), QStringLiteral("12.5")));
    QCOMPARE(value(QStringLiteral("Text15")), QStringLiteral("545"));
    QCOMPARE(result(), QStringLiteral("6484.1"));

    QVERIFY(typeInto(QStringLiteral("Text11(0)"), QStringLiteral("200")));
    // The first of the two fixed amounts is added, the second one below is taken off: 6484.1 + 200
    // = 6684.1, then 6684.1 - 75.5 = 6608.6.
    QCOMPARE(result(), QStringLiteral("6684.1"));
    QVERIFY(typeInto(QStringLiteral("Text11(1)"), QStringLiteral("75.5")));
    QCOMPARE(result(), QStringLiteral("6608.6"));

    // 3 absence days: (400 + 4360) / 30 x 3.
    QVERIFY(pick(QStringLiteral("Combo11"), QStringLiteral("3")));
    QCOMPARE(value(QStringLiteral("Text12")), QStringLiteral("476"));
    QCOMPARE(result(), QStringLiteral("6132.6"));

    // A click on step 5 in the step table: V2 = 12.5% of 4590 = 573.75,
    // 3 days at (400 + 4590) / 30 = 499, and the result uses the new step's
    // N: 573.75 + 5265.4 + 917.5 + 200 - 499 - 75.5.
    QVERIFY(clickStep(5, QStringLiteral("List3(2)")));
    // Unchanged by the step click, because it is a share of the first step and not of the chosen
    // one.
    QCOMPARE(value(QStringLiteral("Text7")), QStringLiteral("917.5"));
    QCOMPARE(value(QStringLiteral("Text15")), QStringLiteral("573.75"));
    QCOMPARE(value(QStringLiteral("Text12")), QStringLiteral("499"));
    QCOMPARE(result(), QStringLiteral("6382.15"));

    // A click on the percentage of the basic empties it: its value is gone.
    QVERIFY(bringUp(field(QStringLiteral("Text9"))));
    drive::click(field(QStringLiteral("Text9")));
    // An empty percentage counts as 0, and its share leaves the result at once: 6382.15 - 573.75 =
    // 5808.4.
    QCOMPARE(value(QStringLiteral("Text9")), QString());
    QCOMPARE(value(QStringLiteral("Text15")), QStringLiteral("0"));
    QCOMPARE(result(), QStringLiteral("5808.4"));

    // 33.333% of 3670 is shown as computed, the result with two decimals:
    // 5265.4 + 1223.3211 + 200 - 499 - 75.5 = 6114.2211.
    QVERIFY(typeInto(QStringLiteral("Text8"), QStringLiteral("33.333")));
    QCOMPARE(value(QStringLiteral("Text7")), QStringLiteral("1223.3211"));
    QCOMPARE(result(), QStringLiteral("6114.22"));
}

// What is typed into the edit box of the absence days or of the rate is no
// choice: neither Enter nor leaving the box acts on it, also when it reads
// exactly like an entry of the list. The absence days typed count at once
// and at each recomputation, the rate typed never.
void TestMainWindowCalculators::typingIntoAnEditableListChoosesNothing()
{
    Form1 *w = window();
    // "المرتبة الاولى" step 1: N = 1725 x 0.91 + 400 + 258.75 = 2228.5.
    QCOMPARE(value(QStringLiteral("Text16")), QStringLiteral("2228.5"));
    // 7 days at (400 + 1725) / 30 = 495.83.
    QVERIFY(typeIntoBox(QStringLiteral("Combo11"), QStringLiteral("7"), QStringLiteral("Text11(0)")));
    QCOMPARE(value(QStringLiteral("Text12")), QStringLiteral("495.83"));
    // 2228.5 - 495.83. The typed number is used as the count of days even though no entry was
    // chosen.
    QCOMPARE(value(QStringLiteral("Text16")), QStringLiteral("1732.67"));

    // Step 2, 1840: the typed 7 days at (400 + 1840) / 30 = 522.67, and
    // N = 1840 x 0.91 + 400 + 276 = 2350.4.
    QVERIFY(clickStep(2));
    QCOMPARE(value(QStringLiteral("Text12")), QStringLiteral("522.67"));
    // 2350.4 - 522.67. The typed 7 was read again for the new step, without anyone touching the
    // box.
    QCOMPARE(value(QStringLiteral("Text16")), QStringLiteral("1827.73"));

    auto *check1 = control<ui::PushOption>(w, QStringLiteral("Check1"));
    // "10%" is an entry that rateChangeRelabelsAndRecomputesKeepingTheStep() chooses from the same
    // list; typed into the box it must have no effect.
    for (const QString &typed : {QStringLiteral("7%"), QStringLiteral("10%")}) {
        QVERIFY(typeIntoBox(QStringLiteral("Combo12"), typed, QStringLiteral("Text8")));
        // Two clicks on the net toggle set off recomputations and leave the toggle as it was. If a
        // recomputation read the typed rate, the captions below would change.
        drive::click(check1);
        drive::click(check1);
        QCOMPARE(control<ui::Frame>(w, QStringLiteral("Frame12"))->title(), QStringLiteral("15% غلاء معيشة"));
        QCOMPARE(check1->text(), QStringLiteral("-15%"));
        QCOMPARE(caption(QStringLiteral("Label1(18)")), QStringLiteral("الصافي +15%"));
        // 15% of 1840, the basic of step 2. At 10% it would be 184.
        QCOMPARE(caption(QStringLiteral("Label2(19)")), QStringLiteral("276"));
    }
}

void TestMainWindowCalculators::additionsFollowTheTypedFields_data()
{
    // One flat list of field and text pairs, typed from left to right. The order counts: a later
    // field has to update the amounts that earlier ones produced.
    QTest::addColumn<QStringList>("typed"); // field name, text, field name, text, ...
    QTest::addColumn<QStringList>("amounts"); // TextHsab(8), (7), (9), (10)
    QTest::addColumn<QString>("net");

    // Grade 5, step 4: F 3670, B 4360, C 15% of 4360 = 654.
    QTest::newRow("percentages of the first step and of the basic, fixed amounts")
        << QStringList{"TextHsab(1)", "10", "TextHsab(2)", "5", "TextHsab(5)", "100",
                       "TextHsab(3)", "2",  "TextHsab(4)", "3", "TextHsab(6)", "50"}
        << QStringList{"367", "218", "73.4", "130.8"}
        // (4360 + 100 + 218 + 367) + 654 - (50 + 73.4 + 130.8)
        << QStringLiteral("5444.8");
    // The basic is typed last, when the percentages already stand. 5% and 3% move to 300 and 180,
    // while the shares of the first step keep their 367 and 73.4.
    QTest::newRow("an edited basic moves the percentages of the basic, not the allowance")
        << QStringList{"TextHsab(1)", "10", "TextHsab(2)", "5", "TextHsab(5)", "100", "TextHsab(3)", "2",
                       "TextHsab(4)", "3",  "TextHsab(6)", "50", "TextHsab(0)", "6000"}
        << QStringList{"367", "300", "73.4", "180"}
        // (6000 + 100 + 300 + 367) + 654 - (50 + 73.4 + 180)
        << QStringLiteral("7117.6");
    // Percentages that were never typed come out as "0", not as empty text, and the net is not
    // stopped at zero.
    QTest::newRow("a deduction beyond the additions gives a negative net")
        << QStringList{"TextHsab(1)", "10", "TextHsab(6)", "20000"} << QStringList{"367", "0", "0", "0"}
        // (4360 + 367) + 654 - 20000
        << QStringLiteral("-14619");
}

void TestMainWindowCalculators::additionsFollowTheTypedFields()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, amounts);
    QFETCH(QString, net);

    QVERIFY(choose(General, QStringLiteral("موظف رسمي"), Grade5));
    QVERIFY(clickStep(4));
    // Takes two entries at a time; the condition keeps i + 1 inside the list.
    for (int i = 0; i + 1 < typed.size(); i += 2)
        QVERIFY2(typeInto(typed[i], typed[i + 1]), qPrintable(typed[i]));

    // The amounts start with TextHsab(8) and go on with (7), (9) and (10), so the first two are
    // not in the order of the field numbers.
    QCOMPARE(value(QStringLiteral("TextHsab(8)")), amounts[0]);
    QCOMPARE(value(QStringLiteral("TextHsab(7)")), amounts[1]);
    QCOMPARE(value(QStringLiteral("TextHsab(9)")), amounts[2]);
    QCOMPARE(value(QStringLiteral("TextHsab(10)")), amounts[3]);
    QCOMPARE(value(QStringLiteral("TextHsab(11)")), net);
    // The allowance stays at 15% of the 4360 from the step table. In the row with the typed basic
    // of 6000 it would be 900 if it followed the field.
    QCOMPARE(caption(QStringLiteral("Label2(20)")), QStringLiteral("654"));
}

// A step of one grade can pay exactly the first-step salary of another grade
// of the same category. Going from that step to the other grade leaves the
// basic as it is, yet the percentage of the first step must follow the new
// grade's first step.
void TestMainWindowCalculators::additionsFollowTheFirstStepOfANewGradeWithTheSameBasic()
{
    ui::ListBox *groups = list(QStringLiteral("Combo3"));
    ui::ListBox *categories = list(QStringLiteral("Combo1"));
    ui::ListBox *grades = list(QStringLiteral("Combo2"));
    ui::ListBox *basics = list(QStringLiteral("List3(1)"));

    QString group, category, fromGrade, toGrade;
    // 0 stands for "not found yet" and ends all the loops below as soon as a pair of grades is
    // found. The pair is searched for in the lists themselves, so the test is not tied to
    // particular grades.
    int step = 0;
    for (int g = 0; g < groups->count() && step == 0; ++g) {
        QVERIFY(clickRowAt(groups, g));
        for (int c = 0; c < categories->count() && step == 0; ++c) {
            QVERIFY(clickRowAt(categories, c));
            // The basic column of each grade in the current category, with the row of the grade as
            // index.
            QList<QStringList> scale;
            for (int r = 0; r < grades->count(); ++r) {
                QVERIFY(clickRowAt(grades, r));
                scale << rows(basics);
            }
            for (int from = 0; from < scale.size() && step == 0; ++from)
                for (int to = 0; to < scale.size() && step == 0; ++to) {
                    // Where the first-step salary of one grade appears in another grade's column.
                    // value(0) gives an empty text for a grade without steps, where an index would
                    // be out of range.
                    const qsizetype at = scale[from].indexOf(scale[to].value(0));
                    // Position 0 is left out along with -1 for "not found": if both grades began
                    // with the same salary, the percentage of the first step would be equal in
                    // both and prove nothing.
                    if (to != from && at > 0) {
                        group = chosenText(groups);
                        category = chosenText(categories);
                        fromGrade = grades->item(from)->text();
                        toGrade = grades->item(to)->text();
                        // From row to step number: a match in row 3 is step 4.
                        step = int(at) + 1;
                    }
                }
        }
    }
    // Without such a pair the checks below would have nothing to work on, so the test fails here
    // with a reason.
    QVERIFY2(step > 0, "no step pays the first-step salary of another grade of its category");

    // The target grade is visited first just to read its first step. The test then starts from the
    // other grade, where the percentage is typed.
    QVERIFY(choose(group, category, toGrade));
    const double toFirst = basics->item(0)->text().toDouble();
    QVERIFY(choose(group, category, fromGrade));
    const double fromFirst = basics->item(0)->text().toDouble();
    QVERIFY(typeInto(QStringLiteral("TextHsab(1)"), QStringLiteral("10")));
    QVERIFY(clickStep(step));
    const QString basic = value(QStringLiteral("TextHsab(0)"));
    // The precondition of the test: the chosen step pays exactly what the target grade pays at
    // step 1.
    QCOMPARE(basic.toDouble(), toFirst);
    // The percentage still belongs to the grade being left. QCOMPARE allows doubles a tiny
    // relative difference, so the division needs no rounding.
    QCOMPARE(value(QStringLiteral("TextHsab(8)")).toDouble(), fromFirst / 10);

    // Group and category are already right, so choose() clicks the grade alone and nothing in
    // between changes the basic.
    QVERIFY(choose(group, category, toGrade));
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(chosenRow(list(QString::fromLatin1(name))) == 0, name);
    QCOMPARE(caption(QStringLiteral("Label2(0)")), QStringLiteral("1"));
    // The basic reads the same before and after the change of grade. An update that waited for the
    // basic to change would therefore leave the old percentage standing in the next check.
    QCOMPARE(value(QStringLiteral("TextHsab(0)")), basic);
    QCOMPARE(value(QStringLiteral("TextHsab(8)")).toDouble(), toFirst / 10);
    // Net: B + 10% of the new first step + 15% of B.
    QCOMPARE(value(QStringLiteral("TextHsab(11)")).toDouble(), toFirst + toFirst / 10 + toFirst * 0.15);
}

// From 15% to 5% with the allowance in the net column and step 5 of
// "المرتبة الاولى" selected: B 2185, net 2185 x 0.91 + 400 = 2388.35,
// allowance 109.25.
void TestMainWindowCalculators::rateChangeRelabelsAndRecomputesKeepingTheStep()
{
    Form1 *w = window();
    auto *check1 = control<ui::PushOption>(w, QStringLiteral("Check1"));
    // The toggle has to be on at the start, because the net column is checked below with the
    // allowance included.
    QVERIFY(check1 && check1->isChecked());
    QVERIFY(clickStep(5, QStringLiteral("List3(2)")));
    // The same 10% in two panels, percentages and additions, so that both can be checked for the
    // new rate.
    QVERIFY(typeInto(QStringLiteral("Text9"), QStringLiteral("10")));
    QVERIFY(typeInto(QStringLiteral("TextHsab(2)"), QStringLiteral("10")));
    // The state before the change, at 15%. Without it the figures further down would not prove
    // that the rate moved them.
    QCOMPARE(value(QStringLiteral("TextHsab(11)")), QStringLiteral("2731.25")); // 2185 + 218.5 + 327.75

    QVERIFY(chooseEntry(dropList(QStringLiteral("Combo12")), QStringLiteral("5%")));

    // The rate appears in captions on several panels and on the toggle. All of them must name the
    // new rate, and the toggle must change its text without changing its state.
    QCOMPARE(control<ui::Frame>(w, QStringLiteral("Frame12"))->title(), QStringLiteral("5% غلاء معيشة"));
    QCOMPARE(caption(QStringLiteral("Label45")), QStringLiteral("الصافي بعدإضافة النسبة +5%بدل غلاء"));
    QCOMPARE(caption(QStringLiteral("Label6(25)")), QStringLiteral("نسبة 5%"));
    QCOMPARE(caption(QStringLiteral("Label6(24)")), QStringLiteral("الصافي + 5%"));
    QCOMPARE(check1->text(), QStringLiteral("-5%"));
    QVERIFY(check1->isChecked());
    QCOMPARE(caption(QStringLiteral("Label1(18)")), QStringLiteral("الصافي +5%"));

    // A new rate rebuilds the step table. The selection must still be on row 4, step 5, in all
    // three columns.
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(chosenRow(list(QString::fromLatin1(name))) == 4, name);
    QCOMPARE(caption(QStringLiteral("Label2(0)")), QStringLiteral("5"));

    // Every row of the net column: basic x 0.91 + 400 + basic x 5%.
    const QStringList net = rows(list(QStringLiteral("List3(2)")));
    QCOMPARE(net.size(), 15);
    for (int n = 1; n <= 15; ++n) {
        const int basic = 1725 + (n - 1) * 115;
        // The shares 0.91 and 0.05 are joined to 96 / 100, so the product stays in whole numbers
        // until the division. The column shows two decimals throughout: step 1 is 1656 + 400,
        // written "2056.00".
        const QString expected = QString::number(basic * 96 / 100.0 + 400, 'f', 2);
        QVERIFY2(net[n - 1] == expected, qPrintable(QStringLiteral("step %1: %2").arg(n).arg(net[n - 1])));
    }

    QCOMPARE(caption(QStringLiteral("Label2(19)")), QStringLiteral("109.25"));
    // The same sum as row 5 of the net column, but the label drops the trailing zero: "2497.6"
    // against "2497.60".
    QCOMPARE(caption(QStringLiteral("Label2(18)")), QStringLiteral("2497.6"));
    QCOMPARE(caption(QStringLiteral("Label2(20)")), QStringLiteral("109.25"));
    QCOMPARE(value(QStringLiteral("TextHsab(11)")), QStringLiteral("2512.75")); // 2185 + 218.5 + 109.25
    QCOMPARE(value(QStringLiteral("Text16")), QStringLiteral("2716.1"));        // 218.5 + 2497.6

    // On step 1 the rebuilt table leaves the basic as it was; the additions
    // still take the new allowance: 1725 + 172.5 + 172.5 at 10%.
    QVERIFY(clickStep(1));
    QVERIFY(chooseEntry(dropList(QStringLiteral("Combo12")), QStringLiteral("10%")));
    QCOMPARE(caption(QStringLiteral("Label2(20)")), QStringLiteral("172.5"));
    QCOMPARE(value(QStringLiteral("TextHsab(11)")), QStringLiteral("2070"));
    QCOMPARE(value(QStringLiteral("Text16")), QStringLiteral("2314.75")); // 172.5 + 1969.75 + 172.5
}

void TestMainWindowCalculators::workersGratuity_data()
{
    // shownMonths is what the field reads after the window has corrected the typed number; net
    // includes the leave compensation.
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("months");
    QTest::addColumn<bool>("resigned");
    QTest::addColumn<QString>("leaveDays");
    QTest::addColumn<QString>("shownMonths");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("netAtStep2");

    // "عمال مرتبة أ": step 1 pays 1485, step 2 1590.
    // 7 years: 5 half wages and 2 whole ones; 11 months at a twelfth.
    QTest::newRow("months above 11 count as 11 for a worker who did not resign")
        << "7" << "15" << false << "10" << "11" << "495"
        << "8538.75"  // 6682.5 + 1361.25 + 495
        << "9142.5";  // 7155 + 1457.5 + 530
    // The months are still cut to 11 in the field, although they add nothing to the amount of
    // someone who resigned.
    QTest::newRow("resigned between 6 and 10 years: two thirds, no months")
        << "7" << "15" << true << "10" << "11" << "495"
        << "4950"     // 6682.5 x 2 / 3 + 495
        << "5300";    // 7155 x 2 / 3 + 530
    QTest::newRow("resigned after one year: the leave compensation alone")
        << "1" << "4" << true << "10" << "4" << "495" << "495" << "530";
    // 5 x 742.5 = 3712.5 at step 1 and 5 x 795 = 3975 at step 2, with no months and no leave
    // added.
    QTest::newRow("five years without resigning: half a wage a year")
        << "5" << "0" << false << "0" << "0" << "0" << "3712.5" << "3975";
}

void TestMainWindowCalculators::workersGratuity()
{
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(bool, resigned);
    QFETCH(QString, leaveDays);
    QFETCH(QString, shownMonths);
    QFETCH(QString, leave);
    QFETCH(QString, net);
    QFETCH(QString, netAtStep2);

    // No grade is given: the category starts at its first one, whose step 1 pays the 1485 checked
    // below.
    QVERIFY(choose(General, QStringLiteral("عمـال")));
    auto *check01 = control<QCheckBox>(window(), QStringLiteral("Check01"));
    QVERIFY(bringUp(check01));
    QVERIFY(check01->isChecked());
    QCOMPARE(caption(QStringLiteral("Label027")), QStringLiteral("1485"));

    QVERIFY(typeInto(QStringLiteral("Text05"), years));
    QVERIFY(typeInto(QStringLiteral("Text04"), months));
    QVERIFY(typeInto(QStringLiteral("Text10"), leaveDays));
    // The box starts ticked, which means resigned, so it is clicked just for the rows of workers
    // who did not resign. This happens after the typing, so the net also has to follow the box.
    if (!resigned)
        drive::click(check01);
    QCOMPARE(check01->isChecked(), resigned);
    QCOMPARE(value(QStringLiteral("Text04")), shownMonths);
    QCOMPARE(caption(QStringLiteral("Label43")), leave);
    QCOMPARE(caption(QStringLiteral("Label028")), net);

    // The typed years, months and leave days stay in their fields; only the wage changes, and the
    // net must follow it.
    QVERIFY(clickStep(2));
    QCOMPARE(caption(QStringLiteral("Label027")), QStringLiteral("1590"));
    QCOMPARE(caption(QStringLiteral("Label028")), netAtStep2);
}

void TestMainWindowCalculators::overtimeHoursFollowTheDays_data()
{
    // The two rows of the overtime panel work alike, and the same test runs on each with its own
    // fields, its own reward label and a different number of days.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("reward");
    QTest::addColumn<QString>("days");

    QTest::newRow("ordinary days") << 0 << QStringLiteral("Label34") << QStringLiteral("12");
    QTest::newRow("weekends and holidays") << 1 << QStringLiteral("Label35") << QStringLiteral("9");
}

// "المرتبة الاولى" step 1: an hour is worth 1725 / 155, a day of transport
// 400 / 30.
void TestMainWindowCalculators::overtimeHoursFollowTheDays()
{
    QFETCH(int, row);
    QFETCH(QString, reward);
    QFETCH(QString, days);

    // Each row owns two neighbouring fields: row 0 has Text2(0) for the hours per day and Text2(1)
    // for the total, row 1 has Text2(2) and Text2(3).
    const QString dayList = QStringLiteral("Combo8(%1)").arg(row);
    const QString perDay = QStringLiteral("Text2(%1)").arg(2 * row);
    const QString total = QStringLiteral("Text2(%1)").arg(2 * row + 1);
    const int d = days.toInt();

    QVERIFY(pick(dayList, days));
    // Choosing days in an untouched row sets one hour a day, so the total equals the number of
    // days.
    QCOMPARE(value(perDay), QStringLiteral("1"));
    QCOMPARE(value(total), days);

    QVERIFY(typeInto(perDay, QStringLiteral("9")));
    // More than 7 hours a day are cut to 7, and the total uses the corrected number: 12 days give
    // 84, not 108.
    QCOMPARE(value(perDay), QStringLiteral("7"));
    QCOMPARE(value(total), QString::number(7 * d));

    QVERIFY(typeInto(perDay, QStringLiteral("4")));
    QCOMPARE(value(total), QString::number(4 * d));
    QVERIFY(pick(dayList, QStringLiteral("5")));
    // Changing the days keeps the hours per day that were typed and recomputes the total: 5 x 4 =
    // 20.
    QCOMPARE(value(perDay), QStringLiteral("4"));
    QCOMPARE(value(total), QStringLiteral("20"));
    QCOMPARE(caption(reward), QStringLiteral("222.58")); // 20 x 1725 / 155

    // A total typed directly: 33 x 1725 / 155; transport 5 x 400 / 30.
    QVERIFY(typeInto(total, QStringLiteral("33")));
    QCOMPARE(caption(reward), QStringLiteral("367.26"));
    // The other row has no hours, so the sum of both rows equals this one.
    QCOMPARE(caption(QStringLiteral("Label3(19)")), QStringLiteral("367.26"));
    // Transport goes by the 5 days and not by the hours, so the typed total leaves it alone. The
    // grand total is 367.26 + 66.67 = 433.93.
    QCOMPARE(caption(QStringLiteral("Label3(21)")), QStringLiteral("66.67"));
    QCOMPARE(caption(QStringLiteral("Label3(16)")), QStringLiteral("433.93"));

    // No days means no overtime: hours per day, total and money all go to 0, including the total
    // of 33 that was typed directly.
    QVERIFY(pick(dayList, QStringLiteral("0")));
    QCOMPARE(value(perDay), QStringLiteral("0"));
    QCOMPARE(value(total), QStringLiteral("0"));
    QCOMPARE(caption(reward), QStringLiteral("0"));
    QCOMPARE(caption(QStringLiteral("Label3(16)")), QStringLiteral("0"));
}

TARVELO_UI_TEST_MAIN(TestMainWindowCalculators)
#include "tst_ui_calculators.moc"
