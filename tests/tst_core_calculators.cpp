/*
 * Checks the salary calculators with Qt Test data tables: a slot ending in _data declares columns
 * and named rows, and the slot of the same name without the suffix runs once per row, fetches the
 * columns, calls one calculator and compares the result. Money results are compared as the exact
 * text they are shown as, so rounding and dropped trailing zeros are part of what is checked. The
 * rows concentrate on band edges, rounding ties and empty or zero input. The slots share only two
 * text constants and one small helper, so no test depends on another having run.
 */
#include "rules_1426.h"
#include "core/calc/additions.h"
#include "core/calc/end_of_service.h"
#include "core/calc/leave.h"
#include "core/calc/overtime.h"
#include "core/calc/pension.h"
#include "core/calc/per_diem.h"
#include "core/calc/percentage.h"
#include "core/calc/settlement.h"
#include "core/catalogue/allowance_rates.h"
#include "core/catalogue/catalogue.h"
#include "core/numbers/numbers.h"

#include <QTest>

#include <optional>

namespace {

// Stands in the transport rate where a car replaces the money. The per diem row uses it both as
// input and as expected output, so the calculator has to pass the word through unchanged.
const QString kCar = cat::kCarInsteadOfTransport.toString();
// The only non-empty warning the pension rows expect; the others compare with the empty text.
const QString kWarning = calc::kYearsDifferFromStep.toString();

// An optional text as a table cell: nothing is the empty text.
QString orEmpty(const std::optional<QString> &text)
{
    // An empty optional and an optional holding empty text give the same cell, so tables that use
    // this helper treat both as "no change".
    return text.value_or(QString());
}

} // namespace

// Qt Test finds the slots through the meta-object and pairs them purely by name. Renaming one half
// of a pair leaves the test without its rows, and its QFETCH calls then fail.
class TestCalculators : public QObject {
    Q_OBJECT

private slots:
    void perDiem_data();
    void perDiem();

    void settlement_data();
    void settlement();

    void pension_data();
    void pension();
    void fullService_data();
    void fullService();

    void civilGratuity_data();
    void civilGratuity();
    void workerGratuity_data();
    void workerGratuity();
    void workerMonthsCap_data();
    void workerMonthsCap();
    void teacherGratuity_data();
    void teacherGratuity();

    void leave_data();
    void leave();

    void overtimeHoursPerDay_data();
    void overtimeHoursPerDay();
    void overtime_data();
    void overtime();

    void additions_data();
    void additions();

    void percentage_data();
    void percentage();
};

// ---- Per diem -------------------------------------------------------------

void TestCalculators::perDiem_data()
{
    // The four cells are read by position in perDiem(): domestic per diem, external per diem,
    // domestic transport, external transport. A row with fewer cells would index past the end of
    // the list.
    QTest::addColumn<QStringList>("rates");
    QTest::addColumn<QString>("shownTransport");
    QTest::addColumn<double>("days");
    QTest::addColumn<QStringList>("amounts"); // per diem in/abroad, transport in/abroad, totals in/abroad

    // Domestic: 150 x 3 = 450, plus 20 x 3 = 60 of transport, gives 510. Abroad: 675 + 60 = 735.
    QTest::newRow("rates times days, totals add the transport")
        << QStringList{"150", "225", "20", "20"} << "20" << 3.0
        << QStringList{"450", "675", "60", "60", "510", "735"};
    // 13.33 x 3 stays 39.99 and is not lifted to 40, which would make the domestic total 379
    // instead of 378.99.
    QTest::newRow("fractional rate left unrounded")
        << QStringList{"113", "169", "13.33", "13.33"} << "13.33" << 3.0
        << QStringList{"339", "507", "39.99", "39.99", "378.99", "546.99"};
    // Only the domestic side has the car. Its total is the bare per diem, 1125 x 2 = 2250, while
    // the external side still adds 500 x 2 to 3750 for 4750.
    QTest::newRow("car stays shown and adds nothing to the domestic total")
        << QStringList{"1125", "1875", kCar, "500"} << kCar << 2.0
        << QStringList{"2250", "3750", kCar, "1000", "2250", "4750"};
    QTest::newRow("zero transport adds nothing")
        << QStringList{"150", "225", "0", "0"} << "0" << 4.0
        << QStringList{"600", "900", "0", "0", "600", "900"};
    // Empty rates count as zero, and the results are the text "0", not empty text, even with 5
    // days entered.
    QTest::newRow("no rates: every amount 0")
        << QStringList{"", "", "", ""} << "" << 5.0
        << QStringList{"0", "0", "0", "0", "0", "0"};
    // The shown transport is already the multiplied 20 x 120 = 2400. Taking that as the daily rate
    // would multiply by the days a second time and give 288000.
    QTest::newRow("rate read from the kept rate, not from the shown amount")
        << QStringList{"240", "360", "20", "20"} << "2400" << 120.0
        << QStringList{"28800", "43200", "2400", "2400", "31200", "45600"};
}

