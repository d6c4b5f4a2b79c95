// The rules that follow from today's tables, through the model the windows
// draw from: the per diem's day transport from the monthly transport, no
// per diem shown as a figure where no source gives one, the leave ceiling,
// the teachers' reward by rank, the lump sum of 1443; and the same
// positions under the scales of 1426 keeping the rules they always had.

#include "plan_positions.h"

#include "core/calc/end_of_service.h"
#include "core/calc/leave.h"
#include "core/calc/pay_rules.h"
#include "core/calc/per_diem.h"
#include "core/calc/settlement.h"
#include "core/model/step_model.h"
#include "core/numbers/numbers.h"

#include <QTest>

namespace {

const QDate Day(2027, 1, 4);

model::StepModel modelOf(const editions::Edition &edition, int group, qint16 category, qint16 grade, int step)
{
    model::Selection s = on(edition, group, category, grade, step);
    s.day = Day;
    return model::stepModel(s);
}

model::StepModel rankToday(qint16 rank, int step = 1)
{
    return modelOf(editions::inForce(), cat::code::GeneralGroup, cat::code::CivilServants, rank, step);
}

calc::PerDiem perDiemOf(const model::StepModel &m, double days)
{
    const cat::AllowanceRates rates = model::perDiemRates(m, editions::CountryCategory::A).value();
    return calc::perDiem(rates, rates.domesticTransport, days);
}

} // namespace

class TestTodayRules : public QObject
{
    Q_OBJECT

private slots:
    void perDiemTransportIsAThirtiethOfTheMonth_data();
    void perDiemTransportIsAThirtiethOfTheMonth();
    void perDiemThatNoSourceGivesIsADash();
    void prosecutionTakesTheJudgesPerDiem();
    void leaveIsPaidUpToItsCeilingToday();
    void teachersRewardGoesByRankToday_data();
    void teachersRewardGoesByRankToday();
    void lumpSumOf1443Today();
    void furtherScalesTakeTheCivilLawWhateverThePosition();
};

void TestTodayRules::perDiemTransportIsAThirtiethOfTheMonth_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("domesticTransport");
    QTest::addColumn<QString>("externalTransport");

    QTest::newRow("rank 1, 30 days pay the month's 500") << 1 << 30.0 << "16.67" << "500" << "500";
    QTest::newRow("rank 1, 10 days, rounded to the halala") << 1 << 10.0 << "16.67" << "166.67" << "166.67";
    QTest::newRow("rank 6, a thirtieth of 700") << 6 << 3.0 << "23.33" << "70" << "70";
    QTest::newRow("rank 11, a thirtieth of 900") << 11 << 2.0 << "30" << "60" << "60";
    QTest::newRow("rank 14, 40 a day inside, 300 abroad") << 14 << 30.0 << "40" << "1200" << "9000";
    QTest::newRow("rank 15, no monthly transport: none inside, 300 abroad") << 15 << 2.0 << "—" << "—" << "600";
}

void TestTodayRules::perDiemTransportIsAThirtiethOfTheMonth()
{
    QFETCH(int, rank);
    QFETCH(double, days);
    QFETCH(QString, rate);
    QFETCH(QString, domesticTransport);
    QFETCH(QString, externalTransport);

    const model::StepModel m = rankToday(qint16(rank));
    const cat::AllowanceRates rates = model::perDiemRates(m, editions::CountryCategory::A).value();
    QCOMPARE(rates.domesticTransport, rate);
    const calc::PerDiem r = perDiemOf(m, days);
    QCOMPARE(r.domesticTransport, domesticTransport);
    QCOMPARE(r.externalTransport, externalTransport);
    QVERIFY2(r.how.domesticTransport.contains(QStringLiteral("المادة 36")) || domesticTransport == rules::NoFigure,
             qPrintable(r.how.domesticTransport));
    // A day's transport the rules do not pay adds nothing to the total.
    const double perDiem = num::read(r.domesticPerDiem);
    const double transport = domesticTransport == rules::NoFigure ? 0 : num::read(domesticTransport);
    QCOMPARE(num::read(r.domesticTotal), perDiem + transport);

    // The scales of 1426 keep their table's day transport.
    const model::StepModel before =
        modelOf(editions::base(), cat::code::GeneralGroup, cat::code::CivilServants, qint16(rank), 1);
    const cat::AllowanceRates old = model::perDiemRates(before, editions::CountryCategory::A).value();
    QCOMPARE(old.domesticTransport, rank <= 5 ? QStringLiteral("13.33") : rank <= 14 ? QStringLiteral("20")
                                                                                     : QStringLiteral("50"));
}

