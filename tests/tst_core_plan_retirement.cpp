// The career planner to retirement: the day each law retires an employee,
// the plan's length from it, whether the service then earns a monthly
// pension, the social insurance law's best months, and each row's
// deduction on its own 1 Muharram. The plan starts on 1448/07/07.

#include "plan_positions.h"

#include "core/calc/pension.h"
#include "core/numbers/numbers.h"
#include "core/plan/career_plan.h"
#include "core/plan/plan_retirement.h"
#include "core/plan/plan_tables.h"

#include <QTest>

#include <cmath>

namespace {

using retirement::Law;

// Today's general scale, rank 5 step 3, under a law, deducting on the
// plan's first day.
model::Selection underLaw(Law law)
{
    model::Selection s = on(editions::inForce(), cat::code::GeneralGroup, cat::code::CivilServants, 5, 3);
    s.civilLaw = law;
    s.day = hijri::toGregorian(Today);
    return s;
}

plan::Input inputOf(const model::Selection &start, std::optional<hijri::Date> birth, int years)
{
    plan::Input in;
    in.start = start;
    in.today = Today;
    in.birth = birth;
    in.years = years;
    return in;
}

} // namespace

class TestPlanRetirement : public QObject
{
    Q_OBJECT

private slots:
    void civilRetirementAtSixtyHijriYears_data();
    void civilRetirementAtSixtyHijriYears();
    void socialInsuranceRetirementAtSixtyFiveGregorianYears();
    void militaryPlanKeepsItsYears();
    void readsHijriDates_data();
    void readsHijriDates();
    void pensionOrItsAbsence_data();
    void pensionOrItsAbsence();
    void serviceUncappedPensionCapped();
    void bestMonthsAverage_data();
    void bestMonthsAverage();
    void socialInsurancePensionOnThePlansWages();
    void rowDeductsTheShareOfItsDay_data();
    void rowDeductsTheShareOfItsDay();
    void yearNetWithTheCostOfLiving_data();
    void yearNetWithTheCostOfLiving();
    void promotionNamesBothMoves();
    void yearNetAddsEachMonthAtItsShare();
    void scalesOf1426KeepTheirHijriYears();
    void exportsCarryTheInputs();
};

// The last row is the 1 Muharram on or before the 60th Hijri birthday:
// the year of that birthday. Born later than 1430 the plan stops at 40
// years.
void TestPlanRetirement::civilRetirementAtSixtyHijriYears_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("retires");
    QTest::addColumn<int>("lastYear");

    QTest::newRow("born on 1 Muharram: retires on his year's first day") << "1420/01/01" << "1480/01/01" << 1480;
    QTest::newRow("born on 2 Muharram") << "1420/01/02" << "1480/01/02" << 1480;
    QTest::newRow("born on the year's last day") << "1419/12/29" << "1479/12/29" << 1479;
    QTest::newRow("retires after 40 years: the plan stops at 40") << "1431/05/10" << "1491/05/10" << 1487;
    QTest::newRow("retires this year: one row") << "1388/09/01" << "1448/09/01" << 1448;
}

void TestPlanRetirement::civilRetirementAtSixtyHijriYears()
{
    QFETCH(QString, birth);
    QFETCH(QString, retires);
    QFETCH(int, lastYear);

    const hijri::Date born = *hijri::read(birth);
    QCOMPARE(hijri::text(*plan::retirementDate(Law::Civil, born)), retires);
    // Asked for more years than there are to retirement, the plan still
    // ends there.
    const plan::Plan p = plan::careerPlan(inputOf(civilServant(5, 2), born, plan::MaxYears));
    QCOMPARE(p.rows.back().year, lastYear);
    QCOMPARE(p.rows.front().year, Today.year);
    QCOMPARE(p.toRetirement, lastYear < 1487);
    // Fewer years may be chosen.
    const plan::Plan shorter = plan::careerPlan(inputOf(civilServant(5, 2), born, 1));
    QCOMPARE(shorter.rows.size(), std::size_t(1));
    QCOMPARE(shorter.toRetirement, lastYear == Today.year);
}