void TestCalculators::perDiem()
{
    QFETCH(QStringList, rates);
    QFETCH(QString, shownTransport);
    QFETCH(double, days);
    QFETCH(QStringList, amounts);

    cat::AllowanceRates daily;
    daily.domesticPerDiem = rates[0];
    daily.externalPerDiem = rates[1];
    daily.domesticTransport = rates[2];
    daily.externalTransport = rates[3];
    const calc::PerDiem r = calc::perDiem(daily, shownTransport, days);
    // The extra parentheses are needed: QCOMPARE is a macro, and the commas inside the braces
    // would otherwise be taken as separators between its arguments.
    QCOMPARE((QStringList{r.domesticPerDiem, r.externalPerDiem, r.domesticTransport,
                          r.externalTransport, r.domesticTotal, r.externalTotal}),
             amounts);
}

// ---- Final entitlement settlement ---------------------------------------

void TestCalculators::settlement_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QList<double>>("basics");
    // The step is an index into basics here, unlike the pension table below, where 0 means that no
    // step is selected.
    QTest::addColumn<int>("step"); // 0-based, -1 for none
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("entitlement");

    // Copied into int because a streamed value must have exactly the type its column was declared
    // with. The int(...) casts further down serve the same purpose.
    const int officers = cat::code::Officers;
    const int enlisted = cat::code::Enlisted;

    // The first ten years give 20 salaries, 100000. The remaining 2.5 years at three salaries each
    // give 7.5 x 5000 = 37500.
    QTest::newRow("military above 10 years, three salaries a year beyond ten")
        << officers << QList<double>{5000} << 0 << 12 << 6 << "137500";
    QTest::newRow("enlisted use the military bands")
        << enlisted << QList<double>{5000} << 0 << 12 << 6 << "137500";
    // The months count as part of a year: 7.25 years x 2 x 4000 = 58000.
    QTest::newRow("military from 6 to 10 years, two salaries a year")
        << officers << QList<double>{4000} << 0 << 7 << 3 << "58000";
    // Below 4 years a year earns three quarters of a salary, and each year moves one step up from
    // the selected one. That gives 4000 + 4200 + 4400, plus half of 4600 for the 6 months, 14900
    // in all, and 0.75 x 14900 = 11175.
    QTest::newRow("military below 4 years on successive steps from the selected one")
        << officers << QList<double>{3800, 4000, 4200, 4400, 4600} << 1 << 3 << 6 << "11175";
    // The selected step is the last in the list, so only the first year finds a salary: 0.75 x
    // 9500 = 7125. The later years must add 0 and not read beyond the list or repeat the last
    // step.
    QTest::newRow("military below 4 years past the last step counts 0")
        << officers << QList<double>{9000, 9500} << 1 << 3 << 6 << "7125";
    // The full year gives 3000.75 and the single month 4001 / 12 x 0.75 = 250.0625, shown as
    // 250.06 in the sum.
    QTest::newRow("military below 4 years rounds the part year")
        << officers << QList<double>{4001, 4001} << 0 << 1 << 1 << "3250.81";
    // From 4 years on, the selected step's salary is used for every year: 4 x 5000 = 20000.
    // Walking up the steps as in the lower band would give 21200.
    QTest::newRow("military one salary a year at exactly 4 years")
        << officers << QList<double>{5000, 5200, 5400, 5600, 5800} << 0 << 4 << 0 << "20000";
    // 5 x 6000 = 30000 plus 11/12 of 6000 = 5500. The band is chosen by completed years, so 11
    // months do not lift it to the next one.
    QTest::newRow("military one salary a year still at 5 years 11 months")
        << officers << QList<double>{6000} << 0 << 5 << 11 << "35500";
    // The higher rate covers all the years, not just those after the sixth: 6 x 2 x 6000 = 72000.
    QTest::newRow("military two salaries a year at exactly 6 years")
        << officers << QList<double>{6000} << 0 << 6 << 0 << "72000";
    // One month at two salaries a year is 4001 x 2 / 12 = 666.83, added to 48012.
    QTest::newRow("military two salaries a year rounds the months")
        << officers << QList<double>{4001} << 0 << 6 << 1 << "48678.83";
    // This row and the next fix the edge of the top band: at exactly ten years nothing lies beyond
    // it, and one month more adds only 3 x 6000 / 12 = 1500.
    QTest::newRow("military 10 years 0 months is 20 salaries")
        << officers << QList<double>{6000} << 0 << 10 << 0 << "120000";
    QTest::newRow("military 10 years 1 month is 20 salaries plus 3 x S / 12")
        << officers << QList<double>{6000} << 0 << 10 << 1 << "121500";
    // The list holds a salary, but an index of -1 must give 0 before anything is looked up.
    QTest::newRow("military with no step selected")
        << officers << QList<double>{6000} << -1 << 3 << 6 << "0";
    // The length of service and the salary would pay out in the other categories, so the 0 comes
    // from the category alone. The next row does the same for investigation.
    QTest::newRow("judges get nothing")
        << int(cat::code::Judges) << QList<double>{20000} << 0 << 12 << 6 << "0";
    QTest::newRow("investigation gets nothing")
        << int(cat::code::Investigation) << QList<double>{20000} << 0 << 24 << 11 << "0";
    // Service is counted in months: 66 x 600 = 39600.
    QTest::newRow("civil 10% a month below 10 years")
        << 1 << QList<double>{6000} << 0 << 5 << 6 << "39600";
    QTest::newRow("civil 9 years 11 months still 10%")
        << 1 << QList<double>{6000} << 0 << 9 << 11 << "71400";
    // The 11% applies to all 120 months, not only to those after the tenth year: 120 x 660 =
    // 79200. One month earlier, in the row above, the result is 71400.
    QTest::newRow("civil 11% a month from 10 years")
        << 1 << QList<double>{6000} << 0 << 10 << 0 << "79200";
    // 12 months x 10% of 4125 = 4950. The first step's 3865 would give 4638.
    QTest::newRow("civil on the selected step's salary")
        << 7 << QList<double>{3865, 4125} << 1 << 1 << 0 << "4950";
    // With no salaries at all, the index of -1 must not be used to read the list.
    QTest::newRow("civil with an empty step list")
        << 1 << QList<double>{} << -1 << 5 << 6 << "0";
}

