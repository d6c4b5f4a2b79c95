// The further-scales window, opened from the real main window: its two ways
// in, the cascade and the details, the calculator as the user types, the
// recomputations a new grade does and does not start, closing back to the
// main window as it was left, a fresh start at every opening, one window
// however many clicks, and none left when the main window goes; and under
// the main window's today's edition, the tables in force today with their
// note and no cost-of-living allowance, and 1426's where none is known; the
// share the retirement law in effect deducts on the main window's day; the
// figures no table gives; and editions made in the test, with further
// scales of their own or none.

#include "fixture_edition.h"
#include "form1_driver.h"
#include "further_scales_steps.h"

#include "ui/further_scales/form3.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalSpy>
#include <QWindow>

Q_DECLARE_METATYPE(const editions::Edition *)

namespace {

QList<Form3 *> furtherScalesWindows()
{
    QList<Form3 *> found;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *form3 = qobject_cast<Form3 *>(window))
            found << form3;
    return found;
}

// The value cells of the details panel, top to bottom: step, basic,
// increment, transport, internal per diem and its transport, external per
// diem and its transport, full-time allowance, net.
const QList<int> DetailValues{0, 1, 2, 15, 3, 4, 7, 14, 23, 19};

} // namespace

class TestFurtherScalesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensOnItsStartingGrade_data();
    void opensOnItsStartingGrade();
    void postGrade37NetAtTenPercent();
    void healthStepThreeWithAdditionAndDeduction();
    void backToRewardsZeroesNetAndFullTimeAllowance();
    void sameRewardAmountRecomputesNothing();
    void newFirstSalaryRenewsItsAmountsAtTheSameBasic();
    void closingShowsTheMainWindowAsItWasLeft_data();
    void closingShowsTheMainWindowAsItWasLeft();
    void reopeningStartsAfresh();
    void twoClicksOpenOneWindow_data();
    void twoClicksOpenOneWindow();
    void goesWithTheMainWindow();
    void backPictureMarkFollowsThePointer();
    void walkShowsEveryGradeWithItsSteps();
    void todaysEditionShowsTheTablesInForceToday_data();
    void todaysEditionShowsTheTablesInForceToday();
    void followsTheMainWindowsEditionAtEachOpening();
    void netDeductsTheShareOfTheLawOnTheDay_data();
    void netDeductsTheShareOfTheLawOnTheDay();
    void figuresWithoutASourceShowADash_data();
    void figuresWithoutASourceShowADash();
    void followsAnEditionMadeInTheTest_data();
    void followsAnEditionMadeInTheTest();

private:
    // Starts the main window at this moment and opens the further-scales
    // window by clicking the main window's control of that name.
    Form3 *open(const QDateTime &now, const QString &opener);
    // Opens again from the main window as it stands.
    Form3 *openAgain(const QString &opener);
    // Chooses an edition in the main window's edition list, by its name.
    [[nodiscard]] bool chooseEdition(const editions::Edition &edition) const
    {
        return drive::chooseEntry(control<QComboBox>(m_main.get(), QStringLiteral("ComboEdition")),
                                  edition.name.toString());
    }

    QString text(const QString &name) const { return control<ui::Label>(m_form3, name)->caption(); }
    ui::Field *field(int index) const { return control<ui::Field>(m_form3, ui::designName("TextHsab", index)); }
    QStringList details() const;
    // Types into a calculator field as the user does: a click selects its
    // text, the keys replace it.
    void type(int index, const QString &keys) const;

    std::unique_ptr<Form1> m_main;
    Form3 *m_form3 = nullptr;
};

void TestFurtherScalesWindow::initTestCase()
{
    editions::install(fixture::Edition);
    editions::install(fixture::EditionWithFurtherScales);
}

void TestFurtherScalesWindow::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<Form3 *>(window))
            delete window;
    m_form3 = nullptr;
    m_main.reset();
    // The main window remembers its edition; the next test starts afresh.
    forgetAllButTheEdition();
}

Form3 *TestFurtherScalesWindow::open(const QDateTime &now, const QString &opener)
{
    m_main = drive::openMainWindow(now);
    return openAgain(opener);
}

Form3 *TestFurtherScalesWindow::openAgain(const QString &opener)
{
    m_form3 = nullptr;
    drive::click(control(m_main.get(), opener));
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *form3 = qobject_cast<Form3 *>(window); form3 && form3->isVisible())
            m_form3 = form3;
    if (m_form3 && !QTest::qWaitForWindowExposed(m_form3))
        qWarning("the further-scales window was not exposed");
    return m_form3;
}

QStringList TestFurtherScalesWindow::details() const
{
    QStringList values;
    for (int index : DetailValues)
        values << text(ui::designName("Label2", index));
    return values;
}