// 65 Gregorian years, not Hijri ones: a birthday's 1 Muharram is about two
// years earlier in the Hijri count (65 Hijri years are 63 Gregorian).
void TestPlanRetirement::socialInsuranceRetirementAtSixtyFiveGregorianYears()
{
    const hijri::Date born = hijri::fromGregorian(QDate(1985, 3, 15));
    const hijri::Date retires = *plan::retirementDate(Law::SocialInsurance, born);
    QCOMPARE(hijri::toGregorian(retires), QDate(2050, 3, 15));

    const plan::Plan p = plan::careerPlan(inputOf(underLaw(Law::SocialInsurance), born, plan::MaxYears));
    const QDate lastMuharram = QDate::fromString(p.rows.back().startGregorian, QStringLiteral("yyyy-MM-dd"));
    QVERIFY(lastMuharram <= QDate(2050, 3, 15));
    QVERIFY(QDate(p.rows.back().year + 1, 1, 1) > QDate(2050, 3, 15));
    QVERIFY(p.toRetirement);
    // The same birth under the civil law: 60 Hijri years, years earlier.
    const plan::Plan civil = plan::careerPlan(inputOf(underLaw(Law::Civil), born, plan::MaxYears));
    QCOMPARE(civil.rows.back().year, hijri::toGregorian({born.year + 60, born.month, born.day}).year());
    QVERIFY(civil.rows.size() + 6 <= p.rows.size());
}

void TestPlanRetirement::militaryPlanKeepsItsYears()
{
    const model::Selection officer = position(cat::code::MilitaryGroup, cat::code::Officers, 2, 1);
    QVERIFY(!plan::retirementDate(Law::Military, {1420, 1, 1}));
    const plan::Input in = inputOf(officer, hijri::Date{1420, 1, 1}, 12);
    QVERIFY(!plan::yearsToRetirement(in));
    QCOMPARE(plan::mostYears(in), plan::MaxYears);
    QCOMPARE(plan::careerPlan(in).rows.size(), std::size_t(12));
}

void TestPlanRetirement::readsHijriDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");

    QTest::newRow("padded") << "1420/01/01" << "1420/01/01";
    QTest::newRow("unpadded, spaces around") << " 1420/1/1 " << "1420/01/01";
    QTest::newRow("a 30th the month has") << "1448/07/30" << "1448/07/30";
    QTest::newRow("month 13") << "1420/13/01" << "";
    QTest::newRow("day 31") << "1420/01/31" << "";
    QTest::newRow("two parts") << "1420/01" << "";
    QTest::newRow("letters") << "1420/aa/01" << "";
    QTest::newRow("empty") << "" << "";
}

void TestPlanRetirement::readsHijriDates()
{
    QFETCH(QString, text);
    QFETCH(QString, read);

    const std::optional<hijri::Date> date = hijri::read(text);
    QCOMPARE(date ? hijri::text(*date) : QString(), read);
}

// Each law's threshold from below and at it. Today's tables run by the
// fiscal year: from 1448/07/07 (16 December 2026) the 1 January of 2028 is
// 12 whole months away; born on 1390/03/01 an employee retires in 1450
// (July 2028) under the civil law, born on 1420/01/01 in 1480.
void TestPlanRetirement::pensionOrItsAbsence_data()
{
    QTest::addColumn<int>("law");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<int>("serviceMonths"); // so far
    QTest::addColumn<QString>("serviceAtEnd");
    QTest::addColumn<QString>("why");       // empty where a pension is paid

    const int civil = int(Law::Civil), social = int(Law::SocialInsurance);
    QTest::newRow("civil before the age, 24 years 11 months")
        << civil << "1420/01/01" << 299 - 12 << "24 سنة و11 شهراً" << "أقل من 25 سنة";
    QTest::newRow("civil before the age, 25 years") << civil << "1420/01/01" << 300 - 12 << "25 سنة" << "";
    QTest::newRow("civil at the age, 9 years") << civil << "1390/03/01" << 108 - 12 << "9 سنوات" << "أقل من 10 سنوات";
    QTest::newRow("civil at the age, 10 years") << civil << "1390/03/01" << 120 - 12 << "10 سنوات" << "";
    QTest::newRow("civil at the age, 9 years without a birth date: the end stands for retirement")
        << civil << "" << 108 - 12 << "9 سنوات" << "أقل من 10 سنوات";
    QTest::newRow("social insurance, 179 months")
        << social << "1420/01/01" << 179 - 12 << "14 سنة و11 شهراً" << "أقل من 180 شهراً من الاشتراك";
    QTest::newRow("social insurance, 180 months") << social << "1420/01/01" << 180 - 12 << "15 سنة" << "";
}

