// The career planner's two dates typed as the Arabic keyboard delivers
// them: a birth date day first, key by key, plans to retirement only once
// it is whole; a Gregorian date in the Hijri choice is refused with the
// reason, and taken under the Gregorian choice, which is remembered; a date
// refused for any reason changes nothing in the plan.
//
// Rank 5 step 3 of 1426, planned on 1448/07/07 (16 December 2026): 13 years
// without a birth date. Born on 1405/03/10 (39 Gregorian years on 3 July
// 2024, with no 240 months of service then) the employee retires by the
// transitional table in 1468, 21 rows from 1448. Appointed on 1440/01/01 he has served 8 years and 6
// months; on 1 September 2025, which is 1447/03/09, 1 year and 3 months.

#include "form1_driver.h"
#include "ui/plan/plan_model.h"
#include "ui/plan/plan_window.h"

#include <QTableView>

#include <functional>

using drive::clickRowAt;

namespace {

// Types a date as the Arabic keyboard delivers it: each digit key brings
// its Arabic-Indic digit (١ for 1), and the slash comes with Shift, on the
// key of م. `afterEachKey` runs after every key.
void typeOnArabicKeyboard(ui::Field *field, const QString &latin, const std::function<void()> &afterEachKey = {})
{
    field->setFocus();
    field->selectAll();
    for (const QChar c : latin) {
        if (c >= u'0' && c <= u'9') {
            const QChar digit(char16_t(0x0660 + (c.unicode() - u'0')));
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(digit.unicode()), QString(digit), Qt::NoModifier);
        } else if (c == u'/') {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Slash, QStringLiteral("/"), Qt::ShiftModifier);
        } else {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        if (afterEachKey)
            afterEachKey();
    }
}

// What the plan shows: its rows' basic salaries and years, the years asked
// for, the service so far and the pension at the end.
QStringList planShown(const FormPlan *planner)
{
    QStringList shown{planner->PlanYears->value(), planner->PlanServiceYears->value(),
                      planner->PlanServiceMonths->value(), planner->PlanPension->caption(),
                      planner->PlanServiceAtEnd->caption()};
    const QAbstractItemModel *rows = planner->PlanTable->model();
    for (int r = 0; r < rows->rowCount(); ++r)
        shown << rows->index(r, PlanModel::Year).data().toString() + u' '
                     + rows->index(r, PlanModel::Basic).data().toString();
    return shown;
}

} // namespace

class TestPlannerDates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dayFirstTypedKeyByKey();
    void gregorianDateUnderEachChoice();
    void aRefusedDateChangesNothing_data();
    void aRefusedDateChangesNothing();

private:
    // The main window opened anew (as at the next start) on rank 5 step 3,
    // and the planner opened by its picture, as the user does.
    FormPlan *openPlanner();

    std::unique_ptr<Form1> m_window;
};

void TestPlannerDates::init()
{
    forgetAllButTheEdition();
}

void TestPlannerDates::cleanup()
{
    m_window.reset();
    forgetAllButTheEdition();
}

FormPlan *TestPlannerDates::openPlanner()
{
    m_window = drive::openMainWindow(drive::in1448());
    if (!clickRowAt(control<ui::ListBox>(m_window.get(), QStringLiteral("Combo2")), 4) // rank 5
        || !clickRowAt(control<ui::ListBox>(m_window.get(), QStringLiteral("List3(0)")), 2)) // step 3
        return nullptr;
    drive::click(control(m_window.get(), QStringLiteral("ImagePlan")));
    auto *planner = openWindow<FormPlan>();
    return planner && activate(planner) ? planner : nullptr;
}