void TestFurtherScalesWindow::type(int index, const QString &keys) const
{
    drive::click(field(index));
    QTest::keyClicks(field(index), keys);
}

void TestFurtherScalesWindow::opensOnItsStartingGrade_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("body");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("costOfLiving");
    QTest::addColumn<QString>("result");

    QTest::newRow("the more link: first imam reward")
        << "Label30" << 0 << QStringLiteral("متفرقات  الأئمة والمؤذنين")
        << QStringLiteral("إمام جامع (أ)        3970") << QStringList{}
        << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"} << "3970" << "595.5" << "4565.5";
    QTest::newRow("the health picture: consultant physician, level 1")
        << "Image8" << Form3::HealthScalePosition << QStringLiteral("سلم رواتب الوظائف الصحية الجديد   طبيب استشاري")
        << QStringLiteral("المستوى الأول") << QStringList{"01\t13000", "02\t13600", "03\t14200", "04\t14800"}
        << QStringList{"1", "13000", "600", "600", "0", "0", "0", "0", "9100", "23480"} << "13000" << "1950"
        << "14950";
}

void TestFurtherScalesWindow::opensOnItsStartingGrade()
{
    QFETCH(QString, opener);
    QFETCH(int, body);
    QFETCH(QString, title);
    QFETCH(QString, grade);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, details);
    QFETCH(QString, basic);
    QFETCH(QString, costOfLiving);
    QFETCH(QString, result);

    QVERIFY(open(drive::in1448(), opener));
    QVERIFY(!m_main->isVisible());
    QCOMPARE(m_form3->windowTitle(), title);
    QCOMPARE(drive::chosenRow(m_form3->listR1), body);
    QCOMPARE(drive::chosenRow(m_form3->listR2), 0);
    QCOMPARE(drive::chosenText(m_form3->listR3), grade);
    QCOMPARE(drive::rows(m_form3->listR4), steps);
    QCOMPARE(drive::chosenRow(m_form3->listR4), steps.isEmpty() ? -1 : 0);
    QCOMPARE(this->details(), details);
    QCOMPARE(field(0)->value(), basic);
    QCOMPARE(text(QStringLiteral("Label2(20)")), costOfLiving);
    QCOMPARE(field(11)->value(), result);
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(field(i)->value(), QStringLiteral("0"));
    QCOMPARE(text(QStringLiteral("Label6(25)")), QStringLiteral("نسبة 15%بدل غلاء"));
    QCOMPARE(text(QStringLiteral("Label6(24)")), QStringLiteral("الصافي+ 15%"));
}

// Opened from a main window of 1430, whose cost-of-living rate is 10%.
void TestFurtherScalesWindow::postGrade37NetAtTenPercent()
{
    QVERIFY(open(drive::in1430(), QStringLiteral("Label30")));
    QCOMPARE(text(QStringLiteral("Label6(25)")), QStringLiteral("نسبة 10%بدل غلاء"));
    QCOMPARE(text(QStringLiteral("Label6(24)")), QStringLiteral("الصافي+ 10%"));

    QVERIFY(drive::clickRow(m_form3->listR1, QStringLiteral("البريد السعودي والتامينات الاجتماعية")));
    QCOMPARE(drive::chosenText(m_form3->listR2), QStringLiteral("موظفين"));
    QStringList grades;
    for (int grade = 37; grade <= 51; ++grade)
        grades << QString::number(grade);
    QCOMPARE(drive::rows(m_form3->listR3), grades);
    QCOMPARE(drive::chosenText(m_form3->listR3), QStringLiteral("37"));

    const QStringList steps = drive::rows(m_form3->listR4);
    QCOMPARE(steps.size(), 17);
    QCOMPARE(steps.first(), QStringLiteral("01\t2195"));
    QCOMPARE(steps[1], QStringLiteral("02\t2330"));
    QCOMPARE(steps.last(), QStringLiteral("17\t4355"));
    QCOMPARE(details(), (QStringList{"1", "2195", "135", "400", "150", "0", "0", "0", "0", "2616.95"}));
    QCOMPARE(text(QStringLiteral("Label2(20)")), QStringLiteral("219.5"));
    QCOMPARE(field(11)->value(), QStringLiteral("2414.5"));

    QVERIFY(drive::clickRowAt(m_form3->listR4, 16));
    QCOMPARE(text(QStringLiteral("Label2(0)")), QStringLiteral("17"));
    QCOMPARE(text(QStringLiteral("Label2(1)")), QStringLiteral("4355"));
    QCOMPARE(field(0)->value(), QStringLiteral("4355"));
}

