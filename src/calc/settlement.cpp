#include "calc/settlement.h"

#include "catalogue/catalogue.h"
#include "common/numbers.h"

namespace calc {
namespace {

constexpr int kMonthsPerYear = 12;

// Military bands by service in months (x = Y + M / 12 years).
constexpr int kFullSalaryFrom = 4 * kMonthsPerYear;     // x from 4
constexpr int kTwoSalariesFrom = 6 * kMonthsPerYear;    // x from 6
constexpr int kThreeSalariesAbove = 10 * kMonthsPerYear; // x above 10

constexpr double kShortServiceShare = 0.75;
constexpr double kFirstFiveYearsSalaries = 10; // two salaries for each of the first five years
constexpr int kTwoSalaryYearsAfter = 5;
constexpr int kThreeSalaryYearsAfter = 10;

// Civil share of the basic salary per month of service.
constexpr double kCivilShare = 0.1;
constexpr double kCivilLongShare = 0.11;
constexpr int kCivilLongFromYears = 10;

// A step past the last one, or before the first, has a salary of 0.
double salaryAt(std::span<const double> basics, int position)
{
    return position >= 0 && position < int(basics.size()) ? basics[std::size_t(position)] : 0.0;
}

// The entitlement field is written and read back between the steps of a
// band, so every figure passes through its plain number text.
double throughField(double value)
{
    return num::read(num::plain(value));
}

double militaryEntitlement(std::span<const double> basics, int k, int years, int months)
{
    const double s = salaryAt(basics, k);
    const int service = years * kMonthsPerYear + months;

    if (service < kFullSalaryFrom) {
        // Three quarters of a salary for each year, each on the next step's
        // salary, added unrounded; the part year on the step after, rounded.
        double shown = 0;
        for (int i = 0; i < years; ++i)
            shown = throughField(shown + kShortServiceShare * salaryAt(basics, k + i));
        return throughField(num::round2(
            kShortServiceShare * salaryAt(basics, k + years) / kMonthsPerYear * months + shown));
    }
    if (service < kTwoSalariesFrom) {
        // One salary a year, rounded.
        return throughField(num::round2(s * years + s / kMonthsPerYear * months));
    }
    if (service <= kThreeSalariesAbove) {
        // Ten salaries rounded, two a year beyond five added unrounded, the
        // months at two salaries a year rounded.
        double shown = throughField(num::round2(kFirstFiveYearsSalaries * s));
        shown = throughField(shown + (years - kTwoSalaryYearsAfter) * 2 * s);
        return throughField(num::round2(s / kMonthsPerYear * (2 * months) + shown));
    }
    // Ten salaries, then ten more, each rounded; three a year beyond ten
    // added unrounded; the months at three salaries a year rounded.
    double shown = throughField(num::round2(kFirstFiveYearsSalaries * s));
    shown = throughField(num::round2(kFirstFiveYearsSalaries * s + shown));
    shown = throughField(shown + (years - kThreeSalaryYearsAfter) * 3 * s);
    return throughField(num::round2(s / kMonthsPerYear * (3 * months) + shown));
}

} // namespace

Settlement settlement(qint16 categoryCode, std::span<const double> stepBasics, int selectedStep,
                      int years, int months)
{
    if (selectedStep < 0)
        return {QStringLiteral("0")};

    switch (categoryCode) {
    case cat::code::Officers:
    case cat::code::Enlisted:
        return {num::plain(militaryEntitlement(stepBasics, selectedStep, years, months))};
    case cat::code::Judges:
    case cat::code::Investigation:
        return {QStringLiteral("0")};
    default:
        break;
    }

    // Civil: a share of the basic salary for each month of service, rounded.
    const double s = salaryAt(stepBasics, selectedStep);
    const int service = years * kMonthsPerYear + months;
    const double share = years < kCivilLongFromYears ? kCivilShare : kCivilLongShare;
    return {num::plain(num::round2(service * s * share))};
}

} // namespace calc
