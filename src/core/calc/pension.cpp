#include "core/calc/pension.h"

#include "core/numbers/working.h"
#include "core/catalogue/catalogue.h"

namespace calc {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kMilitaryFullYears = 35;
constexpr int kCivilFullYears = 40;
constexpr int kCivilFullMonths = kCivilFullYears * kMonthsPerYear;
constexpr int kMilitaryFewestYears = 18;
constexpr int kCivilFewestYears = 20;
constexpr int kMilitarySettlementYears = 17;
constexpr int kCivilSettlementYears = 24;

} // namespace

Pension pension(qint16 categoryCode, double basic, int years, int months, int stepNumber)
{
    const Term service = kMonthsPerYear * Term(years) + Term(months);
    const Term salary(basic);
    Pension r;
    Working w;
    if (categoryCode == cat::code::Officers || categoryCode == cat::code::Enlisted) {
        // A thirty-fifth of the basic salary per year of service.
        r.pension = w.write(u"الراتب التقاعدي (جزء من 35 من الأساسي عن كل سنة خدمة)",
                            service / kMonthsPerYear * (salary / kMilitaryFullYears), Written::Rounded)
                        .text();
        r.how.pension = w.text();
        return r;
    }
    // A four-hundred-and-eightieth of the basic salary per month of service.
    r.pension = w.write(u"الراتب التقاعدي (جزء من 480 من الأساسي عن كل شهر خدمة)",
                        service * salary / kCivilFullMonths, Written::Rounded)
                    .text();
    r.how.pension = w.text();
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

YearRange pensionYears(bool militaryGroup)
{
    return {militaryGroup ? kMilitaryFewestYears : kCivilFewestYears, fullServiceYears(militaryGroup)};
}

YearRange settlementYears(bool militaryGroup)
{
    return {1, militaryGroup ? kMilitarySettlementYears : kCivilSettlementYears};
}

} // namespace calc