void TestCalculators::settlement()
{
    QFETCH(int, category);
    QFETCH(QList<double>, basics);
    QFETCH(int, step);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(QString, entitlement);

    // The category only selects the rules; the calculator receives them as its first argument and
    // does not see the category code.
    const calc::Settlement r = calc::settlement(settlement1426(category), basics, step, years, months);
    QCOMPARE(r.entitlement, entitlement);
}

// ---- Retirement pension ------------------------------------------------

void TestCalculators::pension_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<double>("basic");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    // Counted from 1, with 0 for none. It is compared with the years of service for the warning;
    // the salary itself comes in separately as basic.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("pension");
    QTest::addColumn<QString>("warning");

    // 25 years and 6 months are 306 months, and 306 x 10000 / 480 = 6375.
    QTest::newRow("civil, a 480th of the basic a month")
        << 1 << 10000.0 << 25 << 6 << 1 << "6375" << "";
    QTest::newRow("civil full service is the whole basic")
        << 1 << 10000.0 << 40 << 0 << 1 << "10000" << "";
    // 20 x 9000 / 35 = 5142.857, rounded to 5142.86.
    QTest::newRow("military, a 35th of the basic a year")
        << 100 << 9000.0 << 20 << 0 << 1 << "5142.86" << "";
    // 20 years and 1 month are 241/12 years, so the result is 9000 x 241 / 12 / 35 = 5164.29.
    QTest::newRow("military months count as twelfths of a year")
        << 101 << 9000.0 << 20 << 1 << 1 << "5164.29" << "";
    QTest::newRow("military full service is the whole basic")
        << 101 << 9000.0 << 35 << 0 << 1 << "9000" << "";
    QTest::newRow("judges use the civil formula")
        << 102 << 20000.0 << 30 << 0 << 1 << "15000" << "";
    // Twenty years against step 5 would warn for a teacher, so this row shows that the comparison
    // is not made for this category.
    QTest::newRow("investigation uses the civil formula, no warning")
        << 103 << 12000.0 << 20 << 0 << 5 << "6000" << "";
    QTest::newRow("teachers, years equal to the step, no warning")
        << 7 << 9540.0 << 22 << 0 << 22 << "5247" << "";
    // The months raise the pension, 270 x 9540 / 480 = 5366.25, but the warning compares whole
    // years only: 22 against 22.
    QTest::newRow("teachers, years equal to the step, months do not warn")
        << 7 << 9540.0 << 22 << 6 << 22 << "5366.25" << "";
    // One year past the step brings the warning, and the pension is still worked out in full: 276
    // x 9540 / 480 = 5485.5.
    QTest::newRow("teachers, years beyond the step warn")
        << 7 << 9540.0 << 23 << 0 << 22 << "5485.5" << kWarning;
    QTest::newRow("military never warns")
        << 100 << 9000.0 << 20 << 0 << 3 << "5142.86" << "";
    // Twenty years against step 0 must not warn, and a basic of 0 gives a pension of "0".
    QTest::newRow("no step selected")
        << 1 << 0.0 << 20 << 0 << 0 << "0" << "";
}

