/*
 * Checks the conversion of Gregorian days to Hijri dates, the two-line date and time text built on
 * it, and the cost-of-living percentage chosen from the Hijri year. Qt Test runs initTestCase
 * first, which sets the time zone for the whole process, so the later checks all run under it.
 * Each check then runs once per row of its _data function, fetching the columns by name.
 */
#include "core/calc/cost_of_living.h"
#include "core/numbers/hijri.h"

#include <QTest>

#include <ctime>

class TestCoreHijri : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fromGregorian_data();
    void fromGregorian();
    void dateLine_data();
    void dateLine();
    void weekdayNames_data();
    void weekdayNames();
    void startPercent_data();
    void startPercent();
};

void TestCoreHijri::initTestCase()
{
    // Fourteen hours ahead of GMT: noon GMT is already the next day here, so
    // a conversion that slips into the local time zone gives the wrong date.
    qputenv("TZ", "Pacific/Kiritimati");
    // Changing TZ only alters the environment; tzset makes the C library read it again.
    tzset();
}

void TestCoreHijri::fromGregorian_data()
{
    // Values streamed into a row fill these columns in order, and their types must match the
    // declared ones.
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("dayOfMonth");

    QTest::newRow("first of Muharram 1429") << QDate(2008, 1, 10) << 1429 << 1 << 1;
    // This row and the next are consecutive days, so they pin the year change: 1429/12/30 is
    // followed by 1430/01/01.
    QTest::newRow("last day of 1429") << QDate(2008, 12, 28) << 1429 << 12 << 30;
    QTest::newRow("first of Muharram 1430") << QDate(2008, 12, 29) << 1430 << 1 << 1;
    QTest::newRow("first of Muharram 1431") << QDate(2009, 12, 18) << 1431 << 1 << 1;
    QTest::newRow("first of Muharram 1445") << QDate(2023, 7, 19) << 1445 << 1 << 1;
    QTest::newRow("first of Muharram 1446") << QDate(2024, 7, 7) << 1446 << 1 << 1;
    QTest::newRow("first of Ramadan 1446, month counted from 1") << QDate(2025, 3, 1) << 1446 << 9 << 1;
    QTest::newRow("mid-month in 1448") << QDate(2026, 12, 16) << 1448 << 7 << 7;
    // A default-constructed QDate is invalid; the expected result is zero in all three fields.
    QTest::newRow("invalid day gives an empty date") << QDate() << 0 << 0 << 0;
}

void TestCoreHijri::fromGregorian()
{
    QFETCH(QDate, day);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, dayOfMonth);

    const hijri::Date h = hijri::fromGregorian(day);
    QCOMPARE(h.year, year);
    QCOMPARE(h.month, month);
    QCOMPARE(h.day, dayOfMonth);
}

void TestCoreHijri::dateLine_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("expected");

    // These times are local, fourteen hours ahead of GMT. 9:41:05 on 16 December is still 19:41:05
    // on the 15th in GMT, so a conversion through GMT would show the wrong weekday and date. The
    // expected text pads month, day, minutes and seconds to two digits, but not the hour.
    QTest::newRow("morning, one-digit hour")
        << QDateTime(QDate(2026, 12, 16), QTime(9, 41, 5))
        << QStringLiteral("الأربعاء - 1448/07/07\r\n9:41:05 ص");
    QTest::newRow("evening on the twelve-hour clock")
        << QDateTime(QDate(2024, 7, 7), QTime(21, 5, 9))
        << QStringLiteral("الأحد - 1446/01/01\r\n9:05:09 م");
    QTest::newRow("noon counts as after noon")
        << QDateTime(QDate(2025, 3, 1), QTime(12, 0, 0))
        << QStringLiteral("السبت - 1446/09/01\r\n12:00:00 م");
    // Hour 0 is written as 12 with the before-noon mark, while hour 12 above keeps its number and
    // takes the after-noon mark.
    QTest::newRow("midnight is twelve before noon")
        << QDateTime(QDate(2008, 1, 10), QTime(0, 0, 0))
        << QStringLiteral("الخميس - 1429/01/01\r\n12:00:00 ص");
    QTest::newRow("last second before noon")
        << QDateTime(QDate(2023, 7, 19), QTime(11, 59, 59))
        << QStringLiteral("الأربعاء - 1445/01/01\r\n11:59:59 ص");
}

void TestCoreHijri::dateLine()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, expected);
    QCOMPARE(hijri::dateLine(now), expected);
}

void TestCoreHijri::weekdayNames_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("name");

    // Seven consecutive days cover the whole week, so a name shifted by one place fails.
    QTest::newRow("Monday") << QDate(2024, 7, 8) << QStringLiteral("الاثنين");
    QTest::newRow("Tuesday") << QDate(2024, 7, 9) << QStringLiteral("الثلاثاء");
    QTest::newRow("Wednesday") << QDate(2024, 7, 10) << QStringLiteral("الأربعاء");
    QTest::newRow("Thursday") << QDate(2024, 7, 11) << QStringLiteral("الخميس");
    QTest::newRow("Friday") << QDate(2024, 7, 12) << QStringLiteral("الجمعة");
    QTest::newRow("Saturday") << QDate(2024, 7, 13) << QStringLiteral("السبت");
    QTest::newRow("Sunday") << QDate(2024, 7, 14) << QStringLiteral("الأحد");
}

void TestCoreHijri::weekdayNames()
{
    QFETCH(QDate, day);
    QFETCH(QString, name);
    const QString line = hijri::dateLine(QDateTime(day, QTime(10, 0)));
    // The weekday is the text before the first " - "; the time of day plays no part.
    QCOMPARE(line.section(QStringLiteral(" - "), 0, 0), name);
}

// The start-up rate follows the Hijri year of the day the program starts on.
void TestCoreHijri::startPercent_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("hijriYear");
    QTest::addColumn<int>("percent");

    QTest::newRow("before 1430, year 1428") << QDate(2007, 6, 1) << 1428 << 5;
    // The rate changes between neighbouring days: 5 on 28 December 2008, 10 on the 29th, and
    // likewise 10 to 15 on 18 December 2009.
    QTest::newRow("before 1430, last day of 1429") << QDate(2008, 12, 28) << 1429 << 5;
    QTest::newRow("in 1430, its first day") << QDate(2008, 12, 29) << 1430 << 10;
    QTest::newRow("in 1430, its last day") << QDate(2009, 12, 17) << 1430 << 10;
    QTest::newRow("after 1430, first day of 1431") << QDate(2009, 12, 18) << 1431 << 15;
    QTest::newRow("after 1430, year 1448") << QDate(2026, 12, 16) << 1448 << 15;
}

void TestCoreHijri::startPercent()
{
    QFETCH(QDate, today);
    QFETCH(int, hijriYear);
    QFETCH(int, percent);

    const int year = hijri::fromGregorian(today).year;
    // Comparing the year first tells a wrong conversion from a wrong rate, as a failed QCOMPARE
    // ends the function.
    QCOMPARE(year, hijriYear);
    QCOMPARE(col::startPercentForHijriYear(year), percent);
}

// No application object is created. The moc output is included below because the Q_OBJECT class is
// defined in a source file.
QTEST_APPLESS_MAIN(TestCoreHijri)
#include "tst_core_hijri.moc"
