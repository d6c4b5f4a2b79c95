// Dates as people write them in the planner's fields (core/numbers/
// date_reading.h): year first or day first, Arabic-Indic digits and every
// separator, what is still on its way, what no calendar has, a year of the
// other calendar; and the employee's two dates held to what they can be
// (core/plan/employee_dates.h). The days of the calendars are those the
// other tests know: 1 Muharram 1446 is 7 July 2024, 1 Ramadan 1446 is 1
// March 2025 and that Ramadan has 29 days (the 1st of Shawwal is 30 March),
// the 30th of Dhu al-Hijjah 1429 is 28 December 2008.
// The present day is 16 December 2026, 1448/07/07.

#include "core/numbers/date_reading.h"
#include "core/plan/employee_dates.h"

#include <QTest>

#include <optional>

// Runs typed dates through dates::read and pairs of Hijri dates through the employee rules, one
// table row at a time. Qt Test calls the function ending in _data first, then the function of the
// same name once for each row, which fetches the columns by name and compares what comes back with
// them. The present day is a pair of constants handed to the calls, so no result depends on the
// clock. The two enums are declared as metatypes because a table column can hold only types Qt's
// meta system knows.
Q_DECLARE_METATYPE(dates::Calendar)
Q_DECLARE_METATYPE(dates::Outcome)

namespace {

// Must name the same day as HijriToday: dates::read is given this one, the employee rules the
// other. Moving the day means moving both, and the rows of employeeDates_data counted from it,
// such as 1433/07/07 for 15 years.
const QDate Today(2026, 12, 16);
const hijri::Date HijriToday{1448, 7, 7};

std::optional<hijri::Date> hijriOf(const QString &text)
{
    // An empty cell means that the employee has no such date, so it becomes an empty optional
    // without being read.
    if (text.isEmpty())
        return std::nullopt;
    return hijri::read(text);
}

} // namespace

class TestCoreDateReading : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void employeeDates_data();
    void employeeDates();
};

