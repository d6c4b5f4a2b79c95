#pragma once
// The planner's two dates of the employee, his birth and his appointment,
// held to what an employee's can be: an appointment that has begun, at an
// age the civil service appoints at.

#include "core/numbers/hijri.h"

#include <QString>

#include <optional>

namespace plan {

// The youngest an employee is appointed at, in Hijri years.
inline constexpr int YoungestAtAppointment = 15;

// Whole Hijri years from `from` to `to`: an age, a year begun counting for
// nothing; -1 when `to` comes first.
int wholeYears(hijri::Date from, hijri::Date to);

// Why a birth date cannot be the employee's, in a line: after today, after
// his appointment, or younger than YoungestAtAppointment on the day of his
// appointment (today, without one). Empty where it can.
QString whyNotBorn(hijri::Date birth, std::optional<hijri::Date> hired, hijri::Date today);

// Why a date of appointment cannot be the employee's: after today, before
// his birth, or when he was younger than YoungestAtAppointment. Empty where
// it can.
QString whyNotAppointed(hijri::Date hired, std::optional<hijri::Date> birth, hijri::Date today);

} // namespace plan