void TestCalculators::pension()
{
    QFETCH(int, category);
    QFETCH(double, basic);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, step);
    QFETCH(QString, pension);
    QFETCH(QString, warning);

    const calc::Pension r = pension1426(category, basic, years, months, step);
    QCOMPARE(r.pension, pension);
    QCOMPARE(r.warning, warning);
}

void TestCalculators::fullService_data()
{
    using retirement::Law;
    // The law travels through the table as an int and is cast back to the enum in fullService().
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("years");
    QTest::addColumn<bool>("full");

    // The civil and military rows sit on both sides of their thresholds, 40 and 35 years. The
    // civil row at 35 also shows that the military limit is not applied to it.
    QTest::newRow("civil 40 years is full service") << int(Law::Civil) << 40 << true;
    QTest::newRow("civil 39 years is not") << int(Law::Civil) << 39 << false;
    QTest::newRow("civil 35 years is not") << int(Law::Civil) << 35 << false;
    QTest::newRow("military 35 years is full service") << int(Law::Military) << 35 << true;
    QTest::newRow("military 34 years is not") << int(Law::Military) << 34 << false;
    QTest::newRow("social insurance 45 years, past the whole average, is full service")
        << int(Law::SocialInsurance) << 45 << true;
    // The same 40 years that complete a civil service do not complete this one.
    QTest::newRow("social insurance 40 years is not") << int(Law::SocialInsurance) << 40 << false;
}

void TestCalculators::fullService()
{
    QFETCH(int, law);
    QFETCH(int, years);
    QFETCH(bool, full);

    QCOMPARE(calc::isFullService(retirement::Law(law), years), full);
}

// ---- End-of-service gratuity ------------------------------------------

void TestCalculators::civilGratuity_data()
{
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("leaveDays");
    QTest::addColumn<QString>("gratuity");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("total");

    // The gratuity is 3 x 6000, whatever the leave. Each leave day adds a thirtieth of the basic:
    // 200 x 45 = 9000.
    QTest::newRow("three salaries plus leave days")
        << 6000.0 << 45.0 << "18000" << "9000" << "27000";
    // 3670 / 30 x 7 = 856.333. The division is not rounded to a daily wage first: 122.33 x 7 would
    // give 856.31.
    QTest::newRow("leave and total rounded to the halala")
        << 3670.0 << 7.0 << "11010" << "856.33" << "11866.33";
    QTest::newRow("emptied leave field reads 0")
        << 6000.0 << 0.0 << "18000" << "0" << "18000";
    // With a basic of 0 the leave days are worth nothing, so all three figures read "0".
    QTest::newRow("no step selected")
        << 0.0 << 45.0 << "0" << "0" << "0";
}

void TestCalculators::civilGratuity()
{
    QFETCH(double, basic);
    QFETCH(double, leaveDays);
    QFETCH(QString, gratuity);
    QFETCH(QString, leave);
    QFETCH(QString, total);

    const calc::CivilGratuity r = calc::civilGratuity(basic, leaveDays);
    QCOMPARE(r.gratuity, gratuity);
    QCOMPARE(r.leaveCompensation, leave);
    QCOMPARE(r.total, total);
}

