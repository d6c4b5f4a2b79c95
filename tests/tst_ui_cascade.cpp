// The main window's selection cascade as the user drives it: start-up, scale
// group, category, grade and step, the step table, the grade details and the
// net toggle.

#include "form1_driver.h"

#include "core/numbers/hijri.h"

#include <QRegularExpression>

using drive::chosenRow;
using drive::chosenText;
using drive::clickRow;
using drive::clickRowAt;
using drive::Education;
using drive::General;
using drive::Judiciary;
using drive::Military;
using drive::OldHealth;
using drive::rows;
using drive::Teachers;

// Drives the main window through its own lists and buttons and compares what it then shows: list
// rows, label captions, window title, button states and panel positions. A fresh window is opened
// before each test run and destroyed after it, so no selection carries over. Tests pick a group,
// then a category, then a grade; the window fills the three step columns and the details from
// that, and the expected figures were worked out beforehand. Values are compared at once, while
// panel positions are polled until they arrive. Controls are looked up by name in the current
// window, so a pointer to one must not outlive that window.
class TestMainWindowCascade : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init and cleanup by name and runs them around each data row too, not just
    // around each test function.
    void init();
    void cleanup();

    void startsOnTheFirstGradeWithTheAllowanceInTheNet();
    // Qt Test pairs a _data slot with its test by name, so the two must be renamed together.
    void costOfLivingRateFollowsTheHijriYear_data();
    void costOfLivingRateFollowsTheHijriYear();
    void choosingAGradeRunsTheWholeRoad();
    void groupSetsThirdDetailHeadingAndOvertimeButton_data();
    void groupSetsThirdDetailHeadingAndOvertimeButton();
    void overtimePanelIsLeftWhenItsButtonTurnsDisabled();
    void endOfServiceButtonFollowsGroupAndCategory_data();
    void endOfServiceButtonFollowsGroupAndCategory();
    void netToggleRebuildsTheTableAndKeepsTheStep_data();
    void netToggleRebuildsTheTableAndKeepsTheStep();
    void captainIncrementDependsOnTheSelectedStep_data();
    void captainIncrementDependsOnTheSelectedStep();
    void captainStepsRiseBy430ThenBy230();
    void teachersJumpAtStepSix();
    void militaryNetIncludesSubsistence_data();
    void militaryNetIncludesSubsistence();
    void singleStepGradeShowsItsHourValue();

private:
    void open(const QDateTime &now);
    // Looks the list up afresh on each call, so it stays right after open() has replaced the
    // window.
    ui::ListBox *list(const QString &name) const { return control<ui::ListBox>(m_window.get(), name); }
    QString caption(const QString &label) const;
    // An empty category or grade means no click at that level, which keeps the row the window
    // selected itself. The result must be checked, since a failed choice would leave the test
    // comparing figures of another grade.
    [[nodiscard]] bool choose(const QString &group, const QString &category = {}, const QString &grade = {});
    // Owns the window under test. Assigning a new one destroys the old one along with its
    // controls.
    std::unique_ptr<Form1> m_window;
};

