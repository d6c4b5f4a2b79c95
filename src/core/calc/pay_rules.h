#pragma once
// The constants of the pay rules that more than one computation applies,
// each written once.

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

} // namespace rules
