#pragma once
// Retirement pension ("الراتب التقاعدي") under each retirement law
// (core/calc/retirement.h). Under the civil and the military law a monthly
// share of the last basic salary that reaches the whole basic salary at full
// service, 35 years in the military categories and 40 years (480 months)
// elsewhere; under the social insurance law a share of the average
// contributory wage for every year of contribution. Rounded to 2 decimals.

#include "core/calc/retirement.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace calc {

struct Pension {
    QString pension;
    QString warning; // empty, or the teachers' warning that years and step differ
    struct How {
        QString pension;
    } how; // how the figure was reached (core/numbers/working.h)
};

// The teachers' warning, shown when the years of service differ from the
// selected step.
inline constexpr QStringView kYearsDifferFromStep = u"سنوات الخدمة تختلف عن الدرجة";

// The pension of the civil or the military law (any law but the social
// insurance law counts as the civil one): basic is the selected step's
// basic salary (0 with no step selected).
Pension lawPension(retirement::Law law, double basic, int years, int months);

// The pension of the social insurance law (art. 17 and 26) on the average
// contributory wage of the best 180 months and the months of contribution:
// 2.25% of the average for each year of contribution (months / 12), at most
// the average itself and at least the minimum pension of the period. Below
// 180 months the law pays no monthly pension but a lump sum: the pension is
// then empty and the warning says so.
Pension socialInsurancePension(double averageWage, int months);

// The fewest months of contribution that earn a pension under the social
// insurance law, and its minimum pension: 2000 at 180 months rising evenly
// to 4000 at 480 months, and 4000 beyond (art. 17/2).
inline constexpr int SocialInsuranceFewestMonths = 180;
double minimumPension(int months);

// The pension of the selected step under a law, the step's basic salary
// standing for the average contributory wage under the social insurance
// law, as its explanation says. stepNumber counts from 1; where the years
// of service should match the step (the teachers), the warning says when
// they differ.
Pension pension(retirement::Law law, double basic, int years, int months, int stepNumber, bool yearsAreSteps);

// The longest service the years list offers: 35 years under the military
// law, 40 years under the civil law, 45 under the social insurance law. At
// that length the months are fixed at 0.
int fullServiceYears(retirement::Law law);
int fullServiceYears(bool militaryGroup);
bool isFullService(retirement::Law law, int years);

struct YearRange {
    int first;
    int last;
};

// The years of service the pension panel offers: 18 to 35 under the
// military law, 20 to 40 under the civil law, 15 to 45 under the social
// insurance law.
YearRange pensionYears(retirement::Law law);

// The whole years of service the settlement panel offers: 1 to 17 in the
// military scale group, 1 to 24 elsewhere.
YearRange settlementYears(bool militaryGroup);

} // namespace calc
