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

// The increment that leads up to a step (counted from 1): the grade's own,
// except for the captain ("نقيب", key 103), who adds 430 a step up to step 7
// and 230 from step 8 on.
double incrementToStep(qint16 gradeKey, double gradeIncrement, int stepNumber);

// The number of grade keys the table holds.
int gradeParameterRowCount();

} // namespace cat