// Replaces the window with one started at the given moment; the date matters because the allowance
// rate depends on the Hijri year.
void TestMainWindowCascade::open(const QDateTime &now)
{
    m_window = drive::openMainWindow(now);
    // The tests dereference these six lists without a null check, so their presence is established
    // here. When this fails inside init(), Qt Test records the failure and does not run the test
    // function.
    for (const char *name : {"Combo3", "Combo1", "Combo2", "List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(list(QString::fromLatin1(name)), name);
}

void TestMainWindowCascade::init()
{
    open(drive::in1448());
}

void TestMainWindowCascade::cleanup()
{
    m_window.reset();
}

// A missing label gives a text such as "<no Label2(0)>" instead of a null dereference, so the
// comparison fails and names the label.
QString TestMainWindowCascade::caption(const QString &label) const
{
    const auto *found = control<ui::Label>(m_window.get(), label);
    return found ? found->caption() : QStringLiteral("<no %1>").arg(label);
}

// Clicks from the top of the cascade down, because choosing a group decides which categories are
// offered and a category decides the grades. Returns false at the first row that can't be clicked.
bool TestMainWindowCascade::choose(const QString &group, const QString &category, const QString &grade)
{
    if (!clickRow(list(QStringLiteral("Combo3")), group))
        return false;
    if (!category.isEmpty() && !clickRow(list(QStringLiteral("Combo1")), category))
        return false;
    if (!grade.isEmpty() && !clickRow(list(QStringLiteral("Combo2")), grade))
        return false;
    // Reads the texts back once all clicks are done, so a later click that disturbed an earlier
    // choice also counts as a failure.
    return chosenText(list(QStringLiteral("Combo3"))) == group
           && (category.isEmpty() || chosenText(list(QStringLiteral("Combo1"))) == category)
           && (grade.isEmpty() || chosenText(list(QStringLiteral("Combo2"))) == grade);
}

// Nothing is clicked here: all the values come from the window's own start-up selection.
void TestMainWindowCascade::startsOnTheFirstGradeWithTheAllowanceInTheNet()
{
    Form1 *w = m_window.get();
    QCOMPARE(chosenRow(list(QStringLiteral("Combo3"))), 0);
    QCOMPARE(chosenText(list(QStringLiteral("Combo3"))), General);
    QCOMPARE(chosenText(list(QStringLiteral("Combo1"))), QStringLiteral("موظف رسمي"));
    QCOMPARE(chosenText(list(QStringLiteral("Combo2"))), QStringLiteral("المرتبة الاولى"));
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(chosenRow(list(QString::fromLatin1(name))) == 0, name);
    QCOMPARE(caption(QStringLiteral("Label2(0)")), QStringLiteral("1"));

    // The net column has the 15% of 1448 added to the plain net
    // (1969.75 + 1725 x 0.15).
    QCOMPARE(list(QStringLiteral("List3(0)"))->item(0)->text(), QStringLiteral("01"));
    QCOMPARE(list(QStringLiteral("List3(1)"))->item(0)->text(), QStringLiteral("1725"));
    QCOMPARE(list(QStringLiteral("List3(2)"))->item(0)->text(), QStringLiteral("2228.50"));
    auto *check1 = control<ui::PushOption>(w, QStringLiteral("Check1"));
    QVERIFY(check1->isChecked());
    // The caption names what the next click will do: "-15%" while the allowance is in the net,
    // "+15%" while it is out.
    QCOMPARE(check1->text(), QStringLiteral("-15%"));
    QCOMPARE(caption(QStringLiteral("Label1(18)")), QStringLiteral("الصافي +15%"));

    QVERIFY(control<ui::PushOption>(w, QStringLiteral("Option1(3)"))->isChecked());
    QCOMPARE(w->CurrentPanel, 3);
    // The frame may need the event loop to run before it reaches its place, so its position is
    // polled, unlike CurrentPanel, which must be right already.
    QTRY_COMPARE(control<ui::Frame>(w, QStringLiteral("Frame16"))->left(), 692.5);

    // Weekday, " - ", the Hijri date of the start-up moment, then the time
    // of start-up on a second line.
    static const QRegularExpression dateLine(QStringLiteral("^\\S+ - 1448/07/07\r\n[^\r\n]*9:41[^\r\n]*$"));
    // The pattern allows other text on both sides of 9:41 within the second line, so 09:41,
    // seconds or a morning mark all match. The weekday must be a single word without spaces.
    const QString line = caption(QStringLiteral("Label9"));
    QVERIFY2(dateLine.match(line).hasMatch(), qPrintable(line));
}

// The basic of step one is 1725 and its plain net 1969.75 in all rows. At 5% the allowance is 1725
// x 0.05 = 86.25 and the shown net 2056.00; at 10% it is 172.5, giving 2142.25.
void TestMainWindowCascade::costOfLivingRateFollowsTheHijriYear_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("hijriYear");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("shownNetOfStepOne");
    QTest::addColumn<QString>("allowanceOfStepOne");

    QTest::newRow("before 1430: 5%") << drive::in1429() << 1429 << QStringLiteral("5%")
                                     << QStringLiteral("2056.00") << QStringLiteral("86.25");
    QTest::newRow("in 1430: 10%") << drive::in1430() << 1430 << QStringLiteral("10%")
                                  << QStringLiteral("2142.25") << QStringLiteral("172.5");
    // This date lies at the very start of 1431, so the row checks the change from 10% to 15% right
    // where it happens.
    QTest::newRow("from 1431 on: 15%") << QDateTime(QDate(2009, 12, 18), QTime(10, 0)) << 1431
                                       << QStringLiteral("15%") << QStringLiteral("2228.50")
                                       << QStringLiteral("258.75");
}

void TestMainWindowCascade::costOfLivingRateFollowsTheHijriYear()
{
    QFETCH(QDateTime, now);
    QFETCH(int, hijriYear);
    QFETCH(QString, rate);
    QFETCH(QString, shownNetOfStepOne);
    QFETCH(QString, allowanceOfStepOne);
    // Confirms that the date really falls in the intended Hijri year, so a wrong conversion shows
    // up here and not as a puzzling rate further down.
    QCOMPARE(hijri::fromGregorian(now.date()).year, hijriYear);

    // The window from init() started in 1448 and is replaced, so controls have to be fetched after
    // this call.
    open(now);
    Form1 *w = m_window.get();
    QCOMPARE(control<ui::DropList>(w, QStringLiteral("Combo12"))->currentText(), rate);
    auto *check1 = control<ui::PushOption>(w, QStringLiteral("Check1"));
    QCOMPARE(check1->text(), QLatin1Char('-') + rate);
    QCOMPARE(caption(QStringLiteral("Label1(18)")), QStringLiteral("الصافي +") + rate);
    QCOMPARE(list(QStringLiteral("List3(2)"))->item(0)->text(), shownNetOfStepOne);
    // The detail labels drop trailing zeros (172.5) while the net column keeps two decimals
    // (2142.25), hence the different text forms in the data.
    QCOMPARE(caption(QStringLiteral("Label2(19)")), allowanceOfStepOne);

    // Without the allowance the net column shows the same plain net at
    // every rate.
    drive::click(check1);
    QCOMPARE(check1->text(), QLatin1Char('+') + rate);
    QCOMPARE(caption(QStringLiteral("Label1(18)")), QStringLiteral("الصافي"));
    QCOMPARE(list(QStringLiteral("List3(2)"))->item(0)->text(), QStringLiteral("1969.75"));
}

// Changes just the grade and follows the effect through the step table, the details and the title.
// The start-up group and category stay as they are.
void TestMainWindowCascade::choosingAGradeRunsTheWholeRoad()
{
    QVERIFY(clickRow(list(QStringLiteral("Combo2")), QStringLiteral("المرتبة الخامسة")));

    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(list(QString::fromLatin1(name))->count() == 15, name);
    QCOMPARE(list(QStringLiteral("List3(0)"))->item(0)->text(), QStringLiteral("01"));
    QCOMPARE(list(QStringLiteral("List3(0)"))->item(1)->text(), QStringLiteral("02"));
    QCOMPARE(list(QStringLiteral("List3(1)"))->item(0)->text(), QStringLiteral("3670"));
    QCOMPARE(list(QStringLiteral("List3(1)"))->item(1)->text(), QStringLiteral("3900"));
    // The plain net 3739.70 plus 15% of the basic, 3670 x 0.15 = 550.50, makes 4290.20.
    QCOMPARE(list(QStringLiteral("List3(2)"))->item(0)->text(), QStringLiteral("4290.20"));
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(chosenRow(list(QString::fromLatin1(name))) == 0, name);

    QCOMPARE(caption(QStringLiteral("Label2(0)")), QStringLiteral("1"));
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("3670"));
    QCOMPARE(caption(QStringLiteral("Label2(2)")), QStringLiteral("23.68"));
    QCOMPARE(caption(QStringLiteral("Label2(3)")), QStringLiteral("400"));
    // Equals the rise from step 1 to step 2 in the table: 3900 - 3670 = 230.
    QCOMPARE(caption(QStringLiteral("Label2(4)")), QStringLiteral("230"));
    QCOMPARE(caption(QStringLiteral("Label2(5)")), QStringLiteral("150"));
    QCOMPARE(caption(QStringLiteral("Label2(8)")), QStringLiteral("330.3"));
    // The basic less 9%, plus the 400 above: 3670 - 330.3 + 400 = 3739.7. This label holds the
    // plain net although the allowance is switched on; just the net column includes it.
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("3739.7"));
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral(" برنامج Tarvelo 4.3 - موظف رسمي (المرتبة الخامسة)  الدرجة 1"));

    // Without the allowance the net column shows the plain nets.
    drive::click(control<ui::PushOption>(m_window.get(), QStringLiteral("Check1")));
    QCOMPARE(caption(QStringLiteral("Label1(18)")), QStringLiteral("الصافي"));
    QCOMPARE(list(QStringLiteral("List3(2)"))->item(0)->text(), QStringLiteral("3739.70"));
    // Step 2 by the same rule: 3900 x 0.91 + 400 = 3949.00.
    QCOMPARE(list(QStringLiteral("List3(2)"))->item(1)->text(), QStringLiteral("3949.00"));
}