void TestFurtherScalesWindow::healthStepThreeWithAdditionAndDeduction()
{
    QVERIFY(open(drive::in1448(), QStringLiteral("Image8")));
    QVERIFY(drive::clickRowAt(m_form3->listR4, 2));
    QCOMPARE(field(0)->value(), QStringLiteral("14200"));

    type(1, QStringLiteral("10"));
    QCOMPARE(field(1)->value(), QStringLiteral("10"));
    QCOMPARE(field(8)->value(), QStringLiteral("1300")); // of the first salary, 13000
    QCOMPARE(text(QStringLiteral("Label2(20)")), QStringLiteral("2130"));
    QCOMPARE(field(11)->value(), QStringLiteral("17630"));

    type(4, QStringLiteral("9"));
    QCOMPARE(field(10)->value(), QStringLiteral("1278"));
    QCOMPARE(field(11)->value(), QStringLiteral("16352"));

    // The entered rates apply to the next step's basic salary.
    QVERIFY(drive::clickRowAt(m_form3->listR4, 3));
    QCOMPARE(field(1)->value(), QStringLiteral("10"));
    QCOMPARE(field(10)->value(), QStringLiteral("1332"));
    QCOMPARE(text(QStringLiteral("Label2(20)")), QStringLiteral("2220"));
    QCOMPARE(field(11)->value(), QStringLiteral("16988")); // 14800 + 1300 + 2220 - 1332

    // Each field takes what its figures are computed exactly from, as the
    // main window's calculator does: amounts to 999999999.99, percentages
    // to 1000.
    type(0, QStringLiteral("9999999999"));
    QCOMPARE(field(0)->value(), QStringLiteral("999999999"));
    type(2, QStringLiteral("10001"));
    QCOMPARE(field(2)->value(), QStringLiteral("1000"));
    type(6, QStringLiteral("1000000000"));
    QCOMPARE(field(6)->value(), QStringLiteral("100000000"));
}

void TestFurtherScalesWindow::backToRewardsZeroesNetAndFullTimeAllowance()
{
    QVERIFY(open(drive::in1448(), QStringLiteral("Image8")));
    QCOMPARE(text(QStringLiteral("Label2(23)")), QStringLiteral("9100"));

    QVERIFY(drive::clickRowAt(m_form3->listR1, 0));
    QCOMPARE(text(QStringLiteral("Label2(19)")), QStringLiteral("0"));
    QCOMPARE(text(QStringLiteral("Label2(23)")), QStringLiteral("0"));
    QCOMPARE(m_form3->listR4->count(), 0);
    QCOMPARE(field(0)->value(), QStringLiteral("3970"));
    QCOMPARE(m_form3->windowTitle(), QStringLiteral("متفرقات  الأئمة والمؤذنين"));
}

// "مؤذن مسجد" and "خادم جامع" both pay 1210: the basic salary and the
// first-salary base stay as they are, so nothing starts a recomputation,
// and what the user entered stays in force.
void TestFurtherScalesWindow::sameRewardAmountRecomputesNothing()
{
    QVERIFY(open(drive::in1448(), QStringLiteral("Label30")));
    QVERIFY(drive::clickRowAt(m_form3->listR3, 6));
    QCOMPARE(drive::chosenText(m_form3->listR3), QStringLiteral("مؤذن مسجد          1210"));
    type(3, QStringLiteral("10"));
    QCOMPARE(field(9)->value(), QStringLiteral("121"));
    QCOMPARE(field(11)->value(), QStringLiteral("1270.5"));

    QSignalSpy basicChanges(field(0), &ui::Field::changed);
    QSignalSpy resultChanges(field(11), &ui::Field::changed);
    QVERIFY(drive::clickRowAt(m_form3->listR3, 7));
    QCOMPARE(drive::chosenText(m_form3->listR3), QStringLiteral("خادم جامع            1210"));
    QCOMPARE(basicChanges.count(), 0);
    QCOMPARE(resultChanges.count(), 0);
    QCOMPARE(field(0)->value(), QStringLiteral("1210"));
    QCOMPARE(field(3)->value(), QStringLiteral("10"));
    QCOMPARE(field(9)->value(), QStringLiteral("121"));
}

