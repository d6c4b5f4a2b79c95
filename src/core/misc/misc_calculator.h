#pragma once
// Additions and deductions on the basic salary of a further-scales grade
// ("حسابات على الراتب الأساسي للدرجة المحددة"). The panel adds to the basic
// salary its cost-of-living allowance, percentages of the grade's first
// salary and of the basic salary, and a lump sum, and deducts the same
// kinds. Every figure is rounded to 2 decimals, halves to the even hundredth,
// and kept as plain number text.
//
// The panel recomputes on every change of any of its fields, in a fixed
// order, and the figures it writes are themselves changes: the result is
// worked out before the percentage amounts are renewed, and each amount
// that changes starts the recomputation again, nested inside the running
// one. Since the amounts depend only on what the user entered, the nesting
// ends after a few levels with a result that agrees with the final amounts.
// recompute() runs that whole cascade on the texts and returns where it
// settles.

#include "core/numbers/working.h"

#include <QString>

#include <array>

namespace misc {

// The panel's fields, indexed as the window's field array TextHsab:
//   0  basic salary (written by the window, editable)
//   1  addition, percent of the first salary      8  its amount
//   2  addition, percent of the basic salary      7  its amount
//   5  addition, lump sum
//   3  deduction, percent of the first salary     9  its amount
//   4  deduction, percent of the basic salary    10  its amount
//   6  deduction, lump sum
//  11  result: basic + cost of living + additions - deductions
// and the cost-of-living amount, shown in a label of its own.
struct CalculatorFields {
    std::array<QString, 12> hsab;
    QString costOfLiving;

    // How the computed figures were reached (calc/working.h): the amounts
    // 7 to 10, the result 11 and the cost-of-living amount. The inputs have
    // none.
    std::array<QString, 12> how;
    QString costOfLivingHow;
};

namespace field {
inline constexpr int Basic = 0;
inline constexpr int FirstSalaryAddPercent = 1;
inline constexpr int BasicAddPercent = 2;
inline constexpr int FirstSalaryDeductPercent = 3;
inline constexpr int BasicDeductPercent = 4;
inline constexpr int LumpSumAddition = 5;
inline constexpr int LumpSumDeduction = 6;
inline constexpr int BasicAddition = 7;
inline constexpr int FirstSalaryAddition = 8;
inline constexpr int FirstSalaryDeduction = 9;
inline constexpr int BasicDeduction = 10;
inline constexpr int Result = 11;
} // namespace field

// The recomputation that a change of a field starts, with every nested run
// it sets off, applied to the fields as they stand. firstSalary is the
// grade's first salary as text (the reward amount for a grade without
// steps); costOfLivingRate is a fraction (0.05, 0.10 or 0.15). Returns the
// fields as they settle; fields 0 to 6 come back as they went in.
CalculatorFields recompute(CalculatorFields fields, const QString &firstSalary, double costOfLivingRate);

// Net pay of a step in the details panel: transport, full-time and
// cost-of-living allowances on the basic salary, less the 9% retirement
// share; plain number text, unrounded.
calc::Figure stepNet(int transport, int fullTimeAllowance, double salary, double costOfLivingRate);

// How deep the recomputation may nest. The cascade settles after a few
// levels; this bound only keeps a fault from recursing without end.
inline constexpr int MaxNesting = 32;

} // namespace misc
