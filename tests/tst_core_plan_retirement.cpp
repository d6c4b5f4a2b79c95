// The career planner to retirement: the day each law retires an employee
// (by his age, his rank and the transitional rule of the social insurance
// law), the law his appointment allows, the plan's length from it, whether
// the service then earns a monthly pension, the social insurance law's best
// months, and each row's deduction on its own 1 Muharram. The plan starts
// on 1448/07/07.

#include "plan_positions.h"

#include "core/calc/pension.h"
#include "core/numbers/numbers.h"
#include "core/plan/career_plan.h"
#include "core/plan/plan_retirement.h"
#include "core/plan/plan_tables.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// A day written either way: Hijri "1395/03/10" or Gregorian "1994-06-10";
// nothing for no text.
std::optional<hijri::Date> dayOf(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (text.contains(u'-'))
        return hijri::fromGregorian(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")));
    return hijri::read(text);
}

model::Selection today(int group, qint16 category, qint16 grade)
{
    model::Selection s = on(editions::inForce(), group, category, grade, 1);
    s.day = hijri::toGregorian(Today);
    return s;
}
model::Selection officerToday(qint16 rank) { return today(cat::code::MilitaryGroup, cat::code::Officers, rank); }
model::Selection officerOf1426(qint16 rank)
{
    return on(editions::base(), cat::code::MilitaryGroup, cat::code::Officers, rank, 1);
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

// The same with 23 years of service so far, 240 months and more on
// 1445/12/27: outside the transitional rule, the civil law retires at 60
// Hijri years.
plan::Input longServing(const model::Selection &start, std::optional<hijri::Date> birth, int years)
{
    plan::Input in = inputOf(start, birth, years);
    in.serviceYears = 23;
    return in;
}

} // namespace

class TestPlanRetirement : public QObject
{
    Q_OBJECT

private slots:
    void retirementDayByLawAndRank_data();
    void retirementDayByLawAndRank();
    void teacherAppointedIn1430();
    void transitionalTablesAsReadFromTheirSources();
    void rankAgesAsReadFromTheirSource();
    void monthsHeldOnTheDayTheLawCameIn_data();
    void monthsHeldOnTheDayTheLawCameIn();
    void transitionalPeriodByMonthsHeld_data();
    void transitionalPeriodByMonthsHeld();
    void pensionPeriodAtItsThreshold_data();
    void pensionPeriodAtItsThreshold();
    void lawTheAppointmentAllows_data();
    void lawTheAppointmentAllows();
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
    void plansToTheRetirementDay_data();
    void plansToTheRetirementDay();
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
    const plan::Plan p = plan::careerPlan(longServing(civilServant(5, 2), born, plan::MaxYears));
    QCOMPARE(p.rows.back().year, lastYear);
    QCOMPARE(p.rows.front().year, Today.year);
    QCOMPARE(p.toRetirement, lastYear < 1487);
    // Fewer years may be chosen.
    const plan::Plan shorter = plan::careerPlan(longServing(civilServant(5, 2), born, 1));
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
    const QDate lastMuharram = QDate::fromString(p.rows.back().startGregorian, QStringLiteral("yyyy/MM/dd"));
    QVERIFY(lastMuharram <= QDate(2050, 3, 15));
    QVERIFY(QDate(p.rows.back().year + 1, 1, 1) > QDate(2050, 3, 15));
    QVERIFY(p.toRetirement);
    // The same birth under the civil law with 240 months on 1445/12/27: 60
    // Hijri years, years earlier.
    const plan::Plan civil = plan::careerPlan(longServing(underLaw(Law::Civil), born, plan::MaxYears));
    QCOMPARE(civil.rows.back().year, hijri::toGregorian({born.year + 60, born.month, born.day}).year());
    QVERIFY(civil.rows.size() + 6 <= p.rows.size());
}

// A rank whose age was found ends the plan there, and says so; one whose
// age was not keeps the years asked, and says why.
void TestPlanRetirement::militaryPlanKeepsItsYears()
{
    const model::Selection colonel = position(cat::code::MilitaryGroup, cat::code::Officers, 5, 1);
    const plan::Input in = inputOf(colonel, hijri::Date{1420, 1, 1}, 12);
    QVERIFY(!plan::yearsToRetirement(in));
    QCOMPARE(plan::mostYears(in), plan::MaxYears);
    const plan::Plan p = plan::careerPlan(in);
    QCOMPARE(p.rows.size(), std::size_t(12));
    QCOMPARE(p.retirementDay, plan::NoRankAge.toString());

    // A captain retires at 48: born 1420/01/01, on 1468/01/01.
    const model::Selection captain = position(cat::code::MilitaryGroup, cat::code::Officers, 2, 1);
    const plan::Plan ends = plan::careerPlan(inputOf(captain, hijri::Date{1420, 1, 1}, plan::MaxYears));
    QVERIFY(ends.toRetirement);
    QCOMPARE(ends.rows.back().year, 1468);
    QVERIFY2(ends.retirementDay.startsWith(QStringLiteral("يوم التقاعد: 1468/01/01هـ")), qPrintable(ends.retirementDay));
    QVERIFY2(plan::serviceAtEndLine(ends).startsWith(QStringLiteral("مدة الخدمة يوم التقاعد 1468/01/01هـ")),
             qPrintable(plan::serviceAtEndLine(ends)));
}

// The day each law retires an employee, from his position, his birth and
// the months he held on 1445/12/27 (3 July 2024). The transitional rows
// go by the Gregorian age that day and count Gregorian months from the
// Gregorian birthday (born 1994-06-10, 30: 772 months, 64 years 4 months,
// to 2058-10-10); the calendar puts 1415/01/01 on 1994-06-11. Born on
// 1395/12/28 (1975-12-31) one is 48 Gregorian and 49 Hijri years old that
// day, and 700 months later is 30 April, April having no 31st; born a day
// earlier he is 50 Hijri years old and outside the rule.
void TestPlanRetirement::retirementDayByLawAndRank_data()
{
    QTest::addColumn<model::Selection>("position");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<int>("monthsAtStart");
    QTest::addColumn<QString>("retires"); // empty for no day
    QTest::addColumn<QString>("why");     // words the explanation holds

    const model::Selection civil = underLaw(Law::Civil);
    const model::Selection teacherToday = teacher1441(editions::teacherRank::Practitioner, 1, 1);
    const QString sixty = QStringLiteral("سن التقاعد النظامية 60 سنة هجرية (المادة 15 من نظام التقاعد المدني)");

    QTest::newRow("civil: 50 Hijri years on the day, 60 Hijri years")
        << teacherToday << "1395/03/10" << 191 << "1455/03/10" << sixty + QStringLiteral("، ولا يشمله");
    QTest::newRow("civil: 50 Hijri years to the day, outside the rule")
        << civil << "1395/12/27" << 100 << "1455/12/27" << "عمره في 1445/12/27هـ 50 سنة هجرية فأكثر";
    QTest::newRow("transitional: 49 Hijri years, 48 Gregorian: 700 months to the month's last day")
        << civil << "1395/12/28" << 100 << "2034-04-30" << "سن التقاعد 700 شهر (58 سنة و4 أشهر ميلادية)";
    QTest::newRow("transitional: 48 to the day") << civil << "1976-07-03" << 0 << "2034-11-03" << "700 شهر";
    QTest::newRow("transitional: 47") << civil << "1976-07-04" << 0 << "2035-03-04" << "704 أشهر";
    QTest::newRow("transitional: 40") << civil << "1984-01-15" << 120 << "2045-01-15" << "732 شهراً";
    QTest::newRow("transitional: 30, born 1994-06-10")
        << civil << "1994-06-10" << 0 << "2058-10-10" << "لمن كان عمره 30 سنة ميلادية في 1445/12/27هـ";
    QTest::newRow("transitional: 29 to the day") << civil << "1995-07-03" << 0 << "2060-03-03" << "776 شهراً";
    QTest::newRow("transitional: below 29 (28 that day)")
        << civil << "1995-07-04" << 0 << "2060-07-04" << "780 شهراً (65 سنة ميلادية) لمن كان عمره أقل من 29 سنة";
    QTest::newRow("transitional: born 1415/01/01, 239 months held")
        << civil << "1415/01/01" << 239 << "2058-10-11" << "772 شهراً";
    QTest::newRow("civil: 240 months held, outside the rule")
        << civil << "1415/01/01" << 240 << "1475/01/01" << "خدمته في 1445/12/27هـ 240 شهراً فأكثر";
    QTest::newRow("transitional: a teacher of today") << teacherToday << "1994-06-10" << 30 << "2058-10-10" << "772";

    QTest::newRow("social insurance: 65 Gregorian years")
        << underLaw(Law::SocialInsurance) << "1395/03/10" << 0 << "2040-03-23"
        << "65 سنة ميلادية (المادة 16 من نظام التأمينات الاجتماعية)";
    QTest::newRow("social insurance: no transitional row for its own contributors")
        << underLaw(Law::SocialInsurance) << "1994-06-10" << 0 << "2059-06-10" << "65 سنة ميلادية";

    const QString art6 = QStringLiteral(" هجرية (المادة 6 من نظام التقاعد العسكري)");
    QTest::newRow("military: ملازم, 44") << officerToday(101) << "1420/01/01" << 0 << "1464/01/01"
                                        << QStringLiteral("سن التقاعد لرتبة ملازم 44 سنة") + art6;
    QTest::newRow("military of 1426: ملازم أول, 44")
        << officerOf1426(102) << "1420/05/10" << 0 << "1464/05/10" << QStringLiteral("ملازم أول 44 سنة") + art6;
    QTest::newRow("military: نقيب, 48") << officerToday(103) << "1420/01/01" << 300 << "1468/01/01"
                                       << QStringLiteral("نقيب 48 سنة") + art6;
    QTest::newRow("military: رائد, 50") << officerToday(104) << "1400/07/15" << 0 << "1450/07/15"
                                       << QStringLiteral("رائد 50 سنة") + art6;
    QTest::newRow("military of 1426: مقدم, 52")
        << officerOf1426(105) << "1400/07/15" << 0 << "1452/07/15" << QStringLiteral("مقدم 52 سنة") + art6;
    QTest::newRow("military: عقيد, not found")
        << officerToday(106) << "1400/07/15" << 0 << "" << "لم نجد سن التقاعد لهذه الرتبة";
    QTest::newRow("military: فريق, not found") << officerToday(109) << "1400/07/15" << 0 << "" << "لم نجد سن التقاعد";
    QTest::newRow("military: an enlisted rank, not found")
        << today(cat::code::MilitaryGroup, cat::code::Enlisted, 115) << "1400/07/15" << 0 << "" << "لم نجد سن التقاعد";
    QTest::newRow("civil: no birth date, no day") << civil << "" << 0 << "" << "لم يُدخل تاريخ الميلاد";
    QTest::newRow("judge: excepted from the civil age, none found")
        << today(cat::code::JudiciaryGroup, cat::code::Judges, 131) << "1400/07/15" << 0 << "" << "سن تقاعد القضاة";
}

void TestPlanRetirement::retirementDayByLawAndRank()
{
    QFETCH(model::Selection, position);
    QFETCH(QString, birth);
    QFETCH(int, monthsAtStart);
    QFETCH(QString, retires);
    QFETCH(QString, why);

    const plan::Retiree who = plan::retireeOf(position, dayOf(birth), monthsAtStart);
    const plan::RetirementDay day = plan::retirementDay(who);
    QVERIFY2(day.why.contains(why), qPrintable(day.why));
    if (retires.isEmpty()) {
        QVERIFY(!day.day);
        return;
    }
    QVERIFY2(day.day, qPrintable(day.why));
    QCOMPARE(hijri::text(*day.day), hijri::text(*dayOf(retires)));
    QCOMPARE(bool(day.transitional), day.why.contains(QStringLiteral("الجدول الانتقالي لنظام التأمينات الاجتماعية"))
                                         && !day.why.contains(QStringLiteral("لا يشمله")));
}

// A teacher born on 1395/03/10, appointed on 1430/01/01 under the civil
// law: 15 years 11 months on 1445/12/27 but 50 Hijri years old, so 60
// Hijri years (1455/03/10), with 25 years 2 months of service then, which
// earn a pension.
void TestPlanRetirement::teacherAppointedIn1430()
{
    const hijri::Date appointed{1430, 1, 1};
    const model::Selection teacherToday = teacher1441(editions::teacherRank::Advanced, 2, 3);
    const plan::LawForAppointment law = plan::lawForAppointment(teacherToday.retirementLaw(), appointed);
    QCOMPARE(law.law, Law::Civil);
    QVERIFY(!law.refused);

    const int held = plan::monthsHeldAtStart(appointed, 0, Today);
    QCOMPARE(held, 191);
    const plan::Retiree who = plan::retireeOf(teacherToday, hijri::Date{1395, 3, 10}, held);
    QCOMPARE(who.kind, employee::Kind::Teacher);
    QVERIFY(!plan::transitionalRow(*who.birth, held));
    const plan::RetirementDay day = plan::retirementDay(who);
    QCOMPARE(hijri::text(*day.day), QStringLiteral("1455/03/10"));
    const int service = plan::serviceMonthsSince(appointed, *day.day);
    QCOMPARE(plan::serviceText(service), QStringLiteral("25 سنة وشهران"));
    QVERIFY(plan::entitlement(plan::pensionPeriod(who), service, true).monthly);
    QVERIFY(plan::entitlement(plan::pensionPeriod(who), service, false).monthly);
}

namespace {

QJsonObject referenceFile(const QString &name)
{
    QFile file(QStringLiteral(TARVELO_TODAY_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A row key of the transitional tables: "<29", "30", "180-191": its
// first and last value, the first of "<n" taken as `below`.
std::pair<int, int> rangeOf(const QString &key, int below)
{
    if (key.startsWith(u'<'))
        return {below, key.mid(1).toInt() - 1};
    const QStringList ends = key.split(u'-');
    return {ends.front().toInt(), ends.back().toInt()};
}

} // namespace

// Every row of the two transitional tables as read from their sources, at
// both ends of its range: one born on 1 January is his year's age on
// 3 July 2024 (born 1976-01-01, 1395/12/29, he is 48 and 49 Hijri years
// old), and retires the table's months after his birth.
void TestPlanRetirement::transitionalTablesAsReadFromTheirSources()
{
    const QJsonObject table = referenceFile(QStringLiteral("retirement-new-social-insurance.json"))[u"transitional"]
                                  .toObject();
    const QJsonObject ages = table[u"retirement_age_months_by_age_at_start"].toObject();
    QCOMPARE(ages.size(), 21);
    for (auto it = ages.begin(); it != ages.end(); ++it) {
        const auto [first, last] = rangeOf(it.key(), 18);
        for (const int age : {first, last}) {
            const QDate born(2024 - age, 1, 1);
            const std::optional<plan::TransitionalRow> row = plan::transitionalRow(hijri::fromGregorian(born), 0);
            QVERIFY2(row, qPrintable(it.key()));
            QCOMPARE(row->ageAtStart, age);
            QCOMPARE(row->retirementAgeMonths, it.value().toInt());
            const plan::RetirementDay day =
                plan::retirementDay(plan::retireeOf(underLaw(Law::Civil), hijri::fromGregorian(born), 0));
            QCOMPARE(hijri::toGregorian(*day.day), born.addMonths(it.value().toInt()));
        }
    }
    const QJsonObject periods = table[u"early_retirement_months_by_months_at_start"].toObject();
    QCOMPARE(periods.size(), 6);
    for (auto it = periods.begin(); it != periods.end(); ++it) {
        const auto [first, last] = rangeOf(it.key(), 0);
        for (const int held : {first, last})
            QCOMPARE(plan::transitionalRow(hijri::fromGregorian(QDate(1994, 6, 10)), held)->anyReasonMonths,
                     it.value().toInt());
    }
}

// The officers' ages by rank as their source gives them: a number is the
// rank's age, anything else ("not read") none; the enlisted ranks have
// none. Every rank the source names is on the list of each edition.
void TestPlanRetirement::rankAgesAsReadFromTheirSource()
{
    QJsonObject byRank;
    QString enlisted;
    for (const QJsonValue rule : referenceFile(QStringLiteral("rules/military-retirement.json"))[u"rules"].toArray())
        if (rule[u"id"].toString() == u"retirement_age_by_rank") {
            byRank = rule[u"value"][u"officers_except_pilots"].toObject();
            enlisted = rule[u"value"][u"enlisted"].toString();
        }
    QCOMPARE(byRank.size(), 10);
    QCOMPARE(enlisted, QStringLiteral("not found"));

    const hijri::Date born{1400, 7, 15};
    for (const editions::Edition *edition : {&editions::base(), &editions::inForce()}) {
        int named = 0;
        for (const cat::Entry &rank : editions::gradesOf(*edition, cat::code::MilitaryGroup, cat::code::Officers)) {
            const QJsonValue age = byRank[rank.text.toString()];
            named += age.isUndefined() ? 0 : 1;
            const plan::RetirementDay day = plan::retirementDay(
                plan::retireeOf(on(*edition, cat::code::MilitaryGroup, cat::code::Officers, rank.code, 1), born, 0));
            if (age.isDouble()) {
                QVERIFY2(day.day, qPrintable(rank.text.toString()));
                QCOMPARE(hijri::text(*day.day), hijri::text({born.year + age.toInt(), born.month, born.day}));
            } else {
                QVERIFY2(!day.day, qPrintable(rank.text.toString()));
                QCOMPARE(day.why, plan::NoRankAge.toString());
            }
        }
        QCOMPARE(named, byRank.size());
        for (const cat::Entry &rank : editions::gradesOf(*edition, cat::code::MilitaryGroup, cat::code::Enlisted))
            QVERIFY(!plan::retirementDay(plan::retireeOf(on(*edition, cat::code::MilitaryGroup, cat::code::Enlisted,
                                                             rank.code, 1),
                                                          born, 0))
                         .day);
    }
}

// From 1445/12/27 to the plan's day 1448/07/07: 30 whole months.
void TestPlanRetirement::monthsHeldOnTheDayTheLawCameIn_data()
{
    QTest::addColumn<QString>("appointed"); // empty for none
    QTest::addColumn<int>("monthsSoFar");
    QTest::addColumn<int>("held");

    QTest::newRow("appointed 1430/01/01") << "1430/01/01" << 0 << 191;
    QTest::newRow("appointed twenty years to the day before") << "1425/12/27" << 0 << 240;
    QTest::newRow("appointed a day later") << "1425/12/28" << 500 << 239;
    QTest::newRow("appointed after the day") << "1446/01/01" << 300 << 0;
    QTest::newRow("no appointment: the service so far less 30 months") << "" << 270 << 240;
    QTest::newRow("no appointment, less service than the months since") << "" << 20 << 0;
}

void TestPlanRetirement::monthsHeldOnTheDayTheLawCameIn()
{
    QFETCH(QString, appointed);
    QFETCH(int, monthsSoFar);
    QFETCH(int, held);

    QCOMPARE(plan::monthsHeldAtStart(hijri::read(appointed), monthsSoFar, Today), held);
}

// The period of a pension for any reason by the months held on
// 1445/12/27, for one the rule covers (30 years old that day).
void TestPlanRetirement::transitionalPeriodByMonthsHeld_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("row");

    QTest::newRow("none held") << 0 << 360 << "أقل من 180 شهراً";
    QTest::newRow("179") << 179 << 360 << "أقل من 180 شهراً";
    QTest::newRow("180") << 180 << 348 << "من 180 إلى 191 شهراً";
    QTest::newRow("191") << 191 << 348 << "من 180 إلى 191 شهراً";
    QTest::newRow("192") << 192 << 336 << "من 192 إلى 203 أشهر";
    QTest::newRow("215") << 215 << 324 << "من 204 إلى 215 شهراً";
    QTest::newRow("216") << 216 << 312 << "من 216 إلى 227 شهراً";
    QTest::newRow("228: the civil law's own 25 years") << 228 << 300 << "من 228 إلى 239 شهراً";
    QTest::newRow("239") << 239 << 300 << "من 228 إلى 239 شهراً";
}

void TestPlanRetirement::transitionalPeriodByMonthsHeld()
{
    QFETCH(int, held);
    QFETCH(int, period);
    QFETCH(QString, row);

    const std::optional<plan::TransitionalRow> r = plan::transitionalRow(*dayOf(QStringLiteral("1994-06-10")), held);
    QVERIFY(r);
    QCOMPARE(r->ageAtStart, 30);
    QCOMPARE(r->retirementAgeMonths, 772);
    QCOMPARE(r->anyReasonMonths, period);
    QVERIFY2(r->periodRow.contains(row), qPrintable(r->periodRow));
    QCOMPARE(plan::pensionPeriod(plan::retireeOf(underLaw(Law::Civil), dayOf(QStringLiteral("1994-06-10")), held))
                 .anyReason,
             period);
}

// Each law's period from just below and at it, from the position's rules:
// what is paid below it, and the plan's pension at its end with the same
// period.
void TestPlanRetirement::pensionPeriodAtItsThreshold_data()
{
    QTest::addColumn<model::Selection>("position");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("atAge");
    QTest::addColumn<QString>("why"); // empty where a monthly pension is paid

    const model::Selection civil = underLaw(Law::Civil);
    const QString old = QStringLiteral("1395/03/10"), young = QStringLiteral("1994-06-10");
    QTest::newRow("civil: 24 years 11 months before the age, a pension at 60 for 10 years")
        << civil << old << 191 << 299 << false
        << "أقل من 25 سنة قبل سن التقاعد (المادة 18 من نظام التقاعد المدني)، ويستحق بخدمته 10 سنوات فأكثر معاشاً "
           "عند بلوغ الستين";
    QTest::newRow("civil: 25 years before the age") << civil << old << 191 << 300 << false << "";
    QTest::newRow("civil: 9 years 11 months at the age, today's lump sum")
        << civil << old << 0 << 119 << true << "أقل من 10 سنوات، ويصرف بدلاً منه تعويض مقطوع 14%";
    QTest::newRow("civil: 10 years at the age") << civil << old << 0 << 120 << true << "";
    QTest::newRow("civil of 1426: 9 years before the age, the old lump sum")
        << civilServant(5, 2) << old << 0 << 108 << false << "تعويض مقطوع 10% من الراتب الأساسي عن كل شهر خدمة";
    QTest::newRow("transitional, 192 held: 27 years 11 months before the age")
        << civil << young << 192 << 335 << false << "أقل من 28 سنة قبل سن التقاعد (الجدول الانتقالي";
    QTest::newRow("transitional, 192 held: 28 years") << civil << young << 192 << 336 << false << "";
    QTest::newRow("transitional, 0 held: 29 years 11 months")
        << civil << young << 0 << 359 << false << "أقل من 30 سنة قبل سن التقاعد";
    QTest::newRow("transitional: 10 years at the age") << civil << young << 0 << 120 << true << "";
    QTest::newRow("civil without a birth date: the law's own 25 years")
        << civil << "" << 0 << 299 << false << "أقل من 25 سنة قبل سن التقاعد";
    QTest::newRow("judge: 9 years before the age, no lump sum")
        << today(cat::code::JudiciaryGroup, cat::code::Judges, 131) << old << 0 << 108 << false
        << "ولا يصرف له تعويض مقطوع";

    const model::Selection officer = officerToday(103);
    QTest::newRow("military: 17 years 11 months of actual service")
        << officer << old << 0 << 215 << false
        << "أقل من 18 سنة (المادة 7 من نظام التقاعد العسكري)، ويصرف نظام التقاعد العسكري مكافأة بدلاً منه "
           "(المادتان 9 و10)، مبلغها: لا يوجد مصدر لهذا البند";
    QTest::newRow("military: 18 years") << officer << old << 0 << 216 << false << "";
    QTest::newRow("military: the rank's age within the probation year")
        << officer << old << 0 << 11 << true << "أقل من سنة التجربة";
    QTest::newRow("military: the rank's age after the probation year") << officer << old << 0 << 12 << true << "";

    const model::Selection social = underLaw(Law::SocialInsurance);
    QTest::newRow("social insurance: 179 months")
        << social << young << 0 << 179 << true << "أقل من 180 شهراً من الاشتراك";
    QTest::newRow("social insurance: 180 months") << social << young << 0 << 180 << false << "";
}

void TestPlanRetirement::pensionPeriodAtItsThreshold()
{
    QFETCH(model::Selection, position);
    QFETCH(QString, birth);
    QFETCH(int, held);
    QFETCH(int, months);
    QFETCH(bool, atAge);
    QFETCH(QString, why);

    const plan::Retiree who = plan::retireeOf(position, dayOf(birth), held);
    const plan::PensionPeriod period = plan::pensionPeriod(who);
    const plan::Entitlement e = plan::entitlement(period, months, atAge);
    QCOMPARE(e.monthly, why.isEmpty());
    QVERIFY2(e.why.contains(why), qPrintable(e.why));

    plan::PensionInput in;
    in.law = who.law;
    in.lastBasic = 10000;
    in.months = months;
    in.monthlyWages = std::vector<double>(std::size_t(months), 10000);
    in.atRetirementAge = atAge;
    in.period = period;
    const plan::PensionAtEnd end = plan::pensionAtEnd(in);
    QCOMPARE(end.monthly, why.isEmpty());
    QCOMPARE(end.pension.text.isEmpty(), !why.isEmpty());
    if (!why.isEmpty())
        QCOMPARE(end.pension.how, e.why);
}

void TestPlanRetirement::lawTheAppointmentAllows_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("appointed"); // empty for none
    QTest::addColumn<int>("law");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("note"); // words it holds; empty for none

    const int civil = int(Law::Civil), social = int(Law::SocialInsurance), military = int(Law::Military);
    QTest::newRow("social insurance, appointed 1430: the civil law")
        << social << "1430/01/01" << civil << true
        << "المعيّن في 1430/01/01هـ على نظام التقاعد المدني: نظام التأمينات الاجتماعية لمن عُيّن من 1445/12/27هـ";
    QTest::newRow("social insurance, appointed the day before the law")
        << social << "1445/12/26" << civil << true << "ولا خدمة له قبلها في نظام أقدم";
    QTest::newRow("social insurance, appointed the day it came in") << social << "1445/12/27" << social << false << "";
    QTest::newRow("social insurance, appointed later") << social << "1447/03/01" << social << false << "";
    QTest::newRow("civil, appointed 1430") << civil << "1430/01/01" << civil << false << "";
    QTest::newRow("social insurance, no appointment: assumed")
        << social << "" << social << false << "لم يُدخل تاريخ التعيين: افترضنا أن نظام التأمينات الاجتماعية";
    QTest::newRow("civil, no appointment: assumed")
        << civil << "" << civil << false << "افترضنا أن التقاعد المدني يشمله";
    QTest::newRow("military, appointed 1430") << military << "1430/01/01" << military << false << "";
}

void TestPlanRetirement::lawTheAppointmentAllows()
{
    QFETCH(int, asked);
    QFETCH(QString, appointed);
    QFETCH(int, law);
    QFETCH(bool, refused);
    QFETCH(QString, note);

    const plan::LawForAppointment r = plan::lawForAppointment(Law(asked), hijri::read(appointed));
    QCOMPARE(int(r.law), law);
    QCOMPARE(r.refused, refused);
    QCOMPARE(r.note.isEmpty(), note.isEmpty());
    QVERIFY2(r.note.contains(note), qPrintable(r.note));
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
// 12 whole months away; born on 1390/03/01 an employee retires on
// 1450/03/01 (23 July 2028) under the civil law, 19 whole months away, and
// his service is counted to that day; born on 1420/01/01 in 1480.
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
    QTest::newRow("civil at the age, 9 years") << civil << "1390/03/01" << 108 - 19 << "9 سنوات" << "أقل من 10 سنوات";
    QTest::newRow("civil at the age, 10 years") << civil << "1390/03/01" << 120 - 19 << "10 سنوات" << "";
    QTest::newRow("civil, 9 years without a birth date: the end of the period is not the age")
        << civil << "" << 108 - 12 << "9 سنوات" << "أقل من 25 سنة";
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
    const bool atAge = birth == QStringLiteral("1390/03/01");
    const int toEnd = birth == QStringLiteral("1390/03/01") ? 19 : 12;
    QCOMPARE(plan::entitlement(Law(law), serviceMonths + toEnd, atAge).monthly, why.isEmpty());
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
    QVERIFY(p.pension.how.contains(QStringLiteral("مدة الخدمة في نهاية المدة 1450/01/01هـ: 51 سنة")));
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
    QCOMPARE(p.rows[1].startGregorian, QStringLiteral("2027/01/01"));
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
    const auto gregorian = [](hijri::Date day) { return hijri::gregorianText(hijri::toGregorian(day)); };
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

// A plan with a birth and an appointment date ends on the day of
// retirement: its service and pension are counted to that day, the window
// states it, and a law the appointment rules out is refused.
void TestPlanRetirement::plansToTheRetirementDay_data()
{
    QTest::addColumn<model::Selection>("start");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("hired");
    QTest::addColumn<QString>("day");     // of retirement, Hijri
    QTest::addColumn<QString>("service"); // counted to it
    QTest::addColumn<int>("law");         // the plan goes by

    // At 50 Hijri years on 3 July 2024 he is outside the transitional rule.
    QTest::newRow("teacher born 1395/03/10, appointed 1430: 60 Hijri years")
        << teacher1441(editions::teacherRank::Practitioner, 2, 1) << "1395/03/10" << "1430/01/01" << "1455/03/10"
        << "25 سنة وشهران" << int(Law::Civil);
    // Aged 30 on 3 July 2024 with fewer than 240 months: 772 months.
    QTest::newRow("civil servant born 1415/01/01: the transitional table")
        << underLaw(Law::Civil) << "1415/01/01" << "1440/01/01"
        << hijri::text(hijri::fromGregorian(hijri::toGregorian({1415, 1, 1}).addMonths(772))) << QString()
        << int(Law::Civil);
    QTest::newRow("the social insurance law refused for an appointment of 1430")
        << underLaw(Law::SocialInsurance) << "1395/03/10" << "1430/01/01" << "1455/03/10" << QString()
        << int(Law::Civil);
}

void TestPlanRetirement::plansToTheRetirementDay()
{
    QFETCH(model::Selection, start);
    QFETCH(QString, birth);
    QFETCH(QString, hired);
    QFETCH(QString, day);
    QFETCH(QString, service);
    QFETCH(int, law);

    plan::Input in = inputOf(start, hijri::read(birth), plan::MaxYears);
    in.hired = hijri::read(hired);
    const int months = plan::serviceMonthsSince(*in.hired, Today);
    in.serviceYears = months / 12;
    in.serviceMonths = months % 12;
    const plan::Plan p = plan::careerPlan(in);
    QVERIFY(p.toRetirement);
    QVERIFY2(p.retirementDay.startsWith(QStringLiteral("يوم التقاعد: ") + day + QStringLiteral("هـ")),
             qPrintable(p.retirementDay));
    QCOMPARE(hijri::text(p.endDay), day);
    if (!service.isEmpty())
        QCOMPARE(p.serviceAtEnd, service);
    const QDate retires = hijri::toGregorian(*hijri::read(day));
    QCOMPARE(p.rows.back().year, retires.year());
    QCOMPARE(plan::plannedLaw(in).start.retirementLaw(), Law(law));
    QCOMPARE(p.lawNote.isEmpty(), start.retirementLaw() == Law(law));
}

QTEST_APPLESS_MAIN(TestPlanRetirement)
#include "tst_core_plan_retirement.moc"
