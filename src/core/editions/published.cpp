/*
 * Finds a published table's row by grade code and turns it into pay figures, with allowances drawn
 * from the 1426 grade it succeeds.
 */
#include "core/editions/published.h"

#include "core/catalogue/grade_parameters.h"

namespace editions {

GradeFigures publishedFigures(const PublishedGrade &grade)
{
    GradeFigures g;
    g.stepCount = grade.steps;
    g.steps.firstBasic = grade.firstStep;
    g.steps.increment = grade.increment;
    // When the key finds no grade, the allowances and both marks stay at their defaults.
    if (const std::optional<cat::GradeParameters> former = cat::gradeParameters(grade.formerKey)) {
        g.transport = former->transport;
        g.domesticPerDiem = former->domesticPerDiem;
        g.transportAsBefore = true;
        g.perDiemAsBefore = true;
    }
    return g;
}

const PublishedGrade *publishedRow(std::span<const PublishedGrade> rows, qint16 gradeCode)
{
    for (const PublishedGrade &row : rows)
        if (row.code == gradeCode)
            return &row;
    return nullptr;
}

} // namespace editions