// On the way to 10/03/1405 the date is not yet one ("10/03/1" is no year
// 1): the plan keeps its 13 years and the note says what is missing; whole,
// it plans to retirement. A key taken back leaves the date taken until the
// field holds another.
void TestPlannerDates::dayFirstTypedKeyByKey()
{
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    const QStringList before = planShown(planner);
    QCOMPARE(planner->PlanTable->model()->rowCount(), 13);

    struct Seen {
        QString text;
        QStringList plan;
        QString note;
    };
    std::vector<Seen> seen;
    typeOnArabicKeyboard(planner->PlanBirthDate, QStringLiteral("10/03/1405"), [&] {
        seen.push_back({planner->PlanBirthDate->value(), planShown(planner), planner->PlanBirthNote->caption()});
    });
    QCOMPARE(seen.size(), std::size_t(10));
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
        QVERIFY2(seen[i].plan == before, qPrintable(seen[i].text));
        QVERIFY2(seen[i].note.contains(QStringLiteral("لم يكتمل التاريخ")), qPrintable(seen[i].text));
    }
    QCOMPARE(seen[6].text, QStringLiteral("10/03/1"));
    QVERIFY2(seen[6].note.contains(QStringLiteral("السنة بأربعة أرقام")), qPrintable(seen[6].note));

    QCOMPARE(planner->PlanBirthDate->value(), QStringLiteral("10/03/1405"));
    QCOMPARE(planner->PlanBirthNote->caption(), QString());
    QCOMPARE(planner->PlanBirthGregorian->caption(),
             hijri::toGregorian({1405, 3, 10}).toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral("م"));
    // Aged 39 Gregorian on 3 July 2024, with no 240 months of service then:
    // the transitional table's 736 months, in 1468.
    QCOMPARE(planner->PlanYears->value(), QStringLiteral("21"));
    QCOMPARE(planner->PlanTable->model()->rowCount(), 21);
    const QStringList toRetirement = planShown(planner);

    QTest::keyClick(planner->PlanBirthDate, Qt::Key_Backspace);
    QCOMPARE(planner->PlanBirthDate->value(), QStringLiteral("10/03/140"));
    QVERIFY(planner->PlanBirthNote->caption().contains(QStringLiteral("السنة بأربعة أرقام")));
    QCOMPARE(planShown(planner), toRetirement);

    // The date taken is the next opening's, not the one left unfinished.
    QVERIFY(openPlanner());
    planner = openWindow<FormPlan>();
    QCOMPARE(planner->PlanBirthDate->value(), QStringLiteral("10/03/1405"));
    QCOMPARE(planner->PlanTable->model()->rowCount(), 21);
}

// 2025/09/01 under هـ is no Hijri year: refused, with the choice to make.
// Under م it is 1447/03/09, and the service so far counts from it; the
// choice comes back with the date at the next opening.
void TestPlannerDates::gregorianDateUnderEachChoice()
{
    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    QCOMPARE(planner->PlanHireCalendar->currentText(), QStringLiteral("هـ"));
    const QStringList before = planShown(planner);

    typeOnArabicKeyboard(planner->PlanHireDate, QStringLiteral("2025/09/01"));
    QCOMPARE(planner->PlanHireDate->value(), QStringLiteral("2025/09/01"));
    QCOMPARE(planner->PlanHireNote->caption(), QStringLiteral("السنة 2025 ميلادية: اختر «م» بجانب التاريخ"));
    QVERIFY(planner->PlanHireNote->isVisible());
    QCOMPARE(planner->PlanHireGregorian->caption(), QString());
    QCOMPARE(planShown(planner), before);

    QVERIFY(drive::chooseEntry(planner->PlanHireCalendar, QStringLiteral("م")));
    QCOMPARE(planner->PlanHireNote->caption(), QString());
    QCOMPARE(planner->PlanHireGregorian->caption(), QStringLiteral("1447/03/09هـ"));
    QCOMPARE(planner->PlanServiceYears->value(), QStringLiteral("1"));
    QCOMPARE(planner->PlanServiceMonths->value(), QStringLiteral("3"));
    // The form shown in an empty field is one day in either calendar.
    const QString gregorianForm = planner->PlanHireDate->placeholderText().section(u' ', 1);
    const QString hijriForm = planner->PlanBirthDate->placeholderText().section(u' ', 1);
    QCOMPARE(dates::read(hijriForm, dates::Calendar::Hijri, QDate(2026, 12, 16)).gregorian,
             dates::read(gregorianForm, dates::Calendar::Gregorian, QDate(2026, 12, 16)).gregorian);
    QVERIFY(QDate::fromString(gregorianForm, QStringLiteral("yyyy/MM/dd")).isValid());

    QVERIFY(openPlanner());
    planner = openWindow<FormPlan>();
    QCOMPARE(planner->PlanHireCalendar->currentText(), QStringLiteral("م"));
    QCOMPARE(planner->PlanHireDate->value(), QStringLiteral("2025/09/01"));
    QCOMPARE(planner->PlanHireGregorian->caption(), QStringLiteral("1447/03/09هـ"));
    QCOMPARE(planner->PlanServiceYears->value(), QStringLiteral("1"));
    QCOMPARE(planner->PlanServiceMonths->value(), QStringLiteral("3"));
}

