// The career planner's rules and the comparison of two positions, with
// figures worked by hand from the scales of 1426 (rank r: first step, and
// the increment added for each step above it) and the teachers' levels.

#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"
#include "core/plan/career_plan.h"
#include "core/plan/comparison.h"

#include <QTest>

namespace {

const hijri::Date Today{1448, 7, 7};

model::Selection position(int group, qint16 category, int gradePosition, int step)
{
    model::Selection s;
    s.groupCode = group;
    s.categoryCode = category;
    s.gradePosition = gradePosition;
    s.gradeCode = cat::gradesOf(category)[std::size_t(gradePosition)].code;
    s.stepIndex = step - 1;
    s.costOfLivingPercent = 15;
    return s;
}

model::Selection civilServant(int rank, int step) { return position(1, 1, rank - 1, step); }
model::Selection teacher(int level, int step) { return position(5, cat::code::Teachers, level - 1, step); }

QStringList basicsOf(const plan::Plan &p)
{
    QStringList basics;
    for (const plan::Row &row : p.rows)
        basics << row.basic.text;
    return basics;
}

} // namespace

Q_DECLARE_METATYPE(model::Selection)

class TestCareerPlan : public QObject
{
    Q_OBJECT

private slots:
    void muharramOfKnownYears_data();
    void muharramOfKnownYears();
    void incrementsStopAtTheLastStep();
    void promotionPlacement_data();
    void promotionPlacement();
    void promotionsInThePlan_data();
    void promotionsInThePlan();
    void otherCategoriesHaveIncrementsOnly();
    void pensionAtTheEnd_data();
    void pensionAtTheEnd();
    void defaultYears_data();
    void defaultYears();
    void comparisonOfTwoPositions();
};

// 1 Muharram of three years as the Umm al-Qura calendar has it, and back.
void TestCareerPlan::muharramOfKnownYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("gregorian");
    QTest::newRow("1445") << 1445 << QDate(2023, 7, 19);
    QTest::newRow("1446") << 1446 << QDate(2024, 7, 7);
    QTest::newRow("1447") << 1447 << QDate(2025, 6, 26);
}

void TestCareerPlan::muharramOfKnownYears()
{
    QFETCH(int, year);
    QFETCH(QDate, gregorian);
    QCOMPARE(hijri::toGregorian({year, 1, 1}), gregorian);
    const hijri::Date back = hijri::fromGregorian(gregorian);
    QCOMPARE(hijri::text(back), QStringLiteral("%1/01/01").arg(year));
    QVERIFY(!hijri::toGregorian({year, 13, 1}).isValid());
}

// Rank 1 of 1426 (1725 + 115 a step, 15 steps) from step 14: one more
// increment, then none.
void TestCareerPlan::incrementsStopAtTheLastStep()
{
    plan::Input in;
    in.start = civilServant(1, 14);
    in.today = Today;
    in.years = 4;
    const plan::Plan p = plan::careerPlan(in);
    QCOMPARE(basicsOf(p), (QStringList{"3220", "3335", "3335", "3335"}));
    QCOMPARE(p.rows[0].year, 1448);
    QCOMPARE(p.rows[3].year, 1451);
    QCOMPARE(p.rows[0].muharram, QStringLiteral("1448/01/01"));
    QVERIFY(p.rows[1].note.isEmpty());
    QVERIFY2(p.rows[2].note.startsWith(QStringLiteral("لا علاوة بعد آخر درجة")), qPrintable(p.rows[2].note));
    QCOMPARE(p.rows[3].step, 15);
    QCOMPARE(p.lastBasic.text, QStringLiteral("3335"));
}

void TestCareerPlan::promotionPlacement_data()
{
    QTest::addColumn<double>("basic");
    QTest::addColumn<int>("stepIndex");
    QTest::addColumn<bool>("noStep");
    // New rank 1500, 1600, 1700, 1800; former increment 100.
    QTest::newRow("below the first step: the first step") << 1400.0 << 0 << false;
    QTest::newRow("equal to it: at least basic + increment, 1600") << 1500.0 << 1 << false;
    QTest::newRow("above it: at least 1650, so 1700") << 1550.0 << 2 << false;
    QTest::newRow("no step reaches 1850: the last step") << 1750.0 << 3 << true;
}

void TestCareerPlan::promotionPlacement()
{
    QFETCH(double, basic);
    QFETCH(int, stepIndex);
    QFETCH(bool, noStep);
    const plan::Placement placed = plan::promotionPlacement(basic, 100, {1500, 1600, 1700, 1800});
    QCOMPARE(placed.stepIndex, stepIndex);
    QCOMPARE(placed.noStepQualifies, noStep);
}

// A promotion on the second year's 1 Muharram, then that year's increment
// in the new grade, and the rows after it following on.
void TestCareerPlan::promotionsInThePlan_data()
{
    QTest::addColumn<model::Selection>("start");
    QTest::addColumn<QStringList>("basics");
    QTest::addColumn<QString>("grade");

    // Rank 1 step 2 (1840) is below rank 2's 2100: its step 1, then 2.
    QTest::newRow("civil servant below the new rank") << civilServant(1, 2)
                                                       << QStringList{"1840", "2240", "2380"}
                                                       << QStringLiteral("المرتبة الثانية");
    // Rank 1 step 5 (2185) is above 2100: at least 2185 + 115 = 2300, so
    // 2380 (step 3), then step 4.
    QTest::newRow("civil servant above the new rank") << civilServant(1, 5)
                                                       << QStringList{"2185", "2520", "2660"}
                                                       << QStringLiteral("المرتبة الثانية");
    // Level 2 step 3 (4650 + 2 x 315 = 5280): level 3's first step not
    // below it is 5555, then 5930.
    QTest::newRow("teacher to the next level") << teacher(2, 3) << QStringList{"5280", "5930", "6305"}
                                               << QStringLiteral("المستوى الثالث");
}

