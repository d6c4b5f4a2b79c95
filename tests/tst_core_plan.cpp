// The career planner's rules, with figures worked by hand from the scales
// of 1426 (rank r: first step, and the increment added for each step above
// it), the teachers' levels, and the teachers' ranks of 1441 (each level:
// first step + (n - 1) x its increment).

#include "plan_positions.h"

#include "core/numbers/numbers.h"
#include "core/plan/career_plan.h"
#include "core/plan/comparison.h"
#include "core/plan/plan_tables.h"

#include <QTest>

namespace {

using namespace editions::teacherRank;

QStringList gradesOf(const plan::Plan &p)
{
    QStringList grades;
    for (const plan::Row &row : p.rows)
        grades << row.grade;
    return grades;
}

plan::Plan planOf(const model::Selection &start, int years, std::vector<int> promotedYears = {})
{
    plan::Input in;
    in.start = start;
    in.today = Today;
    in.years = years;
    in.promotedYears = std::move(promotedYears);
    return plan::careerPlan(in);
}

QStringList basicsOf(const plan::Plan &p)
{
    QStringList basics;
    for (const plan::Row &row : p.rows)
        basics << row.basic.text;
    return basics;
}

} // namespace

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
    void teacherLevelsFollowOn_data();
    void teacherLevelsFollowOn();
    void teacherPromotionToTheNextRank_data();
    void teacherPromotionToTheNextRank();
    void teacherPromotionsInThePlan_data();
    void teacherPromotionsInThePlan();
    void fallenBackCategoriesPlanAsOn1426_data();
    void fallenBackCategoriesPlanAsOn1426();
    void everyPositionPlansAndCompares();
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
    QCOMPARE(p.rows[0].startHijri, QStringLiteral("1448/01/01"));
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
    // Today's general scale, rank 5 step 3 (5240 + 2 x 265 = 5770), below
    // rank 6's 6065: its step 1, then 6370.
    QTest::newRow("civil servant on today's general scale")
        << on(editions::inForce(), cat::code::GeneralGroup, cat::code::CivilServants, 5, 3)
        << QStringList{"5770", "6370", "6675"} << QStringLiteral("المرتبة السادسة");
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
    // The present year's counts for nothing.
    const int present = plan::payYearOf(start, Today).year;
    in.promotedYears = {present, present + 1};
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
// 1 Muharram, counted up to 40 years. From 1448/07/07 the 1 Muharram two years on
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
    // Without a birth date the end of the period is not the retirement
    // age: below 25 years the civil law pays no pension then.
    QTest::newRow("20 years now, 21 years 5 months at the end of the period: none")
        << 3 << 20 << 0 << QStringLiteral("21 سنة و5 أشهر") << QString();
    QTest::newRow("39 years now, 40 years 5 months at the end: 40 years counted, the whole basic")
        << 3 << 39 << 0 << QStringLiteral("40 سنة و5 أشهر") << QStringLiteral("4360");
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
    QCOMPARE(p.noPension.isEmpty(), !pension.isEmpty());
}

void TestCareerPlan::defaultYears_data()
{
    QTest::addColumn<model::Selection>("start");
    QTest::addColumn<int>("years");
    QTest::newRow("rank 1 step 1: until step 15") << civilServant(1, 1) << 15;
    QTest::newRow("rank 1 step 14: at least 5") << civilServant(1, 14) << 5;
    QTest::newRow("a teacher's level 1 step 1: 25 steps") << teacher(1, 1) << 25;
    // 5 steps left in level 1, then 6 a level for levels 2 to 6.
    QTest::newRow("a teacher of 1441 at level 1 step 1: to his rank's last step")
        << teacher1441(Assistant, 1, 1) << 36;
}

void TestCareerPlan::defaultYears()
{
    QFETCH(model::Selection, start);
    QFETCH(int, years);
    QCOMPARE(plan::defaultYears(start), years);
}