// Step 4 of Saudi Post grade 40 pays 4230, the first salary of grade 41:
// choosing grade 41 leaves the basic salary as it is but brings a new first
// salary, and the amounts based on it follow.
void TestFurtherScalesWindow::newFirstSalaryRenewsItsAmountsAtTheSameBasic()
{
    QVERIFY(open(drive::in1448(), QStringLiteral("Label30")));
    QVERIFY(drive::clickRowAt(m_form3->listR1, 1));
    QVERIFY(drive::clickRow(m_form3->listR3, QStringLiteral("40")));
    QVERIFY(drive::clickRowAt(m_form3->listR4, 3));
    QCOMPARE(field(0)->value(), QStringLiteral("4230"));
    type(1, QStringLiteral("10"));
    QCOMPARE(field(8)->value(), QStringLiteral("358.5"));

    QSignalSpy basicChanges(field(0), &ui::Field::changed);
    QVERIFY(drive::clickRow(m_form3->listR3, QStringLiteral("41")));
    QCOMPARE(basicChanges.count(), 0);
    QCOMPARE(field(8)->value(), QStringLiteral("423"));
    QCOMPARE(text(QStringLiteral("Label2(20)")), QStringLiteral("634.5"));
    QCOMPARE(field(11)->value(), QStringLiteral("5287.5"));
}

void TestFurtherScalesWindow::closingShowsTheMainWindowAsItWasLeft_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("byCloseBox");

    QTest::newRow("more link, back picture") << "Label30" << false;
    QTest::newRow("health picture, close box") << "Image8" << true;
}

void TestFurtherScalesWindow::closingShowsTheMainWindowAsItWasLeft()
{
    QFETCH(QString, opener);
    QFETCH(bool, byCloseBox);

    m_main = drive::openMainWindow(drive::in1448());
    auto *groups = control<ui::ListBox>(m_main.get(), QStringLiteral("Combo3"));
    auto *categories = control<ui::ListBox>(m_main.get(), QStringLiteral("Combo1"));
    auto *grades = control<ui::ListBox>(m_main.get(), QStringLiteral("Combo2"));
    auto *steps = control<ui::ListBox>(m_main.get(), QStringLiteral("List3(0)"));
    auto *netFigure = control<ui::Label>(m_main.get(), QStringLiteral("Label2(7)"));
    QVERIFY(groups && categories && grades && steps && netFigure);
    QVERIFY(drive::clickRowAt(groups, 2));
    QVERIFY(drive::clickRowAt(categories, 1));
    QVERIFY(drive::clickRowAt(grades, 3));
    QVERIFY(drive::clickRowAt(control<ui::ListBox>(m_main.get(), QStringLiteral("List3(1)")), 2));
    const QList<int> selections{groups->selectedRow(), categories->selectedRow(), grades->selectedRow(),
                                steps->selectedRow()};
    const QString net = netFigure->caption();

    QPointer<Form3> form3 = openAgain(opener);
    QVERIFY(form3);
    QVERIFY(drive::clickRowAt(form3->listR1, 2));
    if (byCloseBox)
        form3->windowHandle()->close();
    else
        drive::click(form3->Image3);

    QVERIFY(m_main->isVisible());
    QTRY_VERIFY(form3.isNull());
    QCOMPARE((QList<int>{groups->selectedRow(), categories->selectedRow(), grades->selectedRow(),
                         steps->selectedRow()}),
             selections);
    QCOMPARE(netFigure->caption(), net);
}

void TestFurtherScalesWindow::reopeningStartsAfresh()
{
    QPointer<Form3> first = open(drive::in1448(), QStringLiteral("Image8"));
    QVERIFY(first);
    type(2, QStringLiteral("7"));
    type(5, QStringLiteral("250"));
    QCOMPARE(field(7)->value(), QStringLiteral("910"));
    drive::click(first->Image3);
    QTRY_VERIFY(first.isNull());

    QVERIFY(openAgain(QStringLiteral("Label30")));
    QCOMPARE(drive::chosenRow(m_form3->listR1), 0);
    QCOMPARE(m_form3->windowTitle(), QStringLiteral("متفرقات  الأئمة والمؤذنين"));
    QCOMPARE(field(0)->value(), QStringLiteral("3970"));
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(field(i)->value(), QStringLiteral("0"));
    QCOMPARE(field(11)->value(), QStringLiteral("4565.5"));
}

void TestFurtherScalesWindow::twoClicksOpenOneWindow_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("the more link twice") << "Label30" << "Label30";
    QTest::newRow("the health picture, then the more link") << "Image8" << "Label30";
}

// One window opens, and closing it leaves the main window alone on screen.
void TestFurtherScalesWindow::twoClicksOpenOneWindow()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    m_main = drive::openMainWindow(drive::in1448());

    drive::clickTwiceQueued(control(m_main.get(), first), control(m_main.get(), second));
    const QList<Form3 *> opened = furtherScalesWindows();
    QCOMPARE(opened.size(), 1);
    QPointer<Form3> form3 = opened.first();
    QVERIFY(form3->isVisible());
    QVERIFY(!m_main->isVisible());

    drive::click(form3->Image3);
    QVERIFY(m_main->isVisible());
    QTRY_VERIFY(form3.isNull());
    QVERIFY(furtherScalesWindows().isEmpty());
}