void TestMainWindowCascade::groupSetsThirdDetailHeadingAndOvertimeButton_data()
{
    // The groups are chosen one after another in the same window, and the expectations hold for
    // the last one. The two-group rows prove that what the first group changed is set back by the
    // second.
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("overtimeEnabled");

    QTest::newRow("military: subsistence, no overtime")
        << QStringList{Military} << QStringLiteral("بدل إعاشة") << false;
    QTest::newRow("old health scale: hours allowance")
        << QStringList{OldHealth} << QStringLiteral("بدل ساعات") << true;
    QTest::newRow("another group after the military: hour value, overtime back")
        << QStringList{Military, Judiciary} << QStringLiteral("قيمة الساعة") << true;
    QTest::newRow("another group after the old health scale: hour value")
        << QStringList{OldHealth, Education} << QStringLiteral("قيمة الساعة") << true;
}

void TestMainWindowCascade::groupSetsThirdDetailHeadingAndOvertimeButton()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, heading);
    QFETCH(bool, overtimeEnabled);

    for (const QString &group : groups)
        QVERIFY(choose(group));
    QCOMPARE(caption(QStringLiteral("Label2(15)")), heading);
    QCOMPARE(control<ui::PushOption>(m_window.get(), QStringLiteral("Option1(5)"))->isEnabled(), overtimeEnabled);
}