// A year after reaching his level's last step a teacher of 1441 moves to
// the next level's first step, one increment above it, the rating the move
// asks for assumed; at the last level of his rank he stays.
void TestCareerPlan::teacherLevelsFollowOn_data()
{
    QTest::addColumn<model::Selection>("start");
    QTest::addColumn<QStringList>("basics");
    QTest::addColumn<int>("noteRow");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("lastGrade");

    // Assistant level 1: 5200 + 300 a step, 6 steps; level 2 from 7000.
    QTest::newRow("a year on level 1's last step: level 2's first step")
        << teacher1441(Assistant, 1, 5) << QStringList{"6400", "6700", "7000", "7320"} << 2
        << QStringLiteral("انتقال إلى المستوى الثاني، الدرجة 1 (بافتراض تقدير «جيد» فأعلى في آخر سنتين)")
        << QStringLiteral("مساعد معلم / معلم، المستوى الثاني");
    // Practitioner level 4 step 6: 16930 + 5 x 540; level 5 from 20170.
    QTest::newRow("on the last step now: the move comes next 1 Muharram")
        << teacher1441(Practitioner, 4, 6) << QStringList{"19630", "20170", "20710"} << 1
        << QStringLiteral("انتقال إلى المستوى الخامس، الدرجة 1 (بافتراض تقدير «جيد» فأعلى في آخر سنتين)")
        << QStringLiteral("معلم ممارس، المستوى الخامس");
    // Practitioner level 5 has 3 steps: 20170, 20710, 21250.
    QTest::newRow("the last level of a rank below the last: no move without a promotion")
        << teacher1441(Practitioner, 5, 2) << QStringList{"20710", "21250", "21250"} << 2
        << QStringLiteral("لا علاوة بعد آخر درجة في معلم ممارس، المستوى الخامس")
        << QStringLiteral("معلم ممارس، المستوى الخامس");
    // Expert level 3: 19970 + 640 a step, 6 steps.
    QTest::newRow("the last level of the last rank: no increment")
        << teacher1441(Expert, 3, 5) << QStringList{"22530", "23170", "23170"} << 2
        << QStringLiteral("لا علاوة بعد آخر درجة في معلم خبير، المستوى الثالث")
        << QStringLiteral("معلم خبير، المستوى الثالث");
}

void TestCareerPlan::teacherLevelsFollowOn()
{
    QFETCH(model::Selection, start);
    QFETCH(QStringList, basics);
    QFETCH(int, noteRow);
    QFETCH(QString, note);
    QFETCH(QString, lastGrade);

    const plan::Plan p = planOf(start, int(basics.size()));
    QCOMPARE(basicsOf(p), basics);
    for (int r = 0; r < int(p.rows.size()); ++r)
        QCOMPARE(p.rows[std::size_t(r)].note, r == noteRow ? note : QString());
    QCOMPARE(p.rows.back().grade, lastGrade);
}

// Promoted to the next rank, a teacher of 1441 takes the first step of its
// levels in order that exceeds his basic by at least his level's
// increment; below the rank's first step, that step; where none does, the
// rank's last step, with a note.
void TestCareerPlan::teacherPromotionToTheNextRank_data()
{
    QTest::addColumn<model::Selection>("start");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("note");

    QTest::newRow("5200 below the new rank's 7570: its first step")
        << teacher1441(Assistant, 1, 1) << QStringLiteral("معلم ممارس، المستوى الأول") << 1 << QStringLiteral("7570")
        << QStringLiteral("ترقية إلى معلم ممارس، المستوى الأول على الدرجة 1");
    // 10960 + 360 = 11320: level 1 ends at 10070, level 2 runs 10570,
    // 11090, 11610.
    QTest::newRow("10960 + 360: level 2 step 3, past a whole level")
        << teacher1441(Assistant, 4, 1) << QStringLiteral("معلم ممارس، المستوى الثاني") << 3
        << QStringLiteral("11610") << QStringLiteral("ترقية إلى معلم ممارس، المستوى الثاني على الدرجة 3");
    // 21250 + 540 = 21790, above the advanced teacher's last step, 21770.
    QTest::newRow("21250 + 540 beyond the rank: its last step")
        << teacher1441(Practitioner, 5, 3) << QStringLiteral("معلم متقدم، المستوى الرابع") << 4
        << QStringLiteral("21770")
        << QStringLiteral("ترقية إلى معلم متقدم، المستوى الرابع على الدرجة 4 (آخر درجة في الرتبة: لا درجة فيها "
                          "تزيد على راتبه بعلاوة مستواه السابق)");
    QTest::newRow("the expert: no rank above")
        << teacher1441(Expert, 2, 3) << QStringLiteral("معلم خبير، المستوى الثاني") << 3 << QStringLiteral("17490")
        << QStringLiteral("لا ترقية بعد رتبة معلم خبير");
}