void TestPlanRetirement::pensionOrItsAbsence()
{
    QFETCH(int, law);
    QFETCH(QString, birth);
    QFETCH(int, serviceMonths);
    QFETCH(QString, serviceAtEnd);
    QFETCH(QString, why);

    plan::Input in = inputOf(underLaw(Law(law)), hijri::read(birth), 3);
    in.serviceYears = serviceMonths / 12;
    in.serviceMonths = serviceMonths % 12;
    const plan::Plan p = plan::careerPlan(in);
    QCOMPARE(p.rows.back().year, 2028);
    QCOMPARE(p.serviceAtEnd, serviceAtEnd);
    if (why.isEmpty()) {
        QVERIFY2(p.noPension.isEmpty(), qPrintable(p.noPension));
        QVERIFY(num::read(p.pension.text) > 0);
    } else {
        QVERIFY2(p.noPension.contains(why), qPrintable(p.noPension));
        QVERIFY(p.pension.text.isEmpty());
        QVERIFY(plan::planSummary(p, in).last().contains(p.noPension));
    }
    // The entitlement is the same rule on its own.
    const bool atAge = birth != QStringLiteral("1420/01/01");
    QCOMPARE(plan::entitlement(Law(law), serviceMonths + 12, atAge).monthly, why.isEmpty());
}

// 51 years of service at the end is said as such; the civil pension counts
// 40 of them, the whole basic salary.
void TestPlanRetirement::serviceUncappedPensionCapped()
{
    plan::Input in = inputOf(civilServant(5, 2), std::nullopt, 3);
    in.serviceYears = 49;
    in.serviceMonths = 7; // 49y7m + 17 months = 51 years
    const plan::Plan p = plan::careerPlan(in);
    QCOMPARE(p.serviceAtEnd, QStringLiteral("51 سنة"));
    QCOMPARE(p.pensionCounted, QStringLiteral("المدة المحسوبة في التقاعد: 40 سنة"));
    QCOMPARE(p.pension.text, p.lastBasic.text);
    QVERIFY(p.pension.how.contains(QStringLiteral("مدة الخدمة في 1450/01/01هـ: 51 سنة")));
}

void TestPlanRetirement::bestMonthsAverage_data()
{
    QTest::addColumn<QList<double>>("wages");
    QTest::addColumn<double>("average");

    const auto months = [](int count, double wage) { return QList<double>(count, wage); };
    QTest::newRow("none") << QList<double>{} << 0.0;
    QTest::newRow("fewer than 180: all of them") << months(12, 1000) + months(12, 2000) << 1500.0;
    QTest::newRow("exactly 180") << months(90, 4000) + months(90, 6000) << 5000.0;
    // 10 x 6000 + 170 x 5000 over 180; the 20 lowest months drop out,
    // wherever they stand.
    QTest::newRow("200 months, the lowest first")
        << months(20, 3000) + months(170, 5000) + months(10, 6000) << 910000.0 / 180;
    QTest::newRow("200 months, the lowest last")
        << months(10, 6000) + months(170, 5000) + months(20, 3000) << 910000.0 / 180;
}

void TestPlanRetirement::bestMonthsAverage()
{
    QFETCH(QList<double>, wages);
    QFETCH(double, average);

    QCOMPARE(plan::bestMonthsAverage({wages.begin(), wages.end()}), average);
}

// Sixteen rows (192 months) of rising basics: the first row's twelve months
// drop out of the average; the pension is 2.25% of it for every year of
// contribution, or the minimum pension where that is more.
void TestPlanRetirement::socialInsurancePensionOnThePlansWages()
{
    plan::Input in = inputOf(underLaw(Law::SocialInsurance), std::nullopt, 16);
    in.serviceYears = 1;
    const plan::Plan p = plan::careerPlan(in);
    const int months = 12 + 15 * 12 - 12; // a year so far, and 16 December 2026 to 1 January 2041
    QCOMPARE(p.serviceAtEnd, plan::serviceText(months));
    double sum = 0;
    for (std::size_t r = 1; r < p.rows.size(); ++r)
        sum += num::read(p.rows[r].basic.text);
    const double average = sum / 15;
    QVERIFY(num::read(p.rows[0].basic.text) < num::read(p.rows[1].basic.text));
    QVERIFY2(p.pension.how.contains(QStringLiteral("أعلى 180 شهراً")), qPrintable(p.pension.how));
    const double accrued = 0.0225 * average * months / 12.0;
    const double expected = std::max(accrued, calc::minimumPension(months));
    QVERIFY2(std::abs(num::read(p.pension.text) - expected) < 0.01, qPrintable(p.pension.how));
}