// The window still open when the main window goes (the program ends) goes
// with it.
void TestFurtherScalesWindow::goesWithTheMainWindow()
{
    QPointer<Form3> form3 = open(drive::in1448(), QStringLiteral("Label30"));
    QVERIFY(form3);
    m_main.reset();
    QVERIFY(form3.isNull());
}

void TestFurtherScalesWindow::backPictureMarkFollowsThePointer()
{
    QVERIFY(open(drive::in1448(), QStringLiteral("Label30")));
    QWidget *mark = control(m_form3, QStringLiteral("Shape6"));
    QVERIFY(!mark->isVisible());

    QTest::mouseMove(m_form3->Image3);
    QTRY_VERIFY(mark->isVisible());
    QCOMPARE(mark->geometry(), m_form3->Image3->geometry());

    // Beside the picture lies the window's background.
    const QRect picture = m_form3->Image3->geometry();
    QTest::mouseMove(m_form3, picture.center() + QPoint(picture.width(), 0));
    QTRY_VERIFY(!mark->isVisible());
}

// Every grade of every category of every body: a grade with steps lists its
// stated number of steps and shows step 1 in the details and the
// calculator; a reward without steps lists none and puts its amount into
// the calculator.
void TestFurtherScalesWindow::walkShowsEveryGradeWithItsSteps()
{
    QVERIFY(open(drive::in1448(), QStringLiteral("Label30")));
    const QList<stated::CategoryGrades> all = stated::furtherScales();
    const QList<int> bodies = stated::bodies();
    int walked = 0;
    for (const stated::CategoryGrades &stated : all) {
        m_form3->listR1->selectRow(int(bodies.indexOf(stated.body)));
        m_form3->listR2->selectRow(stated.category - 1);
        QCOMPARE(m_form3->listR1->selectedCode(), stated.body);
        QCOMPARE(m_form3->listR2->selectedCode(), stated.category);
        QCOMPARE(m_form3->listR3->count(), stated.steps.size());
        for (int row = 0; row < m_form3->listR3->count(); ++row) {
            m_form3->listR3->selectRow(row);
            const QByteArray what = m_form3->windowTitle().toUtf8() + ' ' + m_form3->listR3->selectedText().toUtf8();
            QVERIFY2(m_form3->listR4->count() == stated.steps[row], what);
            if (stated.steps[row] == 0) {
                const QString amount = QString::number(m_form3->listR3->selectedCode());
                QVERIFY2(field(0)->value() == amount, what);
                QVERIFY2(text(QStringLiteral("Label2(19)")) == QStringLiteral("0"), what);
            } else {
                const QString first = m_form3->listR4->entryText(0).section(QLatin1Char('\t'), 1);
                QVERIFY2(m_form3->listR4->selectedRow() == 0 && text(QStringLiteral("Label2(0)")) == "1", what);
                QVERIFY2(text(QStringLiteral("Label2(1)")) == first && field(0)->value() == first, what);
            }
            ++walked;
        }
    }
    QCOMPARE(walked, 9 + 22 + 15 + 4 + 5 + 17 + 10 + 7 + 12 + 11 * 7);
}

namespace {

// Today's edition, remembered under the key of its general scale of 1432.
const editions::Edition &todaysEdition()
{
    return editions::bySettingsKey(u"1432");
}

const QString NoCostOfLiving = QStringLiteral("لا يوجد بدل غلاء معيشة في سلم 1432هـ: ضُمّ إلى الراتب الأساسي");

} // namespace