void TestCareerPlan::teacherPromotionToTheNextRank()
{
    QFETCH(model::Selection, start);
    QFETCH(QString, place);
    QFETCH(int, step);
    QFETCH(QString, basic);
    QFETCH(QString, note);

    const plan::Move move = plan::promoted(start);
    QCOMPARE(plan::placeName(move.to), place);
    QCOMPARE(move.to.stepIndex + 1, step);
    QCOMPARE(model::stepModel(move.to).details.basic.text, basic);
    QCOMPARE(move.note, note);
    QVERIFY(plan::whyNoPromotion(start).isEmpty());
    QCOMPARE(plan::canBePromoted(start), move.to.categoryCode != start.categoryCode);
}

// In the plan a promotion comes first on its 1 Muharram, then the year's
// increment in the new rank; one placed on a level's last step serves his
// year there before the next level. The last rank's rows are not
// promotable, a tick there counting for nothing.
void TestCareerPlan::teacherPromotionsInThePlan_data()
{
    QTest::addColumn<model::Selection>("start");
    QTest::addColumn<QList<int>>("promotedYears"); // after the present pay year
    QTest::addColumn<QStringList>("basics");
    QTest::addColumn<QStringList>("grades");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QList<bool>>("promotable");

    const QString movedUp = QStringLiteral("انتقال إلى المستوى الثاني، الدرجة 1 (بافتراض تقدير «جيد» فأعلى في آخر سنتين)");
    // 9600 + 340 = 9940: the practitioner's level 1 step 6, 10070.
    QTest::newRow("placed on a level's last step: a year there, then the next level")
        << teacher1441(Assistant, 3, 3) << QList<int>{1} << QStringList{"9600", "10070", "10570", "11090"}
        << QStringList{"مساعد معلم / معلم، المستوى الثالث", "معلم ممارس، المستوى الأول", "معلم ممارس، المستوى الثاني",
                       "معلم ممارس، المستوى الثاني"}
        << QStringList{"", "ترقية إلى معلم ممارس، المستوى الأول على الدرجة 6", movedUp, ""}
        << QList<bool>{false, true, true, true};
    // 9950 below the expert's 12650: its step 1, then step 2; a tick on
    // the expert's rows counts for nothing.
    QTest::newRow("to the last rank: its first step, then no more promotions")
        << teacher1441(Advanced, 1, 1) << QList<int>{1, 2} << QStringList{"9950", "13250", "13850"}
        << QStringList{"معلم متقدم، المستوى الأول", "معلم خبير، المستوى الأول", "معلم خبير، المستوى الأول"}
        << QStringList{"", "ترقية إلى معلم خبير، المستوى الأول على الدرجة 1، ثم العلاوة السنوية إلى الدرجة 2", ""} << QList<bool>{false, true, false};
}

void TestCareerPlan::teacherPromotionsInThePlan()
{
    QFETCH(model::Selection, start);
    QFETCH(QList<int>, promotedYears);
    QFETCH(QStringList, basics);
    QFETCH(QStringList, grades);
    QFETCH(QStringList, notes);
    QFETCH(QList<bool>, promotable);

    const int present = plan::payYearOf(start, Today).year;
    std::vector<int> years;
    for (int after : promotedYears)
        years.push_back(present + after);
    const plan::Plan p = planOf(start, int(basics.size()), years);
    QVERIFY(p.noPromotion.isEmpty());
    QCOMPARE(basicsOf(p), basics);
    QCOMPARE(gradesOf(p), grades);
    for (int r = 0; r < int(p.rows.size()); ++r) {
        const plan::Row &row = p.rows[std::size_t(r)];
        QCOMPARE(row.note, notes[r]);
        QCOMPARE(row.promotable, promotable[r]);
        QCOMPARE(row.promoted, r == 1);
        // A promotion or a level move marks its row.
        QCOMPARE(row.moved, r > 0 && grades[r] != grades[r - 1]);
    }
}