// The values of a row are streamed in the order of the columns and with their types. Each row
// whose outcome is not Date gives none as its day, and each row with neither Date nor Empty gives
// a part of the reason.
void TestCoreDateReading::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<dates::Calendar>("calendar");
    QTest::addColumn<dates::Outcome>("outcome");
    QTest::addColumn<QDate>("day");   // the Gregorian day read; none where no date is
    QTest::addColumn<QString>("why"); // a part of the reason given

    using dates::Outcome;
    // In this function hijri is the calendar choice, not the namespace that read() takes
    // toGregorian from.
    const auto hijri = dates::Calendar::Hijri, gregorian = dates::Calendar::Gregorian;
    // A default-constructed QDate is null, and two null dates compare equal, so a row with none
    // asks that the reading carry no Gregorian day.
    const QDate muharram1446(2024, 7, 7), ramadan1446(2025, 3, 1), none;
    const QString unfinished = QStringLiteral("لم يكتمل التاريخ");

    // The year where it stands, the month in the middle.
    QTest::newRow("year first") << "1446/09/01" << hijri << Outcome::Date << ramadan1446 << "";
    QTest::newRow("year first, unpadded") << "1446/9/1" << hijri << Outcome::Date << ramadan1446 << "";
    QTest::newRow("day first") << "01/09/1446" << hijri << Outcome::Date << ramadan1446 << "";
    QTest::newRow("day first, unpadded") << "1/9/1446" << hijri << Outcome::Date << ramadan1446 << "";
    // Both parts are 12 or less, so only the order tells them apart: the 7th of month 1 is six
    // days after 7 July 2024. Taken the other way it would be the 1st of month 7.
    QTest::newRow("day first, day and month told apart") << "07/01/1446" << hijri << Outcome::Date
                                                         << muharram1446.addDays(6) << "";
    // The highest day accepted in a month of 30; the row with 1429/12/31 is its refused neighbour.
    QTest::newRow("year first, the last day of a month of 30") << "1429/12/30" << hijri << Outcome::Date
                                                               << QDate(2008, 12, 28) << "";

    // As the Arabic keyboard and copied texts bring it.
    QTest::newRow("Arabic-Indic digits, year first") << "١٤٤٦/٠٩/٠١" << hijri << Outcome::Date << ramadan1446
                                                      << "";
    QTest::newRow("Arabic-Indic digits, day first") << "١/٩/١٤٤٦" << hijri << Outcome::Date << ramadan1446 << "";
    QTest::newRow("separator, hyphens") << "1446-09-01" << hijri << Outcome::Date << ramadan1446 << "";
    QTest::newRow("separator, full stops") << "01.09.1446" << hijri << Outcome::Date << ramadan1446 << "";
    // The date separator here is U+060D, typed together with Arabic-Indic digits, so both have to
    // be understood in one text.
    QTest::newRow("separator, Arabic date separator") << "١؍٩؍١٤٤٦" << hijri << Outcome::Date << ramadan1446 << "";
    QTest::newRow("separator, Arabic decimal separator of the keypad") << "01٫09٫1446" << hijri << Outcome::Date
                                                                       << ramadan1446 << "";
    // U+200F is invisible and is not a blank, so trimming blanks alone would leave it before the
    // year.
    QTest::newRow("blanks and a right-to-left mark around") << " \u200F1446/09/01 " << hijri << Outcome::Date
                                                            << ramadan1446 << "";

    // The Gregorian choice, converted.
    QTest::newRow("Gregorian, year first") << "2024/07/07" << gregorian << Outcome::Date << muharram1446 << "";
    // Day first holds for the Gregorian choice too: 01-03-2025 is 1 March, the first day of
    // Ramadan 1446. Read month first it would be 3 January.
    QTest::newRow("Gregorian, day first, Arabic-Indic digits") << "٠١-٠٣-٢٠٢٥" << gregorian << Outcome::Date
                                                               << ramadan1446 << "";
    QTest::newRow("Gregorian, 29 February of a leap year") << "29/2/2024" << gregorian << Outcome::Date
                                                           << QDate(2024, 2, 29) << "";

    QTest::newRow("empty") << "" << hijri << Outcome::Empty << none << "";
    // Blanks count as nothing typed, not as an unfinished date, so no reason is expected.
    QTest::newRow("blanks only") << "   " << hijri << Outcome::Empty << none << "";

    // On the way to a date: a part missing, or the year short of four
    // digits.
    QTest::newRow("incomplete, a day typed") << "1" << hijri << Outcome::Unfinished << none << unfinished;
    // All three parts are there, so the reason speaks of the year's four digits instead of a
    // missing part.
    QTest::newRow("incomplete, day first, year of one digit") << "10/03/1" << hijri << Outcome::Unfinished << none
                                                              << QStringLiteral("أربعة أرقام");
    QTest::newRow("incomplete, day first, year of three digits") << "10/03/140" << hijri << Outcome::Unfinished
                                                                 << none << QStringLiteral("أربعة أرقام");
    // A year of two digits is not completed to a century: 05 stays unfinished.
    QTest::newRow("incomplete, a year of two digits") << "10/03/05" << hijri << Outcome::Unfinished << none
                                                      << QStringLiteral("أربعة أرقام");
    QTest::newRow("incomplete, year and month") << "1446/09" << hijri << Outcome::Unfinished << none << unfinished;
    QTest::newRow("incomplete, separator last") << "1446/09/" << hijri << Outcome::Unfinished << none << unfinished;
    // A lone 0 in the last place can still become 01 to 09, so it is unfinished. In 0/09/1446 the
    // typing has gone past the day, and the same 0 is refused as NoSuchDay.
    QTest::newRow("incomplete, the day's first digit 0") << "1446/09/0" << hijri << Outcome::Unfinished << none
                                                         << unfinished;
    // An empty part between two separators can still be filled in, so it is a missing part and not
    // a wrong one.
    QTest::newRow("incomplete, a part left out") << "1446//01" << hijri << Outcome::Unfinished << none
                                                 << unfinished;

    // No date however it goes on.
    QTest::newRow("not a date, a letter") << "1446/ر/01" << hijri << Outcome::NotADate << none
                                          << QStringLiteral("بالأرقام");
    // The third separator opens a fourth part even though nothing follows it, unlike the separator
    // after the month, which is unfinished.
    QTest::newRow("not a date, a fourth part") << "1446/09/01/" << hijri << Outcome::NotADate << none
                                               << QStringLiteral("بالأرقام");
    // Refused for its length, although the value 009 would be a real month.
    QTest::newRow("not a date, a month of three digits") << "1446/009/01" << hijri << Outcome::NotADate << none
                                                         << QStringLiteral("بالأرقام");
    // More typing cannot shorten the year. The reason shares its words about four digits with the
    // years that are too short; the outcome is what separates the two cases.
    QTest::newRow("not a date, a year of five digits") << "14460/09/01" << hijri << Outcome::NotADate << none
                                                       << QStringLiteral("أربعة أرقام");
    QTest::newRow("not a date, the year in the middle") << "01/1446/09" << hijri << Outcome::NotADate << none
                                                        << QStringLiteral("بالأرقام");
    QTest::newRow("not a date, two years") << "1446/09/1446" << hijri << Outcome::NotADate << none
                                           << QStringLiteral("بالأرقام");
    QTest::newRow("not a date, year 0") << "0000/01/01" << gregorian << Outcome::NotADate << none
                                        << QStringLiteral("صفر");

    // A month or a day the calendar does not have.
    QTest::newRow("invalid month, 13") << "1446/13/01" << hijri << Outcome::NoSuchMonth << none
                                       << QStringLiteral("من 1 إلى 12");
    QTest::newRow("invalid month, 0, day first") << "01/00/1446" << hijri << Outcome::NoSuchMonth << none
                                                 << QStringLiteral("من 1 إلى 12");
    // The reason has to name the month, the year and the length it has in that year, so the right
    // count of 29 is checked along with the refusal.
    QTest::newRow("invalid day, 30 of a Hijri month of 29") << "30/09/1446" << hijri << Outcome::NoSuchDay << none
                                                            << QStringLiteral("أيام رمضان 1446هـ من 1 إلى 29");
    QTest::newRow("invalid day, 31 of a Hijri month of 30") << "1429/12/31" << hijri << Outcome::NoSuchDay << none
                                                            << QStringLiteral("أيام ذو الحجة 1429هـ من 1 إلى 30");
    QTest::newRow("invalid day, 0 day first") << "0/09/1446" << hijri << Outcome::NoSuchDay << none
                                              << QStringLiteral("من 1 إلى 29");
    // The common-year partner of 29/2/2024: the reason must give February 28 days in 2023.
    QTest::newRow("invalid day, 29 February of a common year") << "2023/02/29" << gregorian << Outcome::NoSuchDay
                                                               << none << QStringLiteral("أيام فبراير 2023م من 1 إلى 28");

    // A year of the other calendar, told as soon as its four digits are in.
    const QString chooseGregorian = QStringLiteral("ميلادية: اختر «م»");
    // The closing words of the reason, which tell the user which calendar to choose. The rows that
    // put the year before them also check that the year typed is quoted.
    const QString chooseHijri = QStringLiteral("هجرية: اختر «هـ»");
    QTest::newRow("Gregorian year in the Hijri choice") << "2025/09/01" << hijri << Outcome::OtherCalendar << none
                                                        << QStringLiteral("السنة 2025 ") + chooseGregorian;
    QTest::newRow("Gregorian year in the Hijri choice, day first") << "01/09/2025" << hijri
                                                                   << Outcome::OtherCalendar << none
                                                                   << chooseGregorian;
    // A year alone would otherwise be unfinished; a year of the other calendar is told first.
    QTest::newRow("Gregorian year in the Hijri choice, alone") << "2025" << hijri << Outcome::OtherCalendar << none
                                                               << chooseGregorian;
    QTest::newRow("Gregorian year in the Hijri choice, 1900") << "1900/01/01" << hijri << Outcome::OtherCalendar
                                                              << none << chooseGregorian;
    QTest::newRow("Gregorian year in the Hijri choice, 2100") << "2100/01/01" << hijri << Outcome::OtherCalendar
                                                              << none << chooseGregorian;
    QTest::newRow("Hijri year in the Gregorian choice") << "10/03/1405" << gregorian << Outcome::OtherCalendar
                                                        << none << QStringLiteral("السنة 1405 ") + chooseHijri;
}