// The overtime panel has to be in use before its button is disabled, otherwise the switch to
// another panel would not be exercised.
void TestMainWindowCascade::overtimePanelIsLeftWhenItsButtonTurnsDisabled()
{
    Form1 *w = m_window.get();
    auto *overtime = control<ui::PushOption>(w, QStringLiteral("Option1(5)"));
    auto *frame8 = control<ui::Frame>(w, QStringLiteral("Frame8"));
    drive::click(overtime);
    // Waits until the frame has arrived, so the group is changed from a settled state.
    QTRY_COMPARE(frame8->left(), 1052.5);

    // A group that pays no overtime leaves the panel for the percentage
    // panel at once, as a category without the gratuity leaves its panel:
    // no panel stays in use behind a disabled button.
    QVERIFY(choose(Military));
    QVERIFY(!overtime->isEnabled());
    QVERIFY(!overtime->isChecked());
    QCOMPARE(w->CurrentPanel, 3);
    QVERIFY(frame8->isHidden());

    // Choosing a category within the same group runs the cascade again and must neither bring the
    // overtime panel back nor move away from panel 3.
    QVERIFY(choose(Military, QStringLiteral("الأفراد")));
    QCOMPARE(w->CurrentPanel, 3);
    QVERIFY(control<ui::PushOption>(w, QStringLiteral("Option1(3)"))->isChecked());
    QVERIFY(!overtime->isChecked());
    QVERIFY(frame8->isHidden());
    QTRY_COMPARE(control<ui::Frame>(w, QStringLiteral("Frame16"))->left(), 692.5);
}