// "رئيس محكمة استئناف" has no per diem today nor in 1426: the details and
// the calculator show a dash and say why, and the totals are not computed.
void TestTodayRules::perDiemThatNoSourceGivesIsADash()
{
    const model::StepModel m = modelOf(editions::inForce(), cat::code::JudiciaryGroup, cat::code::Judges, 1310, 1);
    QCOMPARE(m.details.domesticPerDiem.text, rules::NoFigure.toString());
    QVERIFY2(m.details.domesticPerDiem.how.contains(rules::NoSource), qPrintable(m.details.domesticPerDiem.how));

    const calc::PerDiem r = perDiemOf(m, 5);
    for (const QString &figure : {r.domesticPerDiem, r.externalPerDiem, r.domesticTotal, r.externalTotal})
        QCOMPARE(figure, rules::NoFigure.toString());
    QVERIFY2(r.how.domesticPerDiem.contains(rules::NoSource), qPrintable(r.how.domesticPerDiem));

    // Under the scales of 1426 the grade shows what it always showed.
    const model::StepModel before = modelOf(editions::base(), cat::code::JudiciaryGroup, cat::code::Judges, 1310, 1);
    QVERIFY(before.details.domesticPerDiem.text != rules::NoFigure);
}

// Each rank of the prosecution is paid as the judges' rank at its place,
// and takes that rank's per diem, saying so.
void TestTodayRules::prosecutionTakesTheJudgesPerDiem()
{
    const model::StepModel lieutenant =
        modelOf(editions::inForce(), cat::code::JudiciaryGroup, cat::code::Investigation, 1501, 1);
    const model::StepModel judge = modelOf(editions::inForce(), cat::code::JudiciaryGroup, cat::code::Judges, 131, 1);
    QCOMPARE(lieutenant.details.domesticPerDiem.text, QStringLiteral("300"));
    QCOMPARE(lieutenant.details.domesticPerDiem.text, judge.details.domesticPerDiem.text);
    QVERIFY2(lieutenant.details.domesticPerDiem.how.contains(QStringLiteral("لرتبة القضاة")),
             qPrintable(lieutenant.details.domesticPerDiem.how));
    const calc::PerDiem r = perDiemOf(lieutenant, 2);
    QCOMPARE(r.domesticPerDiem, QStringLiteral("600"));
    QVERIFY2(r.how.domesticPerDiem.contains(QStringLiteral("لرتبة القضاة")), qPrintable(r.how.domesticPerDiem));

    // The highest rank is paid as "رئيس محكمة استئناف": no per diem.
    const model::StepModel head =
        modelOf(editions::inForce(), cat::code::JudiciaryGroup, cat::code::Investigation, 1510, 1);
    QCOMPARE(head.details.domesticPerDiem.text, rules::NoFigure.toString());
}

// Rank 10 step 8 with 300 days: today 180 are paid, in the panel and in
// the end of service; in 1426 the ceiling stays a note only.
void TestTodayRules::leaveIsPaidUpToItsCeilingToday()
{
    const model::StepModel today = rankToday(10, 8);
    const int ceiling = today.rules().leaveCeilingDays;
    QCOMPARE(ceiling, 180);
    const calc::LeaveCompensation leave = calc::leaveCompensation(today.basic, 300, ceiling);
    QCOMPARE(num::read(leave.amount), num::round2(today.basic / 30 * 180));
    QVERIFY2(leave.how.amount.contains(QStringLiteral("180")), qPrintable(leave.how.amount));
    const calc::CivilGratuity gratuity = calc::civilGratuity(today.basic, 300, ceiling);
    QCOMPARE(gratuity.leaveCompensation, leave.amount);
    QCOMPARE(num::read(gratuity.total), num::round2(today.basic * 3 + today.basic / 30 * 180));
    // Within the ceiling every day is paid.
    QCOMPARE(calc::leaveCompensation(9000, 40, ceiling).amount, QStringLiteral("12000"));

    const model::StepModel before =
        modelOf(editions::base(), cat::code::GeneralGroup, cat::code::CivilServants, 10, 8);
    QCOMPARE(before.rules().leaveCeilingDays, 0);
    QCOMPARE(num::read(calc::leaveCompensation(before.basic, 300, 0).amount), num::round2(before.basic * 10));
}