void TestCareerPlan::promotionsInThePlan()
{
    QFETCH(model::Selection, start);
    QFETCH(QStringList, basics);
    QFETCH(QString, grade);

    plan::Input in;
    in.start = start;
    in.today = Today;
    in.years = 3;
    in.promotedYears = {1448, 1449}; // the present year's counts for nothing
    const plan::Plan p = plan::careerPlan(in);
    QVERIFY(p.noPromotion.isEmpty());
    QCOMPARE(basicsOf(p), basics);
    QVERIFY(!p.rows[0].promotable);
    QVERIFY(p.rows[1].promoted);
    QCOMPARE(p.rows[1].grade, grade);
    QVERIFY2(p.rows[1].note.startsWith(QStringLiteral("ترقية إلى ") + grade), qPrintable(p.rows[1].note));
    QVERIFY(p.rows[2].promotable && !p.rows[2].promoted);
}

// The old health scale, the military, the judges and the other categories
// of the general group: increments only, with the reason.
void TestCareerPlan::otherCategoriesHaveIncrementsOnly()
{
    for (const model::Selection &s : {position(1, 2, 0, 1), position(2, 91, 0, 1), position(3, cat::code::Officers, 0, 1),
                                      position(4, cat::code::Judges, 0, 1)}) {
        plan::Input in;
        in.start = s;
        in.today = Today;
        in.years = 3;
        in.promotedYears = {1449, 1450};
        const plan::Plan p = plan::careerPlan(in);
        QVERIFY(!p.noPromotion.isEmpty());
        QCOMPARE(int(p.rows.size()), 3);
        for (const plan::Row &row : p.rows)
            QVERIFY(!row.promotable && !row.promoted);
        QVERIFY2(p.rows[2].step == std::min(3, model::gradeOf(s).stepCount), qPrintable(p.rows[0].grade));
    }
}

// Civil: months of service x basic / 480, the service at the last row's
// 1 Muharram capped at 40 years. From 1448/07/07 the 1 Muharram two years on
// is 17 whole months away.
void TestCareerPlan::pensionAtTheEnd_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("serviceYears");
    QTest::addColumn<int>("serviceMonths");
    QTest::addColumn<QString>("serviceAtEnd");
    QTest::addColumn<QString>("pension");

    // Rank 5 step 2: 3900; two increments later step 4: 4360.
    QTest::newRow("25 years 6 months now: 306 x 3900 / 480") << 1 << 25 << 6 << QStringLiteral("25 سنة و6 أشهر")
                                                               << QStringLiteral("2486.25");
    QTest::newRow("20 years now, 21 years 5 months at the end: 257 x 4360 / 480")
        << 3 << 20 << 0 << QStringLiteral("21 سنة و5 أشهر") << QStringLiteral("2334.42");
    QTest::newRow("39 years now: capped at 40 years, the whole basic")
        << 3 << 39 << 0 << QStringLiteral("40 سنة و0 أشهر") << QStringLiteral("4360");
}

void TestCareerPlan::pensionAtTheEnd()
{
    QFETCH(int, years);
    QFETCH(int, serviceYears);
    QFETCH(int, serviceMonths);
    QFETCH(QString, serviceAtEnd);
    QFETCH(QString, pension);

    plan::Input in;
    in.start = civilServant(5, 2);
    in.today = Today;
    in.years = years;
    in.serviceYears = serviceYears;
    in.serviceMonths = serviceMonths;
    const plan::Plan p = plan::careerPlan(in);
    QCOMPARE(p.serviceAtEnd, serviceAtEnd);
    QCOMPARE(p.pension.text, pension);
    QVERIFY2(p.pension.how.contains(serviceAtEnd), qPrintable(p.pension.how));
}

void TestCareerPlan::defaultYears_data()
{
    QTest::addColumn<model::Selection>("start");
    QTest::addColumn<int>("years");
    QTest::newRow("rank 1 step 1: until step 15") << civilServant(1, 1) << 15;
    QTest::newRow("rank 1 step 14: at least 5") << civilServant(1, 14) << 5;
    QTest::newRow("a teacher's level 1 step 1: 25 steps") << teacher(1, 1) << 25;
}

void TestCareerPlan::defaultYears()
{
    QFETCH(model::Selection, start);
    QFETCH(int, years);
    QCOMPARE(plan::defaultYears(start), years);
}

// Rank 1 step 1 (1725) against rank 2 step 1 (2100), net 1725 x 0.91 + 400
// and 2100 x 0.91 + 400; over two years the second year's steps follow.
void TestCareerPlan::comparisonOfTwoPositions()
{
    const auto rows = plan::comparison(civilServant(1, 1), civilServant(2, 1), Today, 2);
    QCOMPARE(int(rows.size()), 7);
    QCOMPARE(rows[0].first.text, QStringLiteral("1725"));
    QCOMPARE(rows[0].second.text, QStringLiteral("2100"));
    QCOMPARE(rows[0].difference.text, QStringLiteral("375"));
    QCOMPARE(rows[3].first.text, QStringLiteral("1969.75"));
    QCOMPARE(rows[3].difference.text, QStringLiteral("341.25"));
    // 12 x (1969.75 + 2074.4) = 48529.8; 12 x (2311 + 2438.4) = 56992.8.
    QCOMPARE(rows[6].first.text, QStringLiteral("48529.8"));
    QCOMPARE(rows[6].second.text, QStringLiteral("56992.8"));
    QCOMPARE(rows[6].difference.text, QStringLiteral("8463"));
}

QTEST_APPLESS_MAIN(TestCareerPlan)
#include "tst_core_plan.moc"