void TestFurtherScalesWindow::todaysEditionShowsTheTablesInForceToday_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("body");
    QTest::addColumn<QList<int>>("rows"); // category, grade, step; -1 to leave as opened
    QTest::addColumn<QString>("grade");   // the grade as its list shows it
    QTest::addColumn<QString>("basic");   // of the details and the calculator
    QTest::addColumn<QString>("net");     // of the details; empty for a reward
    QTest::addColumn<QString>("note");    // its first line
    QTest::addColumn<QString>("costOfLiving");
    QTest::addColumn<QString>("result");

    const QString of1432 = QStringLiteral("أرقام هذه الجهة من سلم 1432هـ");
    // 16330 + 600 transport + 9100 full-time allowance of 1426 - 9%.
    QTest::newRow("the health picture: consultant physician level 1, step 3 of 1432")
        << "Image8" << further::body::Health << QList<int>{-1, -1, 2} << QStringLiteral("المستوى الأول") << "16330"
        << "24560.3" << of1432 << "0" << "16330";
    QTest::newRow("Kiswa factory: fifth rank, step 1 of 1432")
        << "Label30" << further::body::KiswaFactory << QList<int>{-1, 4, -1} << QStringLiteral("المرتبة الخامسة")
        << "5460" << "5368.6" << of1432 << "0" << "5460";
    QTest::newRow("review board: chairman (أ), step 10 of 1432")
        << "Label30" << further::body::ReviewBoard << QList<int>{-1, 0, 9} << QStringLiteral("رئيس (أ)") << "7640"
        << "7352.4" << of1432 << "0" << "7640";
    QTest::newRow("imams: imam of a mosque (أ), the reward of 1432")
        << "Label30" << further::body::Rewards << QList<int>{0, 2, -1}
        << QStringLiteral("إمام مسجد (أ)       2980") << "2980" << QString() << of1432 << "0" << "2980";
    QTest::newRow("khuwaya: the second assistant chief, the reward of 1432")
        << "Label30" << further::body::Rewards << QList<int>{1, 3, -1}
        << QStringLiteral(" مساعد رئيس الخويا                 10430") << "10430" << QString() << of1432 << "0"
        << "10430";
    QTest::newRow("Saudi Post: no table of today, grade 37 as in 1426 with its cost of living")
        << "Label30" << further::body::Post << QList<int>{-1, -1, -1} << QStringLiteral("37") << "2195" << "2726.7"
        << QStringLiteral("أرقام هذه الجهة من سلم 1426هـ") << "329.25" << "2524.25";
}

// What the user sees of a body under today's edition: the grade and its
// step's basic salary, the net of the details, the note naming the table
// the figures come from, and the cost-of-living allowance paid on 1426's
// figures alone; the window's title names the table of 1432.
void TestFurtherScalesWindow::todaysEditionShowsTheTablesInForceToday()
{
    QFETCH(QString, opener);
    QFETCH(int, body);
    QFETCH(QList<int>, rows);
    QFETCH(QString, grade);
    QFETCH(QString, basic);
    QFETCH(QString, net);
    QFETCH(QString, note);
    QFETCH(QString, costOfLiving);
    QFETCH(QString, result);

    m_main = drive::openMainWindow(drive::in1448());
    QVERIFY(chooseEdition(todaysEdition()));
    QVERIFY(openAgain(opener));
    QVERIFY(drive::clickRowAt(m_form3->listR1, further::bodyRow(body)));
    const std::pair<QListWidget *, int> clicks[] = {
        {m_form3->listR2, rows[0]}, {m_form3->listR3, rows[1]}, {m_form3->listR4, rows[2]}};
    for (const auto &[list, row] : clicks)
        QVERIFY(row < 0 || drive::clickRowAt(list, row));

    QCOMPARE(drive::chosenText(m_form3->listR3), grade);
    QCOMPARE(field(0)->value(), basic);
    if (!net.isEmpty()) {
        QCOMPARE(text(QStringLiteral("Label2(1)")), basic);
        QCOMPARE(drive::chosenText(m_form3->listR4).section(QLatin1Char('\t'), 1), basic);
        QCOMPARE(text(QStringLiteral("Label2(19)")), net);
    }
    auto *shownNote = control<ui::Label>(m_form3, QStringLiteral("LabelEdition"));
    QVERIFY(shownNote->isVisible());
    QCOMPARE(shownNote->caption().section(QLatin1Char('\n'), 0, 0), note);
    QVERIFY(!shownNote->toolTip().isEmpty());

    const bool paid = costOfLiving != QStringLiteral("0");
    QCOMPARE(m_form3->windowTitle().endsWith(QStringLiteral(" - سلم 1432هـ")), !paid);
    QCOMPARE(text(QStringLiteral("Label2(20)")), costOfLiving);
    for (const char *allowance : {"Label2(20)", "Label6(25)"}) {
        QWidget *shown = control(m_form3, QString::fromLatin1(allowance));
        QVERIFY2(shown->isEnabled() == paid, allowance);
        QVERIFY2(shown->toolTip() == (paid ? QString() : NoCostOfLiving), allowance);
    }
    QCOMPARE(text(QStringLiteral("Label6(24)")), paid ? QStringLiteral("الصافي+ 15%") : QStringLiteral("الصافي"));
    QCOMPARE(field(11)->value(), result);
}