// Born on 1405/03/10 and appointed on 1440/01/01, both taken; then one of
// them typed anew, in the calendar of the row.
void TestPlannerDates::aRefusedDateChangesNothing_data()
{
    QTest::addColumn<bool>("birth");     // the birth date typed, or the appointment
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");    // a part of the note

    const QString hijri = QStringLiteral("هـ"), gregorian = QStringLiteral("م");
    QTest::newRow("appointment after today, Hijri")
        << false << hijri << "1449/01/01" << QStringLiteral("تاريخ التعيين بعد اليوم 1448/07/07هـ");
    QTest::newRow("appointment after today, Gregorian")
        << false << gregorian << "01/06/2027" << QStringLiteral("تاريخ التعيين بعد اليوم 1448/07/07هـ");
    QTest::newRow("appointment at 13 years of age")
        << false << hijri << "1418/05/01" << QStringLiteral("العمر يوم التعيين 13 سنة، وأقل عمر للتعيين 15 سنة");
    QTest::newRow("birth 10 years before the appointment")
        << true << hijri << "1430/01/01" << QStringLiteral("العمر يوم التعيين 10 سنوات");
    QTest::newRow("birth after today") << true << hijri << "01/01/1449" << QStringLiteral("تاريخ الميلاد بعد اليوم");
    QTest::newRow("invalid day") << true << hijri << "31/01/1405" << QStringLiteral("من 1 إلى");
    QTest::newRow("invalid month") << false << hijri << "1440/13/01" << QStringLiteral("الشهر من 1 إلى 12");
    QTest::newRow("Gregorian year in the Hijri choice") << false << hijri << "2019/09/01" << QStringLiteral("«م»");
    QTest::newRow("Hijri year in the Gregorian choice") << true << gregorian << "10/03/1405" << QStringLiteral("«هـ»");
    QTest::newRow("not yet whole") << true << hijri << "10/03/14" << QStringLiteral("السنة بأربعة أرقام");
}

void TestPlannerDates::aRefusedDateChangesNothing()
{
    QFETCH(bool, birth);
    QFETCH(QString, calendar);
    QFETCH(QString, typed);
    QFETCH(QString, why);

    FormPlan *planner = openPlanner();
    QVERIFY(planner);
    typeOnArabicKeyboard(planner->PlanBirthDate, QStringLiteral("1405/03/10"));
    typeOnArabicKeyboard(planner->PlanHireDate, QStringLiteral("1440/01/01"));
    QCOMPARE(planner->PlanServiceYears->value(), QStringLiteral("8"));
    QCOMPARE(planner->PlanServiceMonths->value(), QStringLiteral("6"));
    QCOMPARE(planner->PlanYears->value(), QStringLiteral("21"));
    const QStringList before = planShown(planner);

    ui::Field *field = birth ? planner->PlanBirthDate : planner->PlanHireDate;
    ui::Label *note = birth ? planner->PlanBirthNote : planner->PlanHireNote;
    QVERIFY(drive::chooseEntry(birth ? planner->PlanBirthCalendar : planner->PlanHireCalendar, calendar));
    typeOnArabicKeyboard(field, typed);
    QCOMPARE(field->value(), typed);
    QVERIFY2(note->caption().contains(why), qPrintable(note->caption()));
    QCOMPARE(planShown(planner), before);

    // What is remembered is what the plan took.
    QVERIFY(openPlanner());
    planner = openWindow<FormPlan>();
    QCOMPARE(planner->PlanBirthDate->value(), QStringLiteral("1405/03/10"));
    QCOMPARE(planner->PlanHireDate->value(), QStringLiteral("1440/01/01"));
    QCOMPARE(planner->PlanBirthCalendar->currentText(), QStringLiteral("هـ"));
    QCOMPARE(planner->PlanHireCalendar->currentText(), QStringLiteral("هـ"));
    QCOMPARE(planShown(planner), before);
}

TARVELO_UI_TEST_MAIN(TestPlannerDates)
#include "tst_ui_plan_dates.moc"