// A grade no table of today covers plans on today's edition exactly as on
// the scales of 1426, increments only, and names that scale.
void TestCareerPlan::fallenBackCategoriesPlanAsOn1426_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<qint16>("category");
    QTest::addColumn<qint16>("grade");
    QTest::addColumn<int>("step");

    QTest::newRow("بند 105") << cat::code::GeneralGroup << cat::code::DailyWage << qint16(0) << 1;
    QTest::newRow("the old health scale") << cat::code::OldHealthGroup << qint16(91) << cat::gradesOf(91)[2].code << 4;
    QTest::newRow("فريق") << cat::code::MilitaryGroup << cat::code::Officers << qint16(109) << 2;
}

void TestCareerPlan::fallenBackCategoriesPlanAsOn1426()
{
    QFETCH(int, group);
    QFETCH(qint16, category);
    QFETCH(qint16, grade);
    QFETCH(int, step);

    const model::Selection today = on(editions::inForce(), group, category, grade, step);
    const model::Selection of1426 = on(editions::base(), group, category, grade, step);
    QVERIFY(today.fallsBack());
    const plan::Plan p = planOf(today, 4, {1449, 1450});
    const plan::Plan before = planOf(of1426, 4, {1449, 1450});
    QCOMPARE(int(p.rows.size()), 4);
    QCOMPARE(basicsOf(p), basicsOf(before));
    QCOMPARE(gradesOf(p), gradesOf(before));
    QCOMPARE(p.pension.text, before.pension.text);
    QVERIFY(!p.noPromotion.isEmpty());
    QVERIFY2(plan::positionText(today).endsWith(QStringLiteral("(سلم 1426هـ)")), qPrintable(plan::positionText(today)));
}

// Every grade of both editions, at its first and last step, planned over 40
// years with a promotion ticked every year: a row a year, each naming its
// place, the basic never falling; and compared with the grade above.
void TestCareerPlan::everyPositionPlansAndCompares()
{
    std::vector<int> everyYear;
    for (int year = Today.year + 1; year < Today.year + plan::MaxYears; ++year)
        everyYear.push_back(year);
    for (const editions::Edition *edition : {&editions::base(), &editions::inForce()}) {
        for (const cat::Entry &group : cat::scaleGroups()) {
            for (const cat::Entry &category : editions::categoriesOf(*edition, group.code)) {
                for (const cat::Entry &grade : editions::gradesOf(*edition, group.code, category.code)) {
                    model::Selection s = on(*edition, group.code, category.code, grade.code, 1);
                    const int steps = model::gradeOf(s).stepCount;
                    const QString where = edition->name.toString() + u'/' + category.text.toString() + u'/'
                                          + grade.text.toString();
                    QVERIFY2(steps > 0, qPrintable(where));
                    for (int step : {1, steps}) {
                        s.stepIndex = step - 1;
                        const plan::Plan p = planOf(s, plan::MaxYears, everyYear);
                        QVERIFY2(int(p.rows.size()) == plan::MaxYears, qPrintable(where));
                        double before = 0;
                        for (const plan::Row &row : p.rows) {
                            const double basic = num::read(row.basic.text);
                            QVERIFY2(!row.grade.isEmpty() && row.step >= 1 && basic >= before,
                                     qPrintable(where + QStringLiteral(" %1: %2").arg(row.year).arg(row.basic.text)));
                            QVERIFY2(!row.promotable || p.noPromotion.isEmpty(), qPrintable(where));
                            before = basic;
                        }
                        const auto rows = plan::comparison(s, plan::nextGrade(s).value_or(s), Today, 3);
                        QVERIFY2(rows.size() == 7 && rows[0].first.text == p.rows[0].basic.text, qPrintable(where));
                    }
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestCareerPlan)
#include "tst_core_plan.moc"
