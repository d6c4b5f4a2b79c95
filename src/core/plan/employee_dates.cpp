/*
 * Tests a birth date and an appointment date against today, each other and the youngest age,
 * giving the first reason that rules a date out or an empty text. The order of the dates is tested
 * before the age, since wholeYears answers -1 for reversed dates and tooYoung would report that as
 * under a year.
 */
#include "core/plan/employee_dates.h"

#include "core/numbers/counting.h"

#include <tuple>

namespace plan {

namespace {

bool before(hijri::Date a, hijri::Date b)
{
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

QString afterToday(const QString &what, hijri::Date today)
{
    return QStringLiteral("%1 بعد اليوم %2هـ").arg(what, hijri::text(today));
}

// Why an employee born on `birth` cannot be appointed on `hired`: too young
// then (`when` names the day); empty where he can.
QString tooYoung(hijri::Date birth, hijri::Date hired, const QString &when)
{
    const int age = wholeYears(birth, hired);
    if (age >= YoungestAtAppointment)
        return {};
    return QStringLiteral("العمر %1 %2، وأقل عمر للتعيين %3")
        .arg(when, age < 1 ? QStringLiteral("أقل من سنة") : counting::years(age),
             counting::years(YoungestAtAppointment));
}

} // namespace

int wholeYears(hijri::Date from, hijri::Date to)
{
    if (before(to, from))
        return -1;
    // Takes one off until the anniversary: from 1400/06/15, the day 1415/06/14 gives 14 and
    // 1415/06/15 gives 15.
    return to.year - from.year - (std::tie(to.month, to.day) < std::tie(from.month, from.day) ? 1 : 0);
}

QString whyNotBorn(hijri::Date birth, std::optional<hijri::Date> hired, hijri::Date today)
{
    if (before(today, birth))
        return afterToday(QStringLiteral("تاريخ الميلاد"), today);
    // Without an appointment, the age is measured today.
    if (!hired)
        return tooYoung(birth, today, QStringLiteral("اليوم"));
    if (before(*hired, birth))
        return QStringLiteral("تاريخ الميلاد بعد تاريخ التعيين %1هـ").arg(hijri::text(*hired));
    return tooYoung(birth, *hired, QStringLiteral("يوم التعيين"));
}

QString whyNotAppointed(hijri::Date hired, std::optional<hijri::Date> birth, hijri::Date today)
{
    if (before(today, hired))
        return afterToday(QStringLiteral("تاريخ التعيين"), today);
    // Without a birth date there is no age to test, so any day up to today passes.
    if (!birth)
        return {};
    if (before(hired, *birth))
        return QStringLiteral("تاريخ التعيين قبل تاريخ الميلاد %1هـ").arg(hijri::text(*birth));
    return tooYoung(*birth, hired, QStringLiteral("يوم التعيين"));
}

} // namespace plan
