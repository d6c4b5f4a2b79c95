#pragma once
// The further-scales window's figures: the details of a step, and the
// layout of its additions-and-deductions panel, which computes with
// calc::additions as the main window's does.

#include "core/further_scales/tables.h"
#include "core/numbers/working.h"

#include <QString>

#include <optional>

namespace further {

// The fields of the additions-and-deductions panel, indexed as the window's
// field array TextHsab.
namespace field {
inline constexpr int Basic = 0;                     // written by the window, editable
inline constexpr int FirstSalaryAddPercent = 1;     // its amount: FirstSalaryAddition
inline constexpr int BasicAddPercent = 2;           // its amount: BasicAddition
inline constexpr int FirstSalaryDeductPercent = 3;  // its amount: FirstSalaryDeduction
inline constexpr int BasicDeductPercent = 4;        // its amount: BasicDeduction
inline constexpr int LumpSumAddition = 5;
inline constexpr int LumpSumDeduction = 6;
inline constexpr int BasicAddition = 7;
inline constexpr int FirstSalaryAddition = 8;
inline constexpr int FirstSalaryDeduction = 9;
inline constexpr int BasicDeduction = 10;
inline constexpr int Result = 11;                   // basic + cost of living + additions - deductions
} // namespace field

// Net pay of a step in the details panel: transport, full-time and
// cost-of-living allowances on the basic salary, less the 9% retirement
// share; plain number text, unrounded. No rate: the table pays no
// cost-of-living allowance, and the net names none.
calc::Figure stepNet(int transport, int fullTimeAllowance, double salary, std::optional<double> costOfLivingRate);

// The details panel of a step (1 to the grade's step count), each figure
// with how it was reached: the step, its basic salary (the first salary
// and an increment for each step before it), the grade's figures from its
// table as whole numbers, and the net.
struct StepDetails {
    calc::Figure step;
    calc::Figure basic;
    calc::Figure increment;
    calc::Figure transport;
    calc::Figure domesticPerDiem;
    calc::Figure domesticPerDiemTransport;
    calc::Figure abroadPerDiem;
    calc::Figure abroadPerDiemTransport;
    calc::Figure fullTimeAllowance;
    calc::Figure net;
};
StepDetails stepDetails(const MiscScaleParameters &scale, int step, double costOfLivingRate);

// The same under a table of today, which gives the step count, first salary
// and increment: those figures, the basic salary and the net are named by
// the table; the others are the 1426 table's and say so; and the net has
// no cost-of-living allowance, which the tables of today folded into the
// basic salary.
StepDetails stepDetails(const MiscScaleParameters &scale, int step, const TodaysTable &today);

} // namespace further
