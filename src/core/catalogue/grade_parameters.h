#pragma once
// The grade parameter table: for every grade key the step count, the basic
// salary of the first step, the yearly increment, the monthly transport
// allowance and the daily domestic per diem, as the texts the hidden
// parameter fields of the main window hold.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace cat {

struct GradeParameters {
    QString stepCount;       // "15"
    QString firstBasic;      // "3670"
    QString increment;       // "230"
    QString transport;       // "400"
    QString domesticPerDiem; // "150"; empty text for the health levels without one
};

// The row of a grade key, or nothing for a key without a row. For key 103
// ("نقيب") the increment is "430" up to step 7 and "230" from step 8 on;
// selectedStepIndex is the 0-based selected step, -1 when none is selected.
std::optional<GradeParameters> gradeParameters(qint16 gradeKey, int selectedStepIndex = -1);

// The number of grade keys the table holds.
int gradeParameterRowCount();

} // namespace cat
