#pragma once
// A date as people write it in a field: year/month/day or day/month/year,
// in the Hijri (Umm al-Qura) or the Gregorian calendar, and what is missing
// or wrong in a text that is not yet one.

#include "core/numbers/hijri.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace dates {

// The calendar a date is written in: the field's choice beside it, "هـ" or
// "م".
enum class Calendar { Hijri, Gregorian };

// What a text comes to.
enum class Outcome {
    Empty,          // nothing written: no date
    Date,           // a day of the calendar
    Unfinished,     // on its way to a date: a part is missing, or the year
                    // has fewer than four digits
    NotADate,       // no date however it goes on: a letter, a fourth part,
                    // a day or month of three digits, two years
    NoSuchMonth,    // a month outside 1 to 12
    NoSuchDay,      // a day the month does not have
    OtherCalendar,  // a year that can only be of the other calendar (2025
                    // in the Hijri choice, 1405 in the Gregorian)
};

struct Reading {
    Outcome outcome = Outcome::Empty;
    hijri::Date hijri;  // the day, for a Date
    QDate gregorian;    // the same day
    QString why;        // what is missing or wrong, in a line; empty for an
                        // Empty text or a Date
};

// The parts stand between "/", "-", "." or the Arabic date separator "؍";
// the one of four digits is the year, first or last, and the month stands
// in the middle. Arabic-Indic digits count as the digits they are.
//
// `today` tells the calendars' years apart: a year within a century and a
// half of the present year of the other calendar (1876 to 2176 in 1448,
// which is 2026) is that calendar's, centuries away from this one's.
Reading read(QStringView text, Calendar calendar, QDate today);

// The marks the program writes after a date of each calendar: "هـ", "م".
QString mark(Calendar calendar);

// A day as the program writes it in a calendar, year first, with the mark:
// "1405/03/10هـ", "1984/12/02م".
QString written(const hijri::Date &day, Calendar calendar);

} // namespace dates
