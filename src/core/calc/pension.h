#pragma once
// Retirement pension ("الراتب التقاعدي"): a monthly share of the basic salary
// that reaches the whole basic salary at full service, 35 years in the
// military categories and 40 years (480 months) elsewhere. Rounded to 2
// decimals.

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

// basic is the selected step's basic salary (0 with no step selected);
// stepNumber counts from 1.
Pension pension(qint16 categoryCode, double basic, int years, int months, int stepNumber);

// The longest service the years list offers: 35 years in the military scale
// group, 40 years elsewhere. At that length the months are fixed at 0.
int fullServiceYears(bool militaryGroup);
bool isFullService(bool militaryGroup, int years);

struct YearRange {
    int first;
    int last;
};

// The years of service the pension panel offers: 18 to 35 in the military
// scale group, 20 to 40 elsewhere.
YearRange pensionYears(bool militaryGroup);

// The whole years of service the settlement panel offers: 1 to 17 in the
// military scale group, 1 to 24 elsewhere.
YearRange settlementYears(bool militaryGroup);

} // namespace calc