void TestCalculators::workerGratuity_data()
{
    QTest::addColumn<double>("wage");
    QTest::addColumn<double>("years");
    QTest::addColumn<double>("months");
    QTest::addColumn<bool>("resigned");
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("leaveDays");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("net");

    // Five years at half a wage give 7500, two at a full wage 6000 and six months 1500. With 10
    // leave days at 100 the net is 16000.
    QTest::newRow("full wage a year beyond five, plus leave")
        << 3000.0 << 7.0 << 6.0 << false << 3000.0 << 10.0 << "1000" << "16000";
    // The months go first, leaving 7500 + 6000 = 13500, and two thirds of that is 9000. The leave
    // is added after the reduction, so its 1000 is paid whole.
    QTest::newRow("resigned 6 to 10 years: two thirds, no months")
        << 3000.0 << 7.0 << 6.0 << true << 3000.0 << 10.0 << "1000" << "10000";
    // Up to five years the months follow the half wage too: 3 x 1500 + 4 x 125 = 5000.
    QTest::newRow("half wage a year up to five, months at half wage")
        << 3000.0 << 3.0 << 4.0 << false << 3000.0 << 0.0 << "0" << "5000";
    QTest::newRow("resigned 2 to 5 years: a third, no months")
        << 3000.0 << 3.0 << 4.0 << true << 3000.0 << 0.0 << "0" << "1500";
    // Below two years a resignation earns nothing for the service, but the leave is still paid.
    QTest::newRow("resigned 1 year: only the leave")
        << 3000.0 << 1.0 << 6.0 << true << 3000.0 << 10.0 << "1000" << "1000";
    // Lower edge of the one-third band: 2 x 1500 / 3 = 1000.
    QTest::newRow("resigned 2 years: a third of two half wages")
        << 3000.0 << 2.0 << 0.0 << true << 3000.0 << 0.0 << "0" << "1000";
    // Ten years still belong to the reduced band: two thirds of 7500 + 15000 = 22500 is 15000.
    QTest::newRow("resigned 10 years: two thirds of 5 half and 5 full wages")
        << 3000.0 << 10.0 << 0.0 << true << 3000.0 << 0.0 << "0" << "15000";
    // The reduction is gone, 7500 + 6 x 3000 = 25500, but the 6 months, worth 1500, are still left
    // out because of the resignation.
    QTest::newRow("resigned 11 years: full years, months still dropped")
        << 3000.0 << 11.0 << 6.0 << true << 3000.0 << 0.0 << "0" << "25500";
    QTest::newRow("not resigned 5 years: 2.5 wages")
        << 3000.0 << 5.0 << 0.0 << false << 3000.0 << 0.0 << "0" << "7500";
    QTest::newRow("not resigned 6 years: 3.5 wages")
        << 3000.0 << 6.0 << 0.0 << false << 3000.0 << 0.0 << "0" << "10500";
    // The wage and the basic differ here on purpose: 20 days at 4500 / 30 = 150 give 3000, where
    // the wage would give 2000.
    QTest::newRow("leave paid on the step's basic, not the wage field")
        << 3000.0 << 0.0 << 0.0 << false << 4500.0 << 20.0 << "3000" << "3000";
    // Service is 1500 + 41.667 = 1541.67 and leave 66.67, together 1608.34. Adding the exact
    // values and rounding once would give 1608.33.
    QTest::newRow("service and leave each rounded before they are added")
        << 1000.0 << 3.0 << 1.0 << false << 1000.0 << 2.0 << "66.67" << "1608.34";
}

void TestCalculators::workerGratuity()
{
    QFETCH(double, wage);
    QFETCH(double, years);
    QFETCH(double, months);
    QFETCH(bool, resigned);
    QFETCH(double, basic);
    QFETCH(double, leaveDays);
    QFETCH(QString, leave);
    QFETCH(QString, net);

    // The inputs are named because several are plain doubles that could be swapped unnoticed.
    // Designated initialisers must follow the order in which the struct declares its members.
    const calc::WorkerGratuity r = calc::workerGratuity(
        {.wage = wage, .years = years, .months = months, .resigned = resigned, .basic = basic,
         .leaveDays = leaveDays});
    QCOMPARE(r.leaveCompensation, leave);
    QCOMPARE(r.netEntitlement, net);
}

void TestCalculators::workerMonthsCap_data()
{
    QTest::addColumn<QString>("monthsText");
    QTest::addColumn<QString>("setTo"); // empty: the field stays as it is

    QTest::newRow("15 months become 11") << "15" << "11";
    // Twelve is the first value that is changed. It becomes 11 and is not carried over into an
    // extra year.
    QTest::newRow("12 months become 11") << "12" << "11";
    QTest::newRow("11 months stay") << "11" << "";
    QTest::newRow("empty field stays") << "" << "";
}

void TestCalculators::workerMonthsCap()
{
    QFETCH(QString, monthsText);
    QFETCH(QString, setTo);

    // The function returns a replacement text only when the field has to change, and orEmpty()
    // turns "no replacement" into the empty cell.
    QCOMPARE(orEmpty(calc::cappedWorkerMonths(monthsText)), setTo);
}

