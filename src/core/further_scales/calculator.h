#pragma once
// The further-scales window's figures: the details of a step, and the
// layout of its additions-and-deductions panel, which computes with
// calc::additions as the main window's does.

#include "core/calc/retirement.h"
#include "core/further_scales/edition_scales.h"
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
// cost-of-living allowances on the basic salary, less the retirement law's
// share of the day; plain number text, unrounded. No rate: the table pays
// no cost-of-living allowance, and the net names none. A transport or
// full-time allowance no table gives leaves the net uncomputed: "—", and
// its explanation says why.
calc::Figure stepNet(std::optional<int> transport, std::optional<int> fullTimeAllowance, double salary,
                     std::optional<double> costOfLivingRate, const retirement::Deduction &deduction);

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

// What the details of a step go by beside the grade's figures.
struct DetailsRule {
    // The table's name, written before the figures it gives and the net;
    // empty where its figures are not named.
    QStringView tableName;
    // None: the table pays no cost-of-living allowance, which the tables of
    // today folded into the basic salary.
    std::optional<double> costOfLivingRate;
    retirement::Deduction deduction;
    // Whether a figure no table gives shows the 0 the base edition always
    // showed, rather than "—" with no source.
    bool zeroForNone = false;
};

// A figure the table shown gives is "from the table", one it keeps from
// 1426 says so, one no table gives shows "—" and says there is no source.
StepDetails stepDetails(const GradeShown &grade, int step, const DetailsRule &rule);

} // namespace further