// Each row starts with the end-of-service panel open. Where the button stays enabled the panel
// must stay too; where it turns disabled the window must fall back to panel 3.
void TestMainWindowCascade::endOfServiceButtonFollowsGroupAndCategory_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("general group, any of its categories") << General << QStringLiteral("بند 105") << true;
    // Within the same group the category decides: this row and the next share Education and differ
    // in the button state.
    QTest::newRow("teachers outside the general group") << Education << Teachers << true;
    QTest::newRow("other category of education: back to the percentage panel")
        << Education << QStringLiteral("سلم أعضاء هيئة تدريس") << false;
    QTest::newRow("military: back to the percentage panel") << Military << QStringLiteral("الضباط") << false;
}

void TestMainWindowCascade::endOfServiceButtonFollowsGroupAndCategory()
{
    QFETCH(QString, group);
    QFETCH(QString, category);
    QFETCH(bool, enabled);

    Form1 *w = m_window.get();
    auto *endOfService = control<ui::PushOption>(w, QStringLiteral("Option1(4)"));
    drive::click(endOfService);
    QTRY_COMPARE(control<ui::Frame>(w, QStringLiteral("Frame7"))->left(), 1112.5);

    QVERIFY(choose(group, category));
    QCOMPARE(endOfService->isEnabled(), enabled);
    // The number is also the index of the Option1 button that must be checked and selects the
    // frame to look up.
    const int panel = enabled ? 4 : 3;
    QCOMPARE(w->CurrentPanel, panel);
    QVERIFY(control<ui::PushOption>(w, QStringLiteral("Option1(%1)").arg(panel))->isChecked());
    const ui::Frame *chosen = drive::panel(w, panel);
    const ui::Frame *other = drive::panel(w, enabled ? 3 : 4);
    // Both frames are dereferenced below, so a failed lookup has to end the test here.
    QVERIFY(chosen && other);
    // The panel in use is centred in a width of 5000 twips. For example, a frame 2775 wide ends at
    // (5000 - 2775) / 2 = 1112.5, the position awaited above for Frame7.
    QTRY_COMPARE(chosen->left(), (5000 - chosen->widthTwips()) / 2);
    QVERIFY(other->isHidden());
}

// The window starts with the allowance included, so one click takes it out and a second puts it
// back. For step 5 the plain net is 2185 x 0.91 + 400 = 2388.35, and 15% of 2185, 327.75, brings
// it to 2716.10.
void TestMainWindowCascade::netToggleRebuildsTheTableAndKeepsTheStep_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("toggleCaption");
    QTest::addColumn<QString>("netHeading");
    QTest::addColumn<QString>("shownNetOfStepOne");
    QTest::addColumn<QString>("shownNetOfStepFive");

    QTest::newRow("first click leaves the allowance out")
        << 1 << false << QStringLiteral("+15%") << QStringLiteral("الصافي") << QStringLiteral("1969.75")
        << QStringLiteral("2388.35");
    QTest::newRow("second click adds it again")
        << 2 << true << QStringLiteral("-15%") << QStringLiteral("الصافي +15%") << QStringLiteral("2228.50")
        << QStringLiteral("2716.10");
}

void TestMainWindowCascade::netToggleRebuildsTheTableAndKeepsTheStep()
{
    QFETCH(int, clicks);
    QFETCH(bool, checked);
    QFETCH(QString, toggleCaption);
    QFETCH(QString, netHeading);
    QFETCH(QString, shownNetOfStepOne);
    QFETCH(QString, shownNetOfStepFive);

    // Step 5, chosen with the keyboard in the net column.
    ui::ListBox *netColumn = list(QStringLiteral("List3(2)"));
    netColumn->setFocus();
    // Four presses lead from row 0 to row 4, which is step 5.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(netColumn, Qt::Key_Down);
    // A move in one column must take the other two along, since the three lists together show one
    // table.
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(chosenRow(list(QString::fromLatin1(name))) == 4, name);
    QCOMPARE(caption(QStringLiteral("Label2(0)")), QStringLiteral("5"));

    auto *check1 = control<ui::PushOption>(m_window.get(), QStringLiteral("Check1"));
    for (int i = 0; i < clicks; ++i)
        drive::click(check1);

    QCOMPARE(check1->isChecked(), checked);
    QCOMPARE(check1->text(), toggleCaption);
    QCOMPARE(caption(QStringLiteral("Label1(18)")), netHeading);
    // The list object survives the rebuild, but its rows are fetched anew here; no item pointer is
    // kept across the clicks.
    QCOMPARE(netColumn->item(0)->text(), shownNetOfStepOne);
    QCOMPARE(netColumn->item(4)->text(), shownNetOfStepFive);
    QCOMPARE(list(QStringLiteral("List3(0)"))->item(4)->text(), QStringLiteral("05"));
    QCOMPARE(list(QStringLiteral("List3(1)"))->item(0)->text(), QStringLiteral("1725"));
    QCOMPARE(list(QStringLiteral("List3(1)"))->item(4)->text(), QStringLiteral("2185"));

    // Step 5 must still be selected after the rebuild; falling back to row 0 would show the
    // details of step 1.
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(chosenRow(list(QString::fromLatin1(name))) == 4, name);
    QCOMPARE(caption(QStringLiteral("Label2(0)")), QStringLiteral("5"));
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("2185"));
    // The same value is expected for both data rows, because the detail net leaves the allowance
    // out whatever the toggle says.
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("2388.35"));
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" الدرجة 5")));
}