void TestCalculators::teacherGratuity_data()
{
    QTest::addColumn<double>("years");
    QTest::addColumn<QString>("gratuity");

    QTest::newRow("10 to 15 years at 700, lower end") << 10.0 << "7000";
    QTest::newRow("10 to 15 years at 700, upper end") << 15.0 << "10500";
    // The rate of the band reached applies to the whole service: 16 x 1000 = 16000. Charging band
    // by band would give 15 x 700 + 1000 = 11500.
    QTest::newRow("16 years at 1000 for every year") << 16.0 << "16000";
    QTest::newRow("20 years at 1000") << 20.0 << "20000";
    // The last year at 1500; one year more moves all 26 years to 2000, which takes the result from
    // 37500 to 52000.
    QTest::newRow("25 years at 1500") << 25.0 << "37500";
    QTest::newRow("26 years at 2000") << 26.0 << "52000";
    QTest::newRow("31 years at 3000") << 31.0 << "93000";
    QTest::newRow("50 years at 3000") << 50.0 << "150000";
    QTest::newRow("nothing chosen reads 0 years") << 0.0 << "0";
}

void TestCalculators::teacherGratuity()
{
    QFETCH(double, years);
    QFETCH(QString, gratuity);

    QCOMPARE(calc::teacherGratuity(years).gratuity, gratuity);
}

// ---- Leave compensation -------------------------------------------------

void TestCalculators::leave_data()
{
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("amount");

    // 10000 x 40 / 30 = 13333.333, rounded only at the end. A daily rate rounded first to 333.33
    // would give 13333.2.
    QTest::newRow("a thirtieth of the basic a day, rounded") << 10000.0 << 40.0 << "13333.33";
    // All 200 days are paid at 100 each; a limit of 180 would stop at 18000.
    QTest::newRow("the 180-day note does not limit") << 3000.0 << 200.0 << "20000";
    // 3.75 / 30 is exactly 0.125, which a double holds without error, so this is a true tie. It
    // goes to the even 0.12, where rounding half up would give 0.13.
    QTest::newRow("a tie rounds to the even hundredth") << 3.75 << 1.0 << "0.12";
    QTest::newRow("emptied days field reads 0") << 10000.0 << 0.0 << "0";
}

void TestCalculators::leave()
{
    QFETCH(double, basic);
    QFETCH(double, days);
    QFETCH(QString, amount);

    QCOMPARE(calc::leaveCompensation(basic, days).amount, amount);
}

// ---- Overtime -----------------------------------------------------------

// What a row's hour field shows after its day count is chosen or its hours
// typed, and the row total that follows.
void TestCalculators::overtimeHoursPerDay_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("hoursText");
    QTest::addColumn<QString>("hoursAfterDays");
    QTest::addColumn<QString>("capped"); // empty: the hours stay
    QTest::addColumn<QString>("total");

    QTest::newRow("no days resets the hours to 0") << 0.0 << "4" << "0" << "" << "0";
    // The total is "0" and not 3 because it is worked out from the typed hours, not from the 1
    // that the field is set to after the days are chosen.
    QTest::newRow("days chosen while the hours are 0 set 1") << 3.0 << "0" << "1" << "" << "0";
    QTest::newRow("days chosen while the hours are empty set 1") << 3.0 << "" << "1" << "" << "0";
    QTest::newRow("other days keep 4 hours") << 5.0 << "4" << "4" << "" << "20";
    QTest::newRow("fractional hours kept and multiplied") << 3.0 << "2.5" << "2.5" << "" << "7.5";
    // The two steps are separate: choosing the days leaves the 9 alone, and only the cap lowers it
    // to 7. The total then uses the capped value, 6 x 7 = 42.
    QTest::newRow("9 hours a day capped at 7") << 6.0 << "9" << "9" << "7" << "42";
    QTest::newRow("7 hours a day not capped") << 6.0 << "7" << "7" << "" << "42";
}

void TestCalculators::overtimeHoursPerDay()
{
    QFETCH(double, days);
    QFETCH(QString, hoursText);
    QFETCH(QString, hoursAfterDays);
    QFETCH(QString, capped);
    QFETCH(QString, total);

    // The three calculators are checked from the same typed text, not chained: the result of this
    // first call is not passed on to the cap or the total.
    QCOMPARE(calc::hoursPerDayForDays(days, hoursText), hoursAfterDays);
    const std::optional<QString> cap = calc::cappedHoursPerDay(hoursText);
    QCOMPARE(orEmpty(cap), capped);
    // The total follows what the field shows after capping: the replacement if there is one,
    // otherwise the text as typed. Empty text must read as 0 for the row with empty hours.
    const QString hoursShown = cap.value_or(hoursText);
    QCOMPARE(calc::totalHours(days, num::read(hoursShown)), total);
}

