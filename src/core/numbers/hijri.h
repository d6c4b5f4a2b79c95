#pragma once
// Dates as the program shows them: the official Saudi (Umm al-Qura) Hijri
// calendar, computed by ICU.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace hijri {

struct Date {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 30

    bool operator==(const Date &) const = default;
};

// The Umm al-Qura date of a Gregorian day.
Date fromGregorian(QDate day);

// The Gregorian day of an Umm al-Qura date; invalid for a date the calendar
// does not have.
QDate toGregorian(Date date);

// A Hijri date as yyyy/mm/dd in Latin digits, "1448/07/07", or with another
// separator ("1448-07-07" in a file name).
QString text(const Date &date, QChar separator = u'/');

// A Gregorian day as the program writes it everywhere, year first like the
// Hijri one: "2027/01/04".
QString gregorianText(QDate day);

// A Hijri date the user wrote as yyyy/mm/dd ("1420/1/1" too); nothing for
// other text or a date the calendar does not have.
std::optional<Date> read(QStringView text);

// The date line of the toolbar: the Arabic weekday name, " - ", the Hijri
// date as yyyy/mm/dd in Latin digits, a line break ("\r\n") and the time of
// day on a twelve-hour clock with "ص" before noon and "م" from noon on (at
// 9:41:05 in the morning of 16 December 2026: "الأربعاء - 1448/07/07\r\n9:41:05 ص").
QString dateLine(const QDateTime &now);

} // namespace hijri
