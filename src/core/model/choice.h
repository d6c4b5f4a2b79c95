#pragma once
// The choice of a position, worked out once for every window that offers
// it: scale group, category, grade and step under an edition of the scales.
//
// A window hands the selection and the one change the user made to next(),
// which returns the next selection, normalised: a new group starts at its
// first category, a new category at its first grade, a new grade at step 1;
// a new edition keeps what it still lists; the retirement law chosen for a
// civil employee is kept through every other change. view() then says what
// the window shows for it: the entries of each list and the rows chosen,
// the year ranges, which panels apply and why not, the laws offered, the
// edition's note. Rules go by codes, never by a list position.

#include "core/calc/end_of_service.h"
#include "core/calc/pension.h"
#include "core/model/step_model.h"

#include <QString>

#include <vector>

namespace choice {

enum class Change {
    Group,     // value: the group's code
    Category,  // value: the category's code
    Grade,     // value: the grade's code
    Step,      // value: the step's 0-based position
    Edition,   // value: the edition's place in the edition list
    Rate,      // value: the cost-of-living percent
    NetToggle, // value: 1 with the allowance in the net column, 0 without
    Law,       // value: the retirement law's code (retirement::Law)
};

model::Selection next(model::Selection selection, Change change, int value);

// A selection made whole: a group, category, grade and step its edition
// lists, the first of each where it names none or one not listed.
model::Selection normalised(model::Selection selection);

struct List {
    std::vector<cat::Entry> entries;
    int chosen = -1;
};

struct View {
    List groups;
    List categories;
    List grades;
    int stepCount = 0;
    int editionRow = 0;

    // Under the military law: its own laws list and service years.
    bool military = false;
    // Whether the position's rules pay overtime and an end-of-service
    // reward (the general group's and the teachers'), and which.
    bool overtimeApplies = true;
    QString noOvertime;
    bool endOfServiceApplies = false;
    calc::EndOfServiceRule endOfService = calc::EndOfServiceRule::None;
    // The retirement laws offered for the group, the one in effect chosen;
    // whether the user may choose among them; the list's tooltip: the law
    // in effect, or why there is no choice.
    List laws;
    bool lawChoice = false;
    QString lawTip;
    calc::YearRange pensionYears{};
    calc::YearRange settlementYears{};

    // The cost-of-living controls, and why they have nothing to do.
    bool costOfLivingApplies = true;
    QString noCostOfLiving;

    // The edition list's tooltip, and the note beside it where the
    // category keeps the base edition's figures.
    QString editionTip;
    QString note;
    QString noteWhy;
};

View view(const model::Selection &selection);

} // namespace choice