// The window takes the main window's edition as it opens: today's, then
// the base edition again, the health picture opening on each's figures.
void TestFurtherScalesWindow::followsTheMainWindowsEditionAtEachOpening()
{
    m_main = drive::openMainWindow(drive::in1448());
    QVERIFY(chooseEdition(todaysEdition()));
    QPointer<Form3> today = openAgain(QStringLiteral("Image8"));
    QVERIFY(today);
    QCOMPARE(field(0)->value(), QStringLiteral("14950"));
    QVERIFY(control(m_form3, QStringLiteral("LabelEdition"))->isVisible());
    drive::click(today->Image3);
    QTRY_VERIFY(today.isNull());

    QVERIFY(chooseEdition(editions::base()));
    QVERIFY(openAgain(QStringLiteral("Image8")));
    QCOMPARE(field(0)->value(), QStringLiteral("13000"));
    QCOMPARE(m_form3->windowTitle(), QStringLiteral("سلم رواتب الوظائف الصحية الجديد   طبيب استشاري"));
    QVERIFY(!control(m_form3, QStringLiteral("LabelEdition"))->isVisible());
    QCOMPARE(text(QStringLiteral("Label2(20)")), QStringLiteral("1950"));
}

void TestFurtherScalesWindow::netDeductsTheShareOfTheLawOnTheDay_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("law");   // as the main window's law list names it
    QTest::addColumn<QString>("net");   // of the details
    QTest::addColumn<QString>("share"); // as the net's explanation names it

    // The consultant physician's level 1 step 3 of 1432: 16330 + 600
    // transport + 9100 full-time allowance, less the law's share of 16330.
    const QString civil = QStringLiteral("التقاعد المدني");
    const QString socialInsurance = QStringLiteral("نظام التأمينات الاجتماعية (المعيّنون من 1445/12/27هـ)");
    QTest::newRow("civil law: 9%") << drive::in1448() << civil << "24560.3" << QStringLiteral("− 9% للتقاعد");
    QTest::newRow("social insurance on 2026/12/16: 10% since August 2026")
        << drive::in1448() << socialInsurance << "24397" << QStringLiteral("− 10% للتأمينات");
    QTest::newRow("social insurance on 2025/09/01: 9.5% since August 2025")
        << QDateTime(QDate(2025, 9, 1), QTime(10, 0)) << socialInsurance << "24478.65"
        << QStringLiteral("− 9.5% للتأمينات");
}

// The window deducts the share of the retirement law the main window has
// chosen, on the main window's day.
void TestFurtherScalesWindow::netDeductsTheShareOfTheLawOnTheDay()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, law);
    QFETCH(QString, net);
    QFETCH(QString, share);

    m_main = drive::openMainWindow(now);
    QVERIFY(chooseEdition(todaysEdition()));
    QVERIFY(drive::chooseEntry(control<QComboBox>(m_main.get(), QStringLiteral("ComboRegime")), law));
    QVERIFY(openAgain(QStringLiteral("Image8")));
    QVERIFY(drive::clickRowAt(m_form3->listR4, 2));
    QCOMPARE(text(QStringLiteral("Label2(1)")), QStringLiteral("16330"));
    QCOMPARE(text(QStringLiteral("Label2(19)")), net);
    const QString how = control<ui::Label>(m_form3, QStringLiteral("Label2(19)"))->explanation();
    QVERIFY2(how.contains(share), qPrintable(how));
}

void TestFurtherScalesWindow::figuresWithoutASourceShowADash_data()
{
    QTest::addColumn<bool>("today");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("gradeRow");
    // Internal per diem and its transport, external per diem and its
    // transport, full-time allowance, net.
    QTest::addColumn<QStringList>("figures");

    const QString none = QStringLiteral("—");
    QTest::newRow("today, health jobs: no per diem in 1432's sources nor in 1426's table")
        << true << further::body::Health << 0 << QStringList{none, none, none, none, "9100", "23304.5"};
    QTest::newRow("1426, health jobs: the zeros it has always shown")
        << false << further::body::Health << 0 << QStringList{"0", "0", "0", "0", "9100", "23480"};
    QTest::newRow("today, Kiswa factory: per diems of 1426, their transport from nowhere")
        << true << further::body::KiswaFactory << 0 << QStringList{"150", none, "225", none, "0", "3130"};
    QTest::newRow("today, Saudi Post: 1426's table has no per diem abroad")
        << true << further::body::Post << 0 << QStringList{"150", none, none, none, "0", "2726.7"};
    QTest::newRow("1426, Saudi Post: zeros as always")
        << false << further::body::Post << 0 << QStringList{"150", "0", "0", "0", "0", "2726.7"};
}

