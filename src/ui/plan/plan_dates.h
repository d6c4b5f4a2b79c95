#pragma once
// The planner's date fields: each date written in the calendar chosen
// beside it, with the same day in the other calendar and why what the
// field holds is not taken (FormPlan's handlers are in plan_dates.cpp).

#include "core/numbers/date_reading.h"
#include "ui/controls/controls.h"

#include <QString>

class QWidget;

namespace planDates {

// The service a user may give: up to 45 years and 11 months.
inline constexpr int MaxServiceYears = 45;
inline constexpr int MaxServiceMonths = 11;

ui::Field *dateField(QWidget *parent, const char *name, const QString &spokenName);

// The calendar a date is written in, its entries in the order of
// dates::Calendar.
ui::DropList *calendarList(QWidget *parent, const char *name, const QString &spokenName);
dates::Calendar calendarOf(const ui::DropList *list);
dates::Calendar otherThan(dates::Calendar calendar);

// The form a date field takes, shown in it while it is empty: a day written
// in its calendar ("مثل 1405/03/10").
QString formOf(dates::Calendar calendar);

} // namespace planDates
