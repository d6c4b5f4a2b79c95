#pragma once
// The grade parameter table: for every grade key the step count, the basic
// salary of the first step, the yearly increment, the monthly transport
// allowance and the daily domestic per diem.

#include <QtGlobal>

#include <optional>

namespace cat {

struct GradeParameters {
    int stepCount = 0;
    double firstBasic = 0; // riyals a month
    double increment = 0;  // riyals a month, added for each step above the first
    double transport = 0;  // riyals a month
    // Riyals a day; none for the health levels without one, whose details
    // then show nothing rather than 0.
    std::optional<double> domesticPerDiem;
};

// The row of a grade key, or nothing for a key without a row.
std::optional<GradeParameters> gradeParameters(qint16 gradeKey);

} // namespace cat
