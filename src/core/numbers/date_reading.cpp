#include "core/numbers/date_reading.h"

#include "core/numbers/keyfilter.h"
#include "core/numbers/texts.h"

#include <QList>

#include <cstdlib>

namespace dates {

namespace {

constexpr char16_t ArabicDateSeparator = 0x060D;

// How far from the other calendar's present year a year is taken for that
// calendar's: living people's births and appointments lie well within it,
// and the two calendars' years are more than five centuries apart.
constexpr int OtherCalendarReach = 150;

constexpr int YearDigits = 4;
constexpr int MostDayOrMonthDigits = 2;

constexpr const char16_t *HijriMonths[] = {
    u"محرم", u"صفر",   u"ربيع الأول", u"ربيع الآخر", u"جمادى الأولى", u"جمادى الآخرة",
    u"رجب",  u"شعبان", u"رمضان",      u"شوال",       u"ذو القعدة",    u"ذو الحجة",
};
constexpr const char16_t *GregorianMonths[] = {
    u"يناير", u"فبراير", u"مارس",  u"أبريل", u"مايو",   u"يونيو",
    u"يوليو", u"أغسطس",  u"سبتمبر", u"أكتوبر", u"نوفمبر", u"ديسمبر",
};

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'-' || c == u'.' || c == QChar(ArabicDateSeparator);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

Reading refused(Outcome outcome, const QString &why)
{
    Reading reading;
    reading.outcome = outcome;
    reading.why = why;
    return reading;
}

int daysInMonth(Calendar calendar, int year, int month)
{
    if (calendar == Calendar::Gregorian)
        return QDate(year, month, 1).daysInMonth();
    // An Umm al-Qura month has 29 days or 30.
    return hijri::toGregorian({year, month, 30}).isValid() ? 30 : 29;
}

QString monthName(Calendar calendar, int month)
{
    return texts::text((calendar == Calendar::Hijri ? HijriMonths : GregorianMonths)[month - 1]);
}

} // namespace

QString mark(Calendar calendar)
{
    return calendar == Calendar::Hijri ? QStringLiteral("هـ") : QStringLiteral("م");
}

QString written(const hijri::Date &day, Calendar calendar)
{
    if (calendar == Calendar::Hijri)
        return hijri::text(day) + mark(calendar);
    return hijri::toGregorian(day).toString(QStringLiteral("yyyy/MM/dd")) + mark(calendar);
}

Reading read(QStringView text, Calendar calendar, QDate today)
{
    // Arabic-Indic digits as Latin ones, direction marks and blanks around
    // gone.
    const QString plain = keys::normalisedNumber(text);
    if (plain.isEmpty())
        return {};

    const QString order = QStringLiteral("السنة والشهر واليوم، أو اليوم والشهر والسنة");
    const QString form = QStringLiteral("يُكتب التاريخ بالأرقام: ") + order;
    QList<QString> parts{QString()};
    for (const QChar c : plain) {
        if (isSeparator(c))
            parts.append(QString());
        else if (isDigit(c))
            parts.last().append(c);
        else
            return refused(Outcome::NotADate, form);
    }
    if (parts.size() > 3)
        return refused(Outcome::NotADate, form);

    // The year stands first or last; the other parts have two digits at
    // most, and a year four.
    const QString fourDigits = QStringLiteral("السنة بأربعة أرقام");
    const qsizetype last = parts.size() - 1;
    const bool yearFirst = parts.first().size() == YearDigits;
    const bool yearLast = last > 0 && parts.last().size() == YearDigits;
    if (yearFirst && yearLast)
        return refused(Outcome::NotADate, form);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool mayBeYear = (i == 0 && !yearLast) || (i == last && !yearFirst);
        if (parts[i].size() > (mayBeYear ? YearDigits : MostDayOrMonthDigits))
            return refused(Outcome::NotADate, mayBeYear ? QStringLiteral("تُكتب ") + fourDigits : form);
    }
    // A year of four digits is told from the other calendar's at once, the
    // rest of the date still to come.
    const Calendar other = calendar == Calendar::Hijri ? Calendar::Gregorian : Calendar::Hijri;
    const int year = yearFirst ? parts.first().toInt() : yearLast ? parts.last().toInt() : 0;
    if (yearFirst || yearLast) {
        if (year < 1)
            return refused(Outcome::NotADate, QStringLiteral("لا سنة صفر في التقويم"));
        const int otherYearNow = other == Calendar::Hijri ? hijri::fromGregorian(today).year : today.year();
        if (std::abs(year - otherYearNow) <= OtherCalendarReach) {
            const QString kind = other == Calendar::Hijri ? QStringLiteral("هجرية") : QStringLiteral("ميلادية");
            return refused(Outcome::OtherCalendar,
                           QStringLiteral("السنة %1 %2: اختر «%3» بجانب التاريخ").arg(year).arg(kind, mark(other)));
        }
    }

    // A lone 0 last is the start of a day (or year) still being typed.
    if (parts.size() < 3 || parts.contains(QString()) || parts.last() == u"0")
        return refused(Outcome::Unfinished, QStringLiteral("لم يكتمل التاريخ: ") + order);
    if (!yearFirst && !yearLast)
        return refused(Outcome::Unfinished, QStringLiteral("لم يكتمل التاريخ: ") + fourDigits);

    const int month = parts[1].toInt();
    const int day = parts[yearFirst ? 2 : 0].toInt();
    if (month < 1 || month > 12)
        return refused(Outcome::NoSuchMonth, QStringLiteral("الشهر من 1 إلى 12"));
    const int days = daysInMonth(calendar, year, month);
    if (day < 1 || day > days)
        return refused(Outcome::NoSuchDay, QStringLiteral("أيام %1 %2%3 من 1 إلى %4")
                                               .arg(monthName(calendar, month))
                                               .arg(year)
                                               .arg(mark(calendar))
                                               .arg(days));

    Reading reading;
    reading.outcome = Outcome::Date;
    if (calendar == Calendar::Hijri) {
        reading.hijri = {year, month, day};
        reading.gregorian = hijri::toGregorian(reading.hijri);
    } else {
        reading.gregorian = QDate(year, month, day);
        reading.hijri = hijri::fromGregorian(reading.gregorian);
    }
    // A day ICU cannot convert is none for the program.
    if (!reading.gregorian.isValid() || reading.hijri.year == 0)
        return refused(Outcome::NoSuchDay, QStringLiteral("لا يوجد هذا اليوم في التقويم"));
    return reading;
}

} // namespace dates
