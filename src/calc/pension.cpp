#include "calc/pension.h"

#include "catalogue/catalogue.h"
#include "common/numbers.h"

namespace calc {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kMilitaryFullYears = 35;
constexpr int kCivilFullYears = 40;
constexpr int kCivilFullMonths = kCivilFullYears * kMonthsPerYear;

} // namespace

Pension pension(qint16 categoryCode, double basic, int years, int months, int stepNumber)
{
    const int service = kMonthsPerYear * years + months;
    Pension r;
    if (categoryCode == cat::code::Officers || categoryCode == cat::code::Enlisted) {
        // A thirty-fifth of the basic salary per year of service.
        r.pension = num::plain(
            num::round2(double(service) / kMonthsPerYear * (basic / kMilitaryFullYears)));
        return r;
    }
    // A four-hundred-and-eightieth of the basic salary per month of service.
    r.pension = num::plain(num::round2(service * basic / kCivilFullMonths));
    if (categoryCode == cat::code::Teachers && years != stepNumber)
        r.warning = kYearsDifferFromStep.toString();
    return r;
}

int fullServiceYears(bool militaryGroup)
{
    return militaryGroup ? kMilitaryFullYears : kCivilFullYears;
}

bool isFullService(bool militaryGroup, int years)
{
    return years == fullServiceYears(militaryGroup);
}

} // namespace calc