void TestCalculators::overtime_data()
{
    QTest::addColumn<double>("ordinaryDays");
    // The hours for the whole row, already multiplied by its days, as totalHours() gives them.
    // They drive the reward, while the days drive the transport.
    QTest::addColumn<double>("ordinaryHours");
    QTest::addColumn<double>("holidayDays");
    QTest::addColumn<double>("holidayHours");
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("transport");
    QTest::addColumn<QStringList>("figures"); // row rewards, reward, transport, total

    // Both rows pay the same 6000 / 155 an hour, so 30 hours give 1161.29 and 20 give 774.19.
    // Transport is a thirtieth of 600 for each of the 14 days, 280.
    QTest::newRow("both rows with transport")
        << 10.0 << 30.0 << 4.0 << 20.0 << 6000.0 << 600.0
        << QStringList{"1161.29", "774.19", "1935.48", "280", "2215.48"};
    // Two hours at 3000 / 155 are 38.7097, shown as 38.71, while the two rounded rows would add up
    // to 38.70.
    QTest::newRow("combined reward rounded on its own, not the sum of the rows")
        << 1.0 << 1.0 << 1.0 << 1.0 << 3000.0 << 400.0
        << QStringList{"19.35", "19.35", "38.71", "26.67", "65.38"};
    // 23.68 + 26.67 = 50.35. The exact values, 23.677 and 26.667, would add up to 50.344 and show
    // 50.34.
    QTest::newRow("total adds the reward and transport as shown")
        << 2.0 << 1.0 << 0.0 << 0.0 << 3670.0 << 400.0
        << QStringList{"23.68", "0", "23.68", "26.67", "50.35"};
    QTest::newRow("no step selected")
        << 10.0 << 30.0 << 4.0 << 20.0 << 0.0 << 0.0
        << QStringList{"0", "0", "0", "0", "0"};
}

void TestCalculators::overtime()
{
    QFETCH(double, ordinaryDays);
    QFETCH(double, ordinaryHours);
    QFETCH(double, holidayDays);
    QFETCH(double, holidayHours);
    QFETCH(double, basic);
    QFETCH(double, transport);
    QFETCH(QStringList, figures);

    // The argument is a braced list with commas, which is fine in a function call but would need
    // parentheses inside QCOMPARE, as the list below has.
    const calc::Overtime r = calc::overtime({.ordinaryDays = ordinaryDays,
                                             .ordinaryHours = ordinaryHours,
                                             .holidayDays = holidayDays,
                                             .holidayHours = holidayHours,
                                             .basic = basic,
                                             .transport = transport});
    QCOMPARE((QStringList{r.ordinaryReward, r.holidayReward, r.reward, r.transport, r.total}),
             figures);
}

// ---- Additions and deductions -----------------------------------------

void TestCalculators::additions_data()
{
    QTest::addColumn<double>("firstStep");
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("costOfLiving");
    // The three cells are read by position in additions(). The fixed amounts have no figure of
    // their own in the results and are visible only through the net.
    QTest::addColumn<QList<double>>("added");    // % of first step, % of basic, fixed
    QTest::addColumn<QList<double>>("deducted"); // % of first step, % of basic, fixed
    QTest::addColumn<QStringList>("figures");    // the four amounts, then the net

    // 6000 + 600 + 386.5 + 100 on the plus side, less 300 and 50, gives 6736.5. The cost of living
    // counts in the net but not in the base of the percentages.
    QTest::newRow("percentages of first step and basic with fixed amounts")
        << 3865.0 << 6000.0 << 600.0 << QList<double>{10, 0, 100} << QList<double>{0, 5, 50}
        << QStringList{"386.5", "0", "0", "300", "6736.5"};
    // 127.545 and 4.125 are ties; with the allowance's odd hundredths, any
    // amount taken exactly instead of as shown moves the net by a hundredth.
    QTest::newRow("ties to the even hundredth, net from the amounts as shown")
        << 3865.0 << 4125.0 << 618.75 << QList<double>{3.3, 0.1, 0} << QList<double>{3.3, 0.1, 0}
        << QStringList{"127.54", "4.12", "127.54", "4.12", "4743.75"};
    // The result is not held at 0: 3300 - 386.5 - 600 - 5000 = -2686.5.
    QTest::newRow("deductions above the pay give a negative net")
        << 3865.0 << 3000.0 << 300.0 << QList<double>{0, 0, 0} << QList<double>{10, 20, 5000}
        << QStringList{"0", "0", "386.5", "600", "-2686.5"};
    QTest::newRow("no percentages: basic plus allowance")
        << 3865.0 << 6000.0 << 900.0 << QList<double>{0, 0, 0} << QList<double>{0, 0, 0}
        << QStringList{"0", "0", "0", "0", "6900"};
}

