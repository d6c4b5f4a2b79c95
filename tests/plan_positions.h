#pragma once
// Positions the plan's and the comparison's core tests start from: a grade
// of the scales of 1426 by its place in the catalogue's list, or a grade of
// any edition by its code, at a step from 1 and a cost-of-living rate of 15%.

#include "core/catalogue/catalogue.h"
#include "core/editions/editions.h"
#include "core/editions/tables_1432.h"
#include "core/model/step_model.h"
#include "core/numbers/hijri.h"

#include <QMetaType>

// The day the tests plan from.
inline const hijri::Date Today{1448, 7, 7};

inline model::Selection position(int group, qint16 category, int gradePosition, int step)
{
    model::Selection s;
    s.groupCode = group;
    s.categoryCode = category;
    s.gradePosition = gradePosition;
    s.gradeCode = cat::gradesOf(category)[std::size_t(gradePosition)].code;
    s.stepIndex = step - 1;
    s.costOfLivingPercent = 15;
    return s;
}

inline model::Selection civilServant(int rank, int step) { return position(1, 1, rank - 1, step); }
inline model::Selection teacher(int level, int step) { return position(5, cat::code::Teachers, level - 1, step); }

// A position under an edition, its grade found by code in the edition's
// list.
inline model::Selection on(const editions::Edition &edition, int group, qint16 category, qint16 grade, int step)
{
    model::Selection s;
    s.edition = &edition;
    s.groupCode = group;
    s.categoryCode = category;
    s.gradeCode = grade;
    const auto grades = editions::gradesOf(edition, group, category);
    for (std::size_t i = 0; i < grades.size(); ++i)
        if (grades[i].code == grade)
            s.gradePosition = int(i);
    s.stepIndex = step - 1;
    s.costOfLivingPercent = 15;
    return s;
}

// A teacher on the ranks of 1441 (today's edition): rank 11 to 14, level
// and step from 1.
inline model::Selection teacher1441(qint16 rank, int level, int step)
{
    return on(editions::inForce(), cat::code::EducationGroup, rank, qint16(rank * 100 + level), step);
}

Q_DECLARE_METATYPE(model::Selection)
