#pragma once
// The planner's end at retirement: the day each retirement law retires an
// employee, whether the service then earns a monthly pension, and that
// pension, from the plan's own rows.

#include "core/calc/retirement.h"
#include "core/numbers/hijri.h"
#include "core/numbers/working.h"

#include <QString>

#include <optional>
#include <vector>

namespace plan {

// The civil retirement law retires an employee on completing 60 Hijri
// years of age; the social insurance law pays its old-age pension from 65
// Gregorian years of age. The military law retires by rank, which the plan
// asks for instead (its years).
inline constexpr int CivilRetirementAge = 60;
inline constexpr int SocialInsuranceRetirementAge = 65;

// The day of retirement under a law for an employee born on `birth`;
// nothing under the military law or for a date the calendar does not have.
// A birthday on the 30th of a month that has 29 days that year falls on its
// 29th.
std::optional<hijri::Date> retirementDate(retirement::Law law, hijri::Date birth);

// The rows of a plan from the present year to the one whose 1 Muharram is
// on or before the day of retirement (the year of retirement itself): at
// least one.
int yearsUntil(hijri::Date today, hijri::Date retirement);

// Whole Hijri months of service from the day of appointment to today; a
// month begun counts for nothing, a day of appointment after today for none.
int serviceMonthsSince(hijri::Date hired, hijri::Date today);

// Whether a service earns a monthly pension, and why not where it does not.
// The civil retirement law: from 25 years of service, or
// from 10 years at the retirement age. The social insurance law: from 180
// months of contribution. The military law's pension the plan gives as the
// service earns it.
inline constexpr int CivilFewestMonths = 25 * 12;
inline constexpr int CivilFewestMonthsAtRetirementAge = 10 * 12;
struct Entitlement {
    bool monthly = true;
    QString why; // empty where a monthly pension is paid
};
Entitlement entitlement(retirement::Law law, int months, bool atRetirementAge);

// The social insurance law's average contributory wage: the average of the
// best 180 months of wages (art. 17), or of every month where there are
// fewer.
inline constexpr int BestMonths = 180;
double bestMonthsAverage(std::vector<double> monthlyWages);

// The pension at the plan's end under the law of its last row: the months
// of service then (uncapped), the last basic salary and step, the wage of
// every month of the plan, and whether the end is the retirement age.
struct PensionInput {
    retirement::Law law = retirement::Law::Civil;
    double lastBasic = 0;
    int lastStep = 0;
    int months = 0;
    std::vector<double> monthlyWages;
    bool atRetirementAge = false;
};
struct PensionAtEnd {
    calc::Figure pension; // empty text where no monthly pension is paid
    bool monthly = true;
    QString counted;      // the service the pension counts: "المدة المحسوبة في التقاعد: 40 سنة"
};
PensionAtEnd pensionAtEnd(const PensionInput &in);

// A service in years and months as the summary writes it: "25 سنة و6 أشهر", "40 سنة", "سنتان و11 شهراً".
QString serviceText(int months);

} // namespace plan