void TestCalculators::additions()
{
    QFETCH(double, firstStep);
    QFETCH(double, basic);
    QFETCH(double, costOfLiving);
    QFETCH(QList<double>, added);
    QFETCH(QList<double>, deducted);
    QFETCH(QStringList, figures);

    const calc::Additions r = calc::additions({.firstStepBasic = firstStep,
                                               .basic = basic,
                                               .costOfLiving = costOfLiving,
                                               .firstStepAddPercent = added[0],
                                               .basicAddPercent = added[1],
                                               .fixedAddition = added[2],
                                               .firstStepDeductPercent = deducted[0],
                                               .basicDeductPercent = deducted[1],
                                               .fixedDeduction = deducted[2]});
    QCOMPARE((QStringList{r.firstStepAddition, r.basicAddition, r.firstStepDeduction,
                          r.basicDeduction, r.net}),
             figures);
}

// ---- Percentage allowances ----------------------------------------------

void TestCalculators::percentage_data()
{
    QTest::addColumn<double>("firstStep");
    QTest::addColumn<double>("firstStepPercent");
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("basicPercent");
    QTest::addColumn<double>("transport");
    QTest::addColumn<double>("absenceDays");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("fixedAddition");
    QTest::addColumn<double>("fixedDeduction");
    QTest::addColumn<QStringList>("figures"); // first-step value, basic value, absence, result

    // Absence is (4650 + 400) / 30 x 3 = 505. The result starts from the net passed in: 5096.5 +
    // 966.25 + 465 + 200 - 505 = 6222.75.
    QTest::newRow("both percentages, fixed addition and absence")
        << 3865.0 << 25.0 << 4650.0 << 10.0 << 400.0 << 3.0 << 5096.5 << 200.0 << 0.0
        << QStringList{"966.25", "465", "505", "6222.75"};
    // Unlike in the additions table, the percentage value keeps its third decimal, 127.545. Only
    // the result is rounded, and the tie 6127.545 goes to 6127.54.
    QTest::newRow("values unrounded, result rounded to the even hundredth")
        << 3865.0 << 3.3 << 4650.0 << 0.0 << 400.0 << 0.0 << 6000.0 << 0.0 << 0.0
        << QStringList{"127.545", "0", "0", "6127.54"};
    // 150% of 4650 is 6975; the percentage is not cut back to 100.
    QTest::newRow("percentage above 100 taken as entered")
        << 3865.0 << 0.0 << 4650.0 << 150.0 << 400.0 << 0.0 << 5096.5 << 0.0 << 0.0
        << QStringList{"0", "6975", "0", "12071.5"};
    // (3670 + 400) / 30 = 135.667 is shown as 135.67, and 3923.2 - 135.67 = 3787.53.
    QTest::newRow("absence rounded, a thirtieth of basic plus transport a day")
        << 3865.0 << 0.0 << 3670.0 << 0.0 << 400.0 << 1.0 << 3923.2 << 0.0 << 0.0
        << QStringList{"0", "0", "135.67", "3787.53"};
    // Thirty days take the whole basic and transport, 5050. With the fixed 1000 this exceeds the
    // net of 5096.5, and the result is left at -953.5.
    QTest::newRow("large deductions give a negative result")
        << 3865.0 << 0.0 << 4650.0 << 0.0 << 400.0 << 30.0 << 5096.5 << 0.0 << 1000.0
        << QStringList{"0", "0", "5050", "-953.5"};
}

void TestCalculators::percentage()
{
    QFETCH(double, firstStep);
    QFETCH(double, firstStepPercent);
    QFETCH(double, basic);
    QFETCH(double, basicPercent);
    QFETCH(double, transport);
    QFETCH(double, absenceDays);
    QFETCH(double, net);
    QFETCH(double, fixedAddition);
    QFETCH(double, fixedDeduction);
    QFETCH(QStringList, figures);

    // One column fills both basic and tableBasic, so these rows describe the case where the two
    // agree.
    const calc::Percentage r = calc::percentage({.firstStepBasic = firstStep,
                                                 .firstStepPercent = firstStepPercent,
                                                 .basic = basic,
                                                 .basicPercent = basicPercent,
                                                 .transport = transport,
                                                 .tableBasic = basic,
                                                 .absenceDays = absenceDays,
                                                 .netWithCostOfLiving = net,
                                                 .fixedAddition = fixedAddition,
                                                 .fixedDeduction = fixedDeduction});
    QCOMPARE((QStringList{r.firstStepValue, r.basicValue, r.absenceDeduction, r.net}), figures);
}

// Builds a main() without an application object, so the calculators tested here must work without
// one. The .moc file included below holds the meta-object code for the class, which is needed
// because Q_OBJECT appears in a .cpp file and not in a header.
QTEST_APPLESS_MAIN(TestCalculators)
#include "tst_core_calculators.moc"
