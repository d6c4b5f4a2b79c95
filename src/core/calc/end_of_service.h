#pragma once
// End-of-service gratuity ("مكافأة نهاية الخدمة") in three variants: the
// general civil service, the workers under the labour law and the teachers.
// Amounts in riyals; leave days are paid at a thirtieth of the basic salary.

#include <QString>
#include <QStringView>

#include <QtGlobal>

#include <array>
#include <optional>

namespace calc {

// The reward a service ends with, as the employee's pay table states it.
enum class EndOfServiceRule : qint8 {
    None,
    CivilThreeSalaries, // three basic salaries and the leave balance
    Workers,            // by the labour law
    Teachers,           // a sum a year by the length of service
};

// The teachers' sums a year by the length of service: each band reaches to
// the year before the next; the last is open. Below the first, nothing.
struct TeacherBand {
    int fromYears;
    int perYear; // riyals for every year of service
};
inline constexpr int TeacherBandCount = 5;
using TeacherBands = std::array<TeacherBand, TeacherBandCount>;

// The sums of one of the teachers' ranks (its category code), where they go
// by rank.
struct TeacherRankBands {
    qint16 rank;
    TeacherBands bands;
};

// The sums of 1426, one table for every teacher.
inline constexpr TeacherBands TeacherBands1426{{
    {10,  700},
    {16, 1000},
    {21, 1500},
    {26, 2000},
    {31, 3000},
}};

// General civil service: three basic salaries plus the leave balance. Each
// figure rounded to 2 decimals.
struct CivilGratuity {
    QString gratuity;          // 3 x basic
    QString leaveCompensation; // basic / 30 x leave days
    QString total;             // the two together, rounded once
    struct How {
        QString gratuity;
        QString leaveCompensation;
        QString total;
    } how; // how each figure was reached (core/numbers/working.h)
};
// Where the leave paid has a ceiling (leaveCeilingDays above 0), the days
// beyond it are not paid, and the explanation says so.
CivilGratuity civilGratuity(double basic, double leaveDays, int leaveCeilingDays = 0);

// Workers: half a month's wage for each of the first five years and a full
// month's wage for each year after; a resigned worker gets nothing for the
// months, nothing below 2 years, a third up to 5 years and two thirds up to
// 10 years. The leave balance is added at basic / 30 per day.
struct WorkerService {
    double wage = 0;      // the wage of the panel's basic salary field
    double years = 0;     // whole years
    double months = 0;    // months beyond the years, already capped at 11
    bool resigned = false;
    double basic = 0;     // the selected step's basic salary, for the leave days
    double leaveDays = 0;
};
struct WorkerGratuity {
    QString leaveCompensation; // rounded to 2 decimals
    QString netEntitlement;    // service part rounded, then the leave added and rounded again
    struct How {
        QString leaveCompensation;
        QString netEntitlement;
    } how; // how each figure was reached (core/numbers/working.h)
};
WorkerGratuity workerGratuity(const WorkerService &service);

// The months field holds at most 11: the text it must be set to when it
// reads above that, or nothing when it may stay.
std::optional<QString> cappedWorkerMonths(QStringView monthsText);

// Teachers: a fixed sum per year of service, chosen by the length of service
// and paid for every year, unrounded.
struct TeacherGratuity {
    QString gratuity;
    struct How {
        QString gratuity;
    } how; // how the figure was reached (core/numbers/working.h)
};
TeacherGratuity teacherGratuity(double years, const TeacherBands &bands = TeacherBands1426);

} // namespace calc
