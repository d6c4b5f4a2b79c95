#include "calc/end_of_service.h"

#include "common/numbers.h"

#include <array>

namespace calc {
namespace {

constexpr double kCivilSalaries = 3;
constexpr double kDaysPerMonth = 30;
constexpr double kMonthsPerYear = 12;

// Workers: years paid at half a month's wage, and the resignation shares.
constexpr double kHalfWageYears = 5;
constexpr double kResignedNothingBelow = 2;
constexpr double kResignedThirdUpTo = 5;
constexpr double kResignedTwoThirdsUpTo = 10;
constexpr double kMaxWorkerMonths = 11;

struct TeacherBand {
    int fromYears;
    int perYear; // riyals for every year of service
};

// Each band reaches to the year before the next one; the last is open.
constexpr auto kTeacherBands = std::to_array<TeacherBand>({
    {10,  700},
    {16, 1000},
    {21, 1500},
    {26, 2000},
    {31, 3000},
});

} // namespace

CivilGratuity civilGratuity(double basic, double leaveDays)
{
    return {num::plain(num::round2(kCivilSalaries * basic)),
            num::plain(num::round2(basic / kDaysPerMonth * leaveDays)),
            num::plain(num::round2(basic / kDaysPerMonth * leaveDays + kCivilSalaries * basic))};
}

QString civilGratuityTotalOnSwitch(double basic, double leaveDays)
{
    return num::plain(basic * kCivilSalaries + basic / kDaysPerMonth * leaveDays);
}

WorkerGratuity workerGratuity(const WorkerService &s)
{
    const double b = s.wage;
    double years;  // the whole years' part
    double months; // the part year
    if (s.years <= kHalfWageYears) {
        years = b / 2 * s.years;
        months = b / 2 / kMonthsPerYear * s.months;
    } else {
        years = b / 2 * kHalfWageYears + b * (s.years - kHalfWageYears);
        months = b / kMonthsPerYear * s.months;
    }
    if (s.resigned) {
        months = 0;
        if (s.years < kResignedNothingBelow)
            years = 0;
        else if (s.years <= kResignedThirdUpTo)
            years = years / 3;
        else if (s.years <= kResignedTwoThirdsUpTo)
            years = years / 3 * 2;
    }

    // The net field first takes the service part; the leave compensation is
    // then added to what it shows.
    WorkerGratuity r;
    const QString servicePart = num::plain(num::round2(months + years));
    r.leaveCompensation = num::plain(num::round2(s.basic / kDaysPerMonth * s.leaveDays));
    r.netEntitlement =
        num::plain(num::round2(num::read(r.leaveCompensation) + num::read(servicePart)));
    return r;
}

std::optional<QString> cappedWorkerMonths(QStringView monthsText)
{
    if (num::read(monthsText) > kMaxWorkerMonths)
        return num::plain(kMaxWorkerMonths);
    return std::nullopt;
}

TeacherGratuity teacherGratuity(double years)
{
    int perYear = 0; // below ten years there is no sum
    for (const TeacherBand &band : kTeacherBands) {
        if (years >= band.fromYears)
            perYear = band.perYear;
    }
    return {num::plain(years * perYear)};
}

} // namespace calc