void TestMainWindowCascade::captainIncrementDependsOnTheSelectedStep_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("increment");

    // An empty list means no click, so the increment is read as the choice of the grade left it.
    QTest::newRow("step 1 as the grade is chosen: 430") << QList<int>{} << QStringLiteral("430");
    QTest::newRow("up to step 7: 430") << QList<int>{7} << QStringLiteral("430");
    QTest::newRow("from step 8 on: 230") << QList<int>{8} << QStringLiteral("230");
    // Going up and back down shows that the increment is worked out from the current step and
    // doesn't stick at 230.
    QTest::newRow("back from step 8 to step 7: 430 again") << QList<int>{8, 7} << QStringLiteral("430");
}

void TestMainWindowCascade::captainIncrementDependsOnTheSelectedStep()
{
    QFETCH(QList<int>, steps);
    QFETCH(QString, increment);

    QVERIFY(choose(Military, QStringLiteral("الضباط"), QStringLiteral("نقيب")));
    // Steps count from 1 and rows from 0, so step 8 is row 7.
    for (int step : steps)
        QVERIFY(clickRowAt(list(QStringLiteral("List3(1)")), step - 1));
    const QString step = QString::number(steps.isEmpty() ? 1 : steps.last());
    QCOMPARE(caption(QStringLiteral("Label2(0)")), step);
    QCOMPARE(caption(QStringLiteral("Label2(4)")), increment);
}

// Checks the basics in the table itself, where the test before it checks the increment shown in
// the details.
void TestMainWindowCascade::captainStepsRiseBy430ThenBy230()
{
    QVERIFY(choose(Military, QStringLiteral("الضباط"), QStringLiteral("نقيب")));
    const QStringList basics = rows(list(QStringLiteral("List3(1)")));
    QCOMPARE(basics.size(), 15);
    QCOMPARE(basics.first(), QStringLiteral("9120"));
    for (int row = 1; row < basics.size(); ++row) {
        const int rise = basics[row].toInt() - basics[row - 1].toInt();
        // The rise belongs to the step it leads to. Row 6 is step 7, still a rise of 430: 9120 + 6
        // x 430 = 11700. Row 7 is step 8 and adds 230, giving 11930.
        const int expected = row + 1 <= 7 ? 430 : 230;
        QVERIFY2(rise == expected, qPrintable(QStringLiteral("step %1 rises by %2").arg(row + 1).arg(rise)));
    }
}

void TestMainWindowCascade::teachersJumpAtStepSix()
{
    // Choosing the group alone also checks which category and grade the window selects by itself.
    QVERIFY(choose(Education));
    QCOMPARE(chosenText(list(QStringLiteral("Combo1"))), Teachers);
    QCOMPARE(chosenText(list(QStringLiteral("Combo2"))), QStringLiteral("المستوى الاول"));
    const QStringList basics = rows(list(QStringLiteral("List3(1)")));
    // The steps rise by 260 except into step 6, where 4905 goes to 5510, a rise of 605. Step 7
    // continues with 260, so a table built from one fixed increment would be wrong from step 6 on.
    QCOMPARE(basics.mid(0, 7), (QStringList{QStringLiteral("3865"), QStringLiteral("4125"), QStringLiteral("4385"),
                                            QStringLiteral("4645"), QStringLiteral("4905"), QStringLiteral("5510"),
                                            QStringLiteral("5770")}));

    // Row 5 is step 6; the click is made in the step number column, and the details must show the
    // basic of that same row.
    QVERIFY(clickRowAt(list(QStringLiteral("List3(0)")), 5));
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("5510"));
}

