#pragma once
// A grade as a table of today publishes it: its first step, its increment
// and its number of steps, each step adding the increment to the one before.
// Where such a table gives no transport or per diem of its own, the grade
// keeps those of the base edition's grade it succeeds.

#include "core/editions/edition.h"

#include <optional>
#include <span>

namespace editions {

struct PublishedGrade {
    qint16 code;     // the grade's code in its list
    int firstStep;   // riyals a month
    int increment;   // riyals a month; 0 for a grade of one step
    int steps;
    // The base edition's grade whose transport and per diem it keeps; 0
    // for none.
    qint16 formerKey;
};

// The figures of a published grade: its steps, and the transport and per
// diem of its former grade, marked as kept.
GradeFigures publishedFigures(const PublishedGrade &grade);

// The row of a grade code, or none.
const PublishedGrade *publishedRow(std::span<const PublishedGrade> rows, qint16 gradeCode);

// The last step's basic salary of a published grade.
constexpr int lastStepOf(const PublishedGrade &g)
{
    return g.firstStep + (g.steps - 1) * g.increment;
}

// Every grade has at least one step, and one of a single step no increment.
constexpr bool wellFormed(std::span<const PublishedGrade> rows)
{
    for (const PublishedGrade &g : rows)
        if (g.steps < 1 || g.firstStep <= 0 || g.increment < 0 || (g.steps == 1 && g.increment != 0))
            return false;
    return true;
}

} // namespace editions
