#include "core/numbers/hijri.h"

#include <QTime>

#include <cmath>

#include <memory>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace hijri {

namespace {

// Qt's days of the week run from Monday (1) to Sunday (7). The names are kept
// here rather than taken from the locale so the toolbar looks the same on
// every system.
constexpr const char16_t *WeekdayNames[] = {
    u"الاثنين", u"الثلاثاء", u"الأربعاء", u"الخميس", u"الجمعة", u"السبت", u"الأحد",
};

constexpr qint64 JulianDayOfUnixEpoch = 2440588; // 1970-01-01
constexpr double MillisPerDay = 86400000.0;

// The Umm al-Qura calendar in GMT, so the local time zone can never move a
// date to a neighbouring day; null when ICU has none. Made once for each
// thread: making it is far dearer than any date it converts.
icu::Calendar *ummAlQura(UErrorCode &status)
{
    thread_local const std::unique_ptr<icu::Calendar> calendar = [] {
        UErrorCode made = U_ZERO_ERROR;
        std::unique_ptr<icu::Calendar> c(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(), icu::Locale("ar_SA@calendar=islamic-umalqura"), made));
        return U_FAILURE(made) ? nullptr : std::move(c);
    }();
    if (!calendar)
        status = U_UNSUPPORTED_ERROR;
    return calendar.get();
}

} // namespace

Date fromGregorian(QDate day)
{
    if (!day.isValid())
        return {};

    UErrorCode status = U_ZERO_ERROR;
    // The calendar is given the day's noon.
    icu::Calendar *calendar = ummAlQura(status);
    if (!calendar)
        return {};
    calendar->setLenient(true);

    const double daysSinceEpoch = static_cast<double>(day.toJulianDay() - JulianDayOfUnixEpoch);
    calendar->setTime(daysSinceEpoch * MillisPerDay + MillisPerDay / 2, status);

    Date result;
    result.year = calendar->get(UCAL_EXTENDED_YEAR, status);
    result.month = calendar->get(UCAL_MONTH, status) + 1; // ICU counts months from 0
    result.day = calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status))
        return {};
    return result;
}

QDate toGregorian(Date date)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 30)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::Calendar *calendar = ummAlQura(status);
    if (!calendar)
        return {};
    calendar->setLenient(false);
    calendar->clear();
    calendar->set(UCAL_EXTENDED_YEAR, date.year);
    calendar->set(UCAL_MONTH, date.month - 1);
    calendar->set(UCAL_DATE, date.day);
    calendar->set(UCAL_HOUR_OF_DAY, 12);
    const UDate millis = calendar->getTime(status);
    if (U_FAILURE(status))
        return {};
    return QDate::fromJulianDay(JulianDayOfUnixEpoch + qint64(std::floor(millis / MillisPerDay)));
}

QString text(const Date &date, QChar separator)
{
    const auto padded = [](int number, int width) { return QStringLiteral("%1").arg(number, width, 10, QChar(u'0')); };
    return padded(date.year, 4) + separator + padded(date.month, 2) + separator + padded(date.day, 2);
}

std::optional<Date> read(QStringView text)
{
    const QList<QStringView> parts = text.trimmed().split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    Date date;
    int *fields[] = {&date.year, &date.month, &date.day};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        *fields[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!toGregorian(date).isValid())
        return std::nullopt;
    return date;
}

QString dateLine(const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    if (!date.isValid() || !time.isValid())
        return {};
    const Date h = fromGregorian(date);

    QString line = QString::fromUtf16(WeekdayNames[date.dayOfWeek() - 1]);
    line += QStringLiteral(" - ") + text(h);
    line += QStringLiteral("\r\n");

    // Twelve-hour clock: 12 stands for both midnight and noon.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    line += QStringLiteral("%1:%2:%3")
                .arg(hour12)
                .arg(time.minute(), 2, 10, QChar(u'0'))
                .arg(time.second(), 2, 10, QChar(u'0'));
    line += time.hour() < 12 ? QStringLiteral(" ص") : QStringLiteral(" م");
    return line;
}

QString gregorianText(QDate day)
{
    return day.toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace hijri