// Under the social insurance law the share rises in July of each year to
// 2028; a row's monthly figures deduct the share of its 1 January (2026:
// 9.5%; 2027: 10%; 2028: 10.5%; 2029 on: 11%). Under the civil law every
// row deducts 9%. On the last step the rows repeat their step but not
// their deduction.
void TestPlanRetirement::rowDeductsTheShareOfItsDay_data()
{
    QTest::addColumn<model::Selection>("start");
    QTest::addColumn<QList<double>>("shares");

    QTest::newRow("social insurance") << underLaw(Law::SocialInsurance) << QList<double>{0.095, 0.10, 0.105, 0.11, 0.11};
    QTest::newRow("civil") << underLaw(Law::Civil) << QList<double>{0.09, 0.09, 0.09, 0.09, 0.09};
    model::Selection last = underLaw(Law::SocialInsurance);
    last.stepIndex = model::gradeOf(last).stepCount - 1;
    QTest::newRow("social insurance on the last step") << last << QList<double>{0.095, 0.10, 0.105, 0.11, 0.11};
}

void TestPlanRetirement::rowDeductsTheShareOfItsDay()
{
    QFETCH(model::Selection, start);
    QFETCH(QList<double>, shares);

    const plan::Plan p = plan::careerPlan(inputOf(start, std::nullopt, int(shares.size())));
    QCOMPARE(p.rows.size(), std::size_t(shares.size()));
    for (int r = 0; r < shares.size(); ++r) {
        const plan::Row &row = p.rows[std::size_t(r)];
        const double deducted = num::read(row.basic.text) * shares[r];
        QVERIFY2(std::abs(num::read(row.retirement.text) - deducted) < 0.006,
                 qPrintable(row.startHijri + u' ' + row.retirement.text));
    }
}

// The year's net is twelve months of the net the main window shows: with
// the allowance where it includes it and the table pays it.
void TestPlanRetirement::yearNetWithTheCostOfLiving_data()
{
    QTest::addColumn<model::Selection>("start");
    QTest::addColumn<bool>("withAllowance");

    model::Selection with = civilServant(5, 2);
    with.netWithCostOfLiving = true;
    QTest::newRow("scales of 1426, net with the allowance") << with << true;
    QTest::newRow("scales of 1426, net without it") << civilServant(5, 2) << false;
    model::Selection today = underLaw(Law::Civil);
    today.netWithCostOfLiving = true;
    QTest::newRow("today's scale, which folded it into the basic") << today << false;
}

void TestPlanRetirement::yearNetWithTheCostOfLiving()
{
    QFETCH(model::Selection, start);
    QFETCH(bool, withAllowance);

    const plan::Plan p = plan::careerPlan(inputOf(start, std::nullopt, 2));
    for (const plan::Row &row : p.rows) {
        const QString &monthly = withAllowance ? row.netWithCostOfLiving.text : row.net.text;
        QCOMPARE(num::read(row.yearNet.text), num::read(monthly) * 12);
        QCOMPARE(row.yearNet.how.contains(QStringLiteral("بدل غلاء المعيشة")), withAllowance);
    }
    if (withAllowance)
        QVERIFY(num::read(p.rows[0].netWithCostOfLiving.text) > num::read(p.rows[0].net.text));
}

// Rank 5 step 3 (5770) is below rank 6's 6065: placed at its step 1, then
// the year's increment to step 2 (6370).
void TestPlanRetirement::promotionNamesBothMoves()
{
    plan::Input in = inputOf(underLaw(Law::Civil), std::nullopt, 2);
    in.promotedYears = {plan::payYearOf(in.start, Today).year + 1};
    const plan::Plan p = plan::careerPlan(in);
    QCOMPARE(p.rows[1].basic.text, QStringLiteral("6370"));
    QCOMPARE(p.rows[1].note, QStringLiteral("ترقية إلى المرتبة السادسة على الدرجة 1، ثم العلاوة السنوية إلى الدرجة 2"));
}

