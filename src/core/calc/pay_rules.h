#pragma once
// The constants of the pay rules that more than one computation applies,
// each written once.

#include "core/catalogue/allowance_rates.h"

#include <QStringView>

namespace rules {

// The employee's retirement contribution: 9% of the basic salary, deducted
// every month under the civil and the military retirement laws.
inline constexpr double RetirementShare = 0.09;

// What of the basic salary is paid out once the contribution is deducted.
inline constexpr double NetShare = 0.91;

// The working hours of a month: an hour of work is worth the monthly basic
// salary divided by them, for the hour value of the grade details and for
// overtime alike.
inline constexpr double HoursPerMonth = 155;

// The military group's food allowance ("بدل إعاشة"), a fixed monthly sum
// added to the net pay of every officer and enlisted rank.
inline constexpr double MilitaryFoodAllowance = 500;

// Why the tables of 1432 and after pay no cost-of-living allowance: royal
// order 4097/م ب of 1432/06/25H folded it into the basic salary.
inline constexpr QStringView NoCostOfLivingSince1432 = u"لا يوجد بدل غلاء معيشة في سلم 1432هـ: ضُمّ إلى الراتب الأساسي";

// Beside an allowance a table of today does not give, which the grade keeps
// from the scales of 1426.
inline constexpr QStringView KeptFrom1426 = u"كما في سلم 1426هـ، ولم نجد ما يغيّره";

// A figure that neither today's sources nor the scales of 1426 give: shown
// as a dash, never as 0, with why in its explanation.
inline constexpr QStringView NoFigure = cat::kNoRate;
inline constexpr QStringView NoSource = u"لا يوجد مصدر لهذا البند";

} // namespace rules