// A figure neither today's table nor 1426's gives shows "—" and says there
// is no source for it; the base edition shows its zeros as it always has.
void TestFurtherScalesWindow::figuresWithoutASourceShowADash()
{
    QFETCH(bool, today);
    QFETCH(int, body);
    QFETCH(int, gradeRow);
    QFETCH(QStringList, figures);

    m_main = drive::openMainWindow(drive::in1448());
    QVERIFY(chooseEdition(today ? todaysEdition() : editions::base()));
    QVERIFY(openAgain(QStringLiteral("Label30")));
    QVERIFY(drive::clickRowAt(m_form3->listR1, further::bodyRow(body)));
    QVERIFY(drive::clickRowAt(m_form3->listR3, gradeRow));
    const QStringList names{"Label2(3)", "Label2(4)", "Label2(7)", "Label2(14)", "Label2(23)", "Label2(19)"};
    QStringList shown;
    for (const QString &name : names)
        shown << text(name);
    QCOMPARE(shown, figures);
    for (const QString &name : names) {
        const QString how = control<ui::Label>(m_form3, name)->explanation();
        const bool noSource = how.contains(QStringLiteral("لا يوجد مصدر لهذا البند"));
        QVERIFY2(noSource == (text(name) == QStringLiteral("—")), qPrintable(name + u' ' + how));
    }
}

void TestFurtherScalesWindow::followsAnEditionMadeInTheTest_data()
{
    QTest::addColumn<const editions::Edition *>("edition");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note");         // its first line
    QTest::addColumn<QString>("noteWhy");      // words of its tooltip
    QTest::addColumn<QStringList>("figures");  // basic, transport, internal per diem, full-time allowance, net
    QTest::addColumn<QString>("costOfLiving");

    const QString none = QStringLiteral("—");
    const QString consultant = QStringLiteral("سلم رواتب الوظائف الصحية الجديد   طبيب استشاري");
    // 13000 + 600 + 9100 + 15% 1950 - 9% 1170, as on the base edition.
    QTest::newRow("none of its own: the health jobs of 1426, per diems without a source")
        << &fixture::Edition << "Image8" << consultant << QStringLiteral("أرقام هذه الجهة من سلم 1426هـ")
        << QStringLiteral("لا يشمل هذا الإصدار هذه الجهة") << QStringList{"13000", "600", none, "9100", "23480"}
        << "1950";
    // 20000 + 1000 transport + 9100 full-time allowance of 1426 - its 10%.
    QTest::newRow("a health table of its own: its figures, 1426's full-time allowance, its share")
        << &fixture::EditionWithFurtherScales << "Image8" << consultant + QStringLiteral(" - جدول صحي تجريبي")
        << QStringLiteral("أرقام هذه الجهة من جدول صحي تجريبي") << QStringLiteral("جدول الوظائف الصحية التجريبي")
        << QStringList{"20000", "1000", none, "9100", "28100"} << "0";
    QTest::newRow("a body it holds no table for: 1426's rewards, its own note")
        << &fixture::EditionWithFurtherScales << "Label30" << QStringLiteral("متفرقات  الأئمة والمؤذنين")
        << QStringLiteral("أرقام هذه الجهة من الإصدار الأساسي") << QStringLiteral("الإصدار التجريبي لا يشمل هذه الجهة")
        << QStringList{"3970"} << "595.5";
}

// The window takes its tables, notes, cost-of-living rule and retirement
// share from whatever edition the main window has chosen, one made in the
// test included, or the base edition's tables where it holds none.
void TestFurtherScalesWindow::followsAnEditionMadeInTheTest()
{
    QFETCH(const editions::Edition *, edition);
    QFETCH(QString, opener);
    QFETCH(QString, title);
    QFETCH(QString, note);
    QFETCH(QString, noteWhy);
    QFETCH(QStringList, figures);
    QFETCH(QString, costOfLiving);

    m_main = drive::openMainWindow(drive::in1448());
    QVERIFY(chooseEdition(*edition));
    QVERIFY(openAgain(opener));
    QCOMPARE(m_form3->windowTitle(), title);
    auto *shownNote = control<ui::Label>(m_form3, QStringLiteral("LabelEdition"));
    QVERIFY(shownNote->isVisible());
    QCOMPARE(shownNote->caption().section(QLatin1Char('\n'), 0, 0), note);
    QVERIFY2(shownNote->toolTip().contains(noteWhy), qPrintable(shownNote->toolTip()));
    QCOMPARE(field(0)->value(), figures.first());
    if (figures.size() > 1) {
        QStringList shown;
        for (const char *name : {"Label2(1)", "Label2(15)", "Label2(3)", "Label2(23)", "Label2(19)"})
            shown << text(QString::fromLatin1(name));
        QCOMPARE(shown, figures);
    }
    QCOMPARE(text(QStringLiteral("Label2(20)")), costOfLiving);
}

TARVELO_UI_TEST_MAIN(TestFurtherScalesWindow)
#include "tst_ui_form3.moc"
