#pragma once
// The choice of the further-scales window, worked out once: body, category,
// grade and step.
//
// The window hands the selection and the one change the user made to
// next(), which returns the next selection, normalised: a new body starts
// at its first category, a new category at its first grade, a new grade at
// step 1 when it has steps. scaleModel() then works out everything the
// window shows for it: the lists, the title, the grade's figures, the
// first-salary base and basic salary of the calculator, and the details
// panel. Rules go by codes; only a grade is chosen by its position, since
// two rewards may pay the same amount, which is their code, and each table
// codes its rewards by amounts of its own.
//
// The selection carries the further scales of the edition shown, which the
// window takes from the main window as it opens; a change of body,
// category, grade or step keeps them.

#include "core/further_scales/calculator.h"
#include "core/further_scales/edition_scales.h"
#include "core/further_scales/tables.h"

#include <QDate>

#include <optional>
#include <vector>

namespace further {

struct Selection {
    // The edition's further scales (editions::Edition::furtherScales); null
    // for an edition that holds none, whose bodies keep the base edition's.
    const Scales *scales = &Scales1426;
    int bodyCode = 0;
    int bodyRow = -1;
    int categoryCode = 0;
    int categoryRow = -1;
    int gradeCode = 0;
    int gradeRow = -1;
    int step = 0; // 1 to the grade's step count; 0 for a grade without steps

    // The step whose figures the details panel shows, by its grade's
    // position in the category: a new category empties the panel (step 0),
    // a new step fills it, and a grade without steps leaves it as it was.
    int detailsGradeRow = -1;
    int detailsStep = 0;

    friend bool operator==(const Selection &, const Selection &) = default;
};

enum class Change {
    Body,     // value: the body's code
    Category, // value: the category's code
    Grade,    // value: the grade's position in its category
    Step,     // value: the step, from 1
};

// The position of a body in the body list; -1 for an unknown code.
int bodyRow(int bodyCode);

// What a list already holds chosen, and a value the lists do not hold,
// change nothing, as a list runs nothing for the row it is on.
Selection next(Selection selection, Change change, int value);

// The figures of a body's category's grade at that position under an
// edition's further scales, and where each comes from; all zero for the
// rewards and for a grade not listed.
GradeShown gradeFigures(int bodyCode, int categoryCode, int gradeRow, const Scales *scales = &Scales1426);

// What the main window hands the window beside its edition; none of it
// changes while the window is open.
struct Conditions {
    // The main window's cost-of-living rate chosen, as a fraction, paid
    // wherever the table shown pays the allowance.
    double costOfLivingRate = 0;
    // The retirement law the employee contributes under and the day its
    // share is taken on (core/calc/retirement.h).
    retirement::Law law = retirement::Law::Civil;
    QDate day = {};
};

struct ScaleModel {
    Selection selection;

    std::vector<Entry> categories;
    std::vector<Entry> grades;
    // "01<TAB>2195": each step and its basic salary, coded by the step.
    std::vector<Entry> steps;

    // The body and the category, as the window's title; under a table whose
    // figures are named, followed by the table's name.
    QString title;
    // The grade's figures: the table's, the base edition's where it keeps
    // them (kept), 0 where no table gives them (none).
    MiscScaleParameters grade;
    Items kept = 0;
    Items none = 0;

    // Whether the cost-of-living allowance is paid beside the basic salary,
    // and why not where it is not (the tables of today folded it into the
    // basic salary).
    bool costOfLiving = true;
    QString noCostOfLiving;
    // The calculator's note on what its net adds and leaves out.
    QString calculatorNote = QStringLiteral("ملاحظة هامة:\r\nتم فقط إضافة بدل الغلاء مع الراتب الأساسي ولم يضاف "
                                            "أي بدلات أخري ولم يخصم التقاعد على الصافي");

    // The note beside the lists, and its tooltip: the table of the edition
    // the figures come from, or that they are 1426's where the edition holds
    // no table for the body. Empty on the base edition.
    QString note;
    QString noteWhy;

    // The calculator's first-salary base and basic salary: step 1's and the
    // chosen step's basic salary, or a reward's amount for both.
    QString firstSalaryBase;
    QString basic;

    // The details panel; none where it shows zeros.
    std::optional<StepDetails> details;
};

ScaleModel scaleModel(const Selection &selection, const Conditions &conditions);

} // namespace further