// The detail net has its own column because the label drops a trailing zero: 2865.6 there against
// 2865.60 in the list.
void TestMainWindowCascade::militaryNetIncludesSubsistence_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("shownNet");
    QTest::addColumn<QString>("plainNet");
    QTest::addColumn<QString>("detailsNet");

    // The plain net is basic x 0.91 + transport + 500; the shown net adds
    // 15% of the basic.
    QTest::newRow("officers") << QStringLiteral("الضباط") << QStringLiteral("ملازم") << QStringLiteral("6515")
                              << QStringLiteral("8005.90") << QStringLiteral("7028.65") << QStringLiteral("7028.65");
    // 2160 x 0.91 = 1965.60, plus 400 transport and 500 subsistence, is 2865.60; 15% of 2160 adds
    // 324 for the shown 3189.60. The officer row works the same way with 600 for transport.
    QTest::newRow("enlisted ranks") << QStringLiteral("الأفراد") << QStringLiteral("جندي") << QStringLiteral("2160")
                                    << QStringLiteral("3189.60") << QStringLiteral("2865.60")
                                    << QStringLiteral("2865.6");
}

void TestMainWindowCascade::militaryNetIncludesSubsistence()
{
    QFETCH(QString, category);
    QFETCH(QString, grade);
    QFETCH(QString, basic);
    QFETCH(QString, shownNet);
    QFETCH(QString, plainNet);
    QFETCH(QString, detailsNet);

    QVERIFY(choose(Military, category, grade));
    QCOMPARE(list(QStringLiteral("List3(0)"))->item(0)->text(), QStringLiteral("01"));
    QCOMPARE(list(QStringLiteral("List3(1)"))->item(0)->text(), basic);
    QCOMPARE(list(QStringLiteral("List3(2)"))->item(0)->text(), shownNet);
    // For the military this label holds the subsistence, the same 500 for both categories, where
    // other groups show an hour value.
    QCOMPARE(caption(QStringLiteral("Label2(2)")), QStringLiteral("500"));
    QCOMPARE(caption(QStringLiteral("Label2(7)")), detailsNet);

    // Without the allowance the net column shows the plain net.
    drive::click(control<ui::PushOption>(m_window.get(), QStringLiteral("Check1")));
    QCOMPARE(list(QStringLiteral("List3(2)"))->item(0)->text(), plainNet);
}

// Covers the shortest possible table: a grade with one step must still select its row in all three
// columns and fill the details.
void TestMainWindowCascade::singleStepGradeShowsItsHourValue()
{
    QVERIFY(choose(Judiciary, QStringLiteral("القضاة"), QStringLiteral("رئيس هيئة تمييز")));
    QCOMPARE(rows(list(QStringLiteral("List3(0)"))), QStringList{QStringLiteral("01")});
    for (const char *name : {"List3(0)", "List3(1)", "List3(2)"})
        QVERIFY2(chosenRow(list(QString::fromLatin1(name))) == 0, name);
    QCOMPARE(caption(QStringLiteral("Label2(0)")), QStringLiteral("1"));
    QCOMPARE(caption(QStringLiteral("Label2(1)")), QStringLiteral("36300"));
    QCOMPARE(caption(QStringLiteral("Label2(2)")), QStringLiteral("234.19"));
    // 36300 x 0.91 = 33033, so nothing is added for transport in this grade, unlike the general
    // grades above.
    QCOMPARE(caption(QStringLiteral("Label2(7)")), QStringLiteral("33033"));
}

// The class with Q_OBJECT is defined in a .cpp, so its .moc file has to be included after the
// class definition, as the last line does.
TARVELO_UI_TEST_MAIN(TestMainWindowCascade)
#include "tst_ui_cascade.moc"