void TestTodayRules::teachersRewardGoesByRankToday_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<double>("years");
    QTest::addColumn<QString>("reward");

    QTest::newRow("expert, 25 years: 2000 a year") << int(editions::teacherRank::Expert) << 25.0 << "50000";
    QTest::newRow("expert, 31 years: 3500 a year") << int(editions::teacherRank::Expert) << 31.0 << "108500";
    QTest::newRow("assistant, 10 years: 800 a year") << int(editions::teacherRank::Assistant) << 10.0 << "8000";
    QTest::newRow("practitioner, 20 years: 1200 a year") << int(editions::teacherRank::Practitioner) << 20.0 << "24000";
    QTest::newRow("advanced, 26 years: 2200 a year") << int(editions::teacherRank::Advanced) << 26.0 << "57200";
    QTest::newRow("below ten years nothing") << int(editions::teacherRank::Expert) << 9.0 << "0";
}

void TestTodayRules::teachersRewardGoesByRankToday()
{
    QFETCH(int, rank);
    QFETCH(double, years);
    QFETCH(QString, reward);

    model::Selection s = teacher1441(qint16(rank), 1, 1);
    s.day = Day;
    const model::StepModel m = model::stepModel(s);
    QCOMPARE(m.rules().endOfService, calc::EndOfServiceRule::Teachers);
    QCOMPARE(calc::teacherGratuity(years, m.teacherBands()).gratuity, reward);

    // The teachers of 1426 keep their one table: 25 years at 1500.
    const model::StepModel before = model::stepModel(teacher(3, 1));
    QCOMPARE(calc::teacherGratuity(25, before.teacherBands()).gratuity, QStringLiteral("37500"));
}

// Today 14% of the basic a month of service (10% on resignation), and ten
// years earn a pension at sixty instead; in 1426, 10% and 11%.
void TestTodayRules::lumpSumOf1443Today()
{
    const model::StepModel today = rankToday(7, 1);
    const double basic = today.basic;
    const calc::Settlement nine =
        calc::settlement(today.rules().settlement, today.basics(), today.selection.stepIndex, 9, 6);
    QCOMPARE(num::read(nine.entitlement), num::round2(114 * basic * 0.14));
    QVERIFY2(nine.how.entitlement.contains(QStringLiteral("م/118")), qPrintable(nine.how.entitlement));
    QVERIFY2(nine.how.entitlement.contains(num::plain(num::round2(114 * basic * 0.10))),
             qPrintable(nine.how.entitlement));
    QVERIFY(!nine.how.entitlement.contains(QStringLiteral("معاشاً")));
    const calc::Settlement twelve =
        calc::settlement(today.rules().settlement, today.basics(), today.selection.stepIndex, 12, 0);
    QCOMPARE(num::read(twelve.entitlement), num::round2(144 * basic * 0.14));
    QVERIFY2(twelve.how.entitlement.contains(QStringLiteral("معاشاً عند بلوغ الستين")),
             qPrintable(twelve.how.entitlement));

    const model::StepModel before = modelOf(editions::base(), cat::code::GeneralGroup, cat::code::CivilServants, 7, 1);
    const calc::Settlement old =
        calc::settlement(before.rules().settlement, before.basics(), before.selection.stepIndex, 12, 0);
    QCOMPARE(num::read(old.entitlement), num::round2(144 * before.basic * 0.11));
}

// The further scales pay civil employees: the law chosen for one holds
// there even while an officer is chosen in the main window, and only where
// the edition offers it.
void TestTodayRules::furtherScalesTakeTheCivilLawWhateverThePosition()
{
    model::Selection officer = on(editions::inForce(), cat::code::MilitaryGroup, cat::code::Officers, 103, 1);
    officer.day = Day;
    officer.civilLaw = retirement::Law::SocialInsurance;
    QCOMPARE(officer.retirementLaw(), retirement::Law::Military);
    QCOMPARE(officer.civilLawInEffect(), retirement::Law::SocialInsurance);

    model::Selection before = officer;
    before.edition = &editions::base();
    QCOMPARE(before.civilLawInEffect(), retirement::Law::Civil);
    officer.day = QDate(2024, 7, 2);
    QCOMPARE(officer.civilLawInEffect(), retirement::Law::Civil);
}

QTEST_APPLESS_MAIN(TestTodayRules)
#include "tst_core_today_rules.moc"