// Today's rows are fiscal years from 1 January; the year of 2027 deducts
// 10% from January to June and 10.5% from July, and its net is the sum of
// its months, which its explanation lists.
void TestPlanRetirement::yearNetAddsEachMonthAtItsShare()
{
    const plan::Plan p = plan::careerPlan(inputOf(underLaw(Law::SocialInsurance), std::nullopt, 3));
    QCOMPARE(p.rows[1].year, 2027);
    QCOMPARE(p.rows[1].startGregorian, QStringLiteral("2027-01-01"));
    QVERIFY2(p.incrementDay.contains(QStringLiteral("1 يناير")), qPrintable(p.incrementDay));
    const plan::Row &row = p.rows[1];
    const double basic = num::read(row.basic.text), transport = num::read(row.transport.text);
    const double expected = 6 * (basic * 0.90 + transport) + 6 * (basic * 0.895 + transport);
    QVERIFY2(std::abs(num::read(row.yearNet.text) - expected) < 0.006, qPrintable(row.yearNet.how));
    QVERIFY2(row.yearNet.how.contains(QStringLiteral("من 2027/01 إلى 2027/06 بحسم 10%"))
                 && row.yearNet.how.contains(QStringLiteral("من 2027/07 إلى 2027/12 بحسم 10.5%")),
             qPrintable(row.yearNet.how));
    // Under the civil law a year is twelve months of one net.
    const plan::Plan civil = plan::careerPlan(inputOf(underLaw(Law::Civil), std::nullopt, 3));
    QCOMPARE(num::read(civil.rows[1].yearNet.text), num::round2(12 * num::read(civil.rows[1].net.text)));
}

// The scales of 1426 step on 1 Muharram, as they always did.
void TestPlanRetirement::scalesOf1426KeepTheirHijriYears()
{
    const plan::Plan p = plan::careerPlan(inputOf(civilServant(5, 2), std::nullopt, 3));
    QCOMPARE(p.rows[0].year, Today.year);
    QCOMPARE(p.rows[1].startHijri, QStringLiteral("1449/01/01"));
    QVERIFY2(p.incrementDay.contains(QStringLiteral("محرم")), qPrintable(p.incrementDay));
}

// The plan as it leaves the program says what it was planned from, and
// its columns add up: the military's net names the food allowance it adds.
void TestPlanRetirement::exportsCarryTheInputs()
{
    plan::Input in = inputOf(underLaw(Law::SocialInsurance), hijri::Date{1415, 1, 1}, 3);
    in.hired = hijri::Date{1446, 1, 1};
    in.serviceYears = 2;
    in.serviceMonths = 6;
    const plan::Plan p = plan::careerPlan(in);
    const QStringList summary = plan::planSummary(p, in);
    const auto gregorian = [](hijri::Date day) { return hijri::toGregorian(day).toString(u"yyyy-MM-dd"); };
    QVERIFY2(summary.contains(QStringLiteral("تاريخ الميلاد: 1415/01/01هـ (%1م)").arg(gregorian({1415, 1, 1}))),
             qPrintable(summary.join(u'\n')));
    QVERIFY2(summary.contains(QStringLiteral("تاريخ التعيين: 1446/01/01هـ (%1م)").arg(gregorian({1446, 1, 1}))),
             qPrintable(summary.join(u'\n')));
    QVERIFY(summary.contains(QStringLiteral("مدة الخدمة حتى الآن: سنتان و6 أشهر")));
    QVERIFY(summary.contains(p.incrementDay));
    const QStringList headings = plan::planHeadings(in.start);
    QVERIFY(headings.contains(QStringLiteral("حسم التأمينات")));
    QVERIFY(headings.contains(QStringLiteral("السنة المالية")));

    const model::Selection officer = on(editions::inForce(), cat::code::MilitaryGroup, cat::code::Officers, 103, 1);
    QVERIFY(plan::planHeadings(officer).contains(QStringLiteral("الصافي (مع بدل إعاشة 500)")));
    QVERIFY(plan::planHeadings(civilServant(5, 2)).contains(QStringLiteral("الصافي")));
}

QTEST_APPLESS_MAIN(TestPlanRetirement)
#include "tst_core_plan_retirement.moc"