void TestCoreDateReading::read()
{
    QFETCH(QString, text);
    QFETCH(dates::Calendar, calendar);
    QFETCH(dates::Outcome, outcome);
    QFETCH(QDate, day);
    QFETCH(QString, why);

    const dates::Reading reading = dates::read(text, calendar, Today);
    QCOMPARE(reading.outcome, outcome);
    // For the outcomes without a date this also checks that no half-read day is handed out.
    QCOMPARE(reading.gregorian, day);
    if (outcome == dates::Outcome::Date) {
        // The Hijri day is the same day.
        QCOMPARE(hijri::toGregorian(reading.hijri), day);
        QVERIFY(reading.why.isEmpty());
    } else if (outcome == dates::Outcome::Empty) {
        QVERIFY(reading.why.isEmpty());
    } else {
        // Only a part of the reason is compared, so the rest of its wording may change. A row that
        // reaches this line needs a text in why, since every string contains the empty one and the
        // check would then pass on anything.
        QVERIFY2(reading.why.contains(why), qPrintable(reading.why));
    }
}

// Each rule once accepted at its edge and once refused past it; an empty
// reason stands for a date taken.
void TestCoreDateReading::employeeDates_data()
{
    // Chooses which rule a row calls: whyNotBorn when true, whyNotAppointed when false. The date
    // being edited must be filled in; the other may be empty.
    QTest::addColumn<bool>("birthEdited"); // the birth date read, or the appointment
    QTest::addColumn<QString>("birth");    // empty for none
    QTest::addColumn<QString>("hired");    // empty for none
    QTest::addColumn<QString>("why");      // a part of the reason; empty where taken

    QTest::newRow("birth, 15 years today") << true << "1433/07/07" << "" << "";
    // The 15th birthday falls on 1448/07/08, tomorrow, so only 14 years are complete.
    QTest::newRow("birth, a day short of 15 years today")
        << true << "1433/07/08" << "" << QStringLiteral("العمر اليوم 14 سنة، وأقل عمر للتعيين 15 سنة");
    // An age of no complete year has its own wording instead of a count of 0.
    QTest::newRow("birth, today") << true << "1448/07/07" << "" << QStringLiteral("العمر اليوم أقل من سنة");
    QTest::newRow("birth, after today") << true << "1448/07/08" << ""
                                        << QStringLiteral("تاريخ الميلاد بعد اليوم 1448/07/07هـ");
    QTest::newRow("birth, 15 years at appointment") << true << "1425/01/01" << "1440/01/01" << "";
    // With an appointment given, the age is counted on that day and not today: this person is 23
    // by 1448/07/07 and is still refused, being one day short of 15 on 1440/01/01.
    QTest::newRow("birth, 14 years at appointment")
        << true << "1425/01/02" << "1440/01/01" << QStringLiteral("العمر يوم التعيين 14 سنة");
    // The order of the two dates is what the reason names here, not an age.
    QTest::newRow("birth, after the appointment") << true << "1441/01/01" << "1440/01/01"
                                                  << QStringLiteral("بعد تاريخ التعيين 1440/01/01هـ");

    QTest::newRow("appointment, today") << false << "" << "1448/07/07" << "";
    QTest::newRow("appointment, tomorrow") << false << "" << "1448/07/08"
                                           << QStringLiteral("تاريخ التعيين بعد اليوم 1448/07/07هـ");
    // The age would be 43, so the future day alone is the ground for refusal, whether a birth date
    // is known or not.
    QTest::newRow("appointment, in the future with a birth date")
        << false << "1405/03/10" << "1449/01/01" << QStringLiteral("تاريخ التعيين بعد اليوم");
    QTest::newRow("appointment, at 15 years") << false << "1425/01/01" << "1440/01/01" << "";
    // The 15th year is complete only on 1440/01/01, so a day at the end of 1439 still counts 14.
    QTest::newRow("appointment, at 14 years")
        << false << "1425/01/01" << "1439/12/29" << QStringLiteral("العمر يوم التعيين 14 سنة");
    QTest::newRow("appointment, before the birth") << false << "1425/01/01" << "1424/01/01"
                                                   << QStringLiteral("قبل تاريخ الميلاد 1425/01/01هـ");
}

void TestCoreDateReading::employeeDates()
{
    QFETCH(bool, birthEdited);
    QFETCH(QString, birth);
    QFETCH(QString, hired);
    QFETCH(QString, why);

    const std::optional<hijri::Date> born = hijriOf(birth), appointed = hijriOf(hired);
    // A failed QVERIFY leaves the function, so the edited date is not dereferenced below when a
    // row's text gave none.
    QVERIFY(birthEdited ? born.has_value() : appointed.has_value());
    const QString given = birthEdited ? plan::whyNotBorn(*born, appointed, HijriToday)
                                      : plan::whyNotAppointed(*appointed, born, HijriToday);
    // An accepted date must bring no reason at all. A refused one must bring a reason holding the
    // row's part, and the text received is printed when it does not.
    if (why.isEmpty())
        QVERIFY2(given.isEmpty(), qPrintable(given));
    else
        QVERIFY2(!given.isEmpty() && given.contains(why), qPrintable(given));
}

// No application object is made, so the code under test has to work without one. The moc output is
// included below because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestCoreDateReading)
#include "tst_core_date_reading.moc"
