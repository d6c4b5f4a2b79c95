#pragma once
// Overtime ("خارج دوام"): hours worked outside official hours on ordinary
// days and on weekends and holidays, paid at the hour value basic / 155 for
// both, plus a thirtieth of the monthly transport allowance for each day.
// Every figure rounded to 2 decimals.

#include <QString>
#include <QStringView>

#include <optional>

namespace calc {

// The hours per day a row must show after its day count was chosen: "0"
// without days, "1" when days are chosen while the hours read 0, otherwise
// the hours as they are.
QString hoursPerDayForDays(double days, QStringView hoursPerDayText);

// At most 7 hours a day: the text the field must be set to when it reads
// above that, or nothing when it may stay.
std::optional<QString> cappedHoursPerDay(QStringView hoursPerDayText);

// A row's total hours, days x hours per day, unrounded.
QString totalHours(double days, double hoursPerDay);

struct OvertimeInput {
    double ordinaryDays = 0;
    double ordinaryHours = 0; // total hours of the ordinary days' row
    double holidayDays = 0;
    double holidayHours = 0;  // total hours of the weekends and holidays row
    double basic = 0;
    double transport = 0;     // a month
};

struct Overtime {
    QString ordinaryReward; // the row's hours x basic / 155
    QString holidayReward;
    QString reward;         // both rows' hours together, rounded once
    QString transport;      // all days x transport / 30
    QString total;          // reward + transport as shown

    // How each figure was reached (core/numbers/working.h).
    struct How {
        QString ordinaryReward;
        QString holidayReward;
        QString reward;
        QString transport;
        QString total;
    } how;
};

Overtime overtime(const OvertimeInput &in);

} // namespace calc
