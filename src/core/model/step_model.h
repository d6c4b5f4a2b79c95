#pragma once
// The model of the main window's selection: from the chosen edition of the
// scales, scale group, category, grade and step, the cost-of-living rate and
// the net toggle, one function works out everything that follows from
// them, once. Every panel of the main window draws from it.
//
// The figures keep their texts exactly as the windows show them. Where a
// computation goes on from a figure, it goes on from the figure as shown
// (its plain number text read back, at most 15 significant digits): the
// values below marked "as shown" are those read-backs.

#include "core/calc/steps.h"
#include "core/catalogue/allowance_rates.h"
#include "core/catalogue/general_scale_1432.h"
#include "core/catalogue/grade_parameters.h"
#include "core/numbers/working.h"

#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

namespace model {

// What the user chose.
struct Selection {
    int groupCode = 0;
    qint16 categoryCode = 0;
    qint16 gradeCode = 0;   // the grade list entry's own code
    int gradePosition = -1; // the grade's place in its list, -1 for none
    int stepIndex = -1;     // 0-based, -1 for none
    int costOfLivingPercent = 0; // 5, 10 or 15
    bool netWithCostOfLiving = false; // the net column includes the allowance
    cat::Edition edition = cat::Edition::Of1426;

    // Whether the figures come from the general scale of 1432: today's
    // edition chosen and a category it covers. Every other selection has
    // the figures of 1426, whichever edition is chosen.
    bool onScale1432() const
    {
        return edition == cat::Edition::Of1432 && cat::coveredBy1432(groupCode, categoryCode);
    }

    // The edition the figures come from.
    cat::Edition figuresEdition() const { return onScale1432() ? cat::Edition::Of1432 : cat::Edition::Of1426; }

    // The rate chosen, as a fraction of the basic salary; the further scales
    // take it whatever the edition.
    double chosenCostOfLivingRate() const { return costOfLivingPercent / 100.0; }

    // The cost-of-living allowance of the selection as a fraction of the
    // basic salary. The scale of 1432 folded the allowance into the basic
    // salary: on it there is none.
    double costOfLivingRate() const { return onScale1432() ? 0.0 : chosenCostOfLivingRate(); }
};

// The grade details of the selected step, in the order of their rows.
struct Details {
    calc::Figure step;               // the step's number, "1"
    calc::Figure basic;              // with how the step table reached it
    calc::Figure thirdRow;           // hour value, hours allowance or food allowance
    calc::Figure transport;          // a month, from the grade's row
    calc::Figure increment;          // a year, from the grade's row
    calc::Figure domesticPerDiem;    // a day, from the grade's row; empty for none
    calc::Figure retirement;         // 9% of the basic
    calc::Figure net;
    calc::Figure costOfLiving;       // the allowance in riyals
    calc::Figure netWithCostOfLiving;
};

// The step table of a grade at a cost-of-living rate, with or without the
// allowance in its net column.
struct StepTable {
    int groupCode = 0;
    qint16 categoryCode = 0;
    qint16 gradeCode = 0;
    int costOfLivingPercent = 0;
    bool netWithCostOfLiving = false;
    bool onScale1432 = false;

    // Step 1 first.
    std::vector<steps::StepRow> rows;
    // The basic salary of every step as shown.
    std::vector<double> basics;

    // Whether the table is the one of this selection.
    bool isFor(const Selection &s) const;
};

struct StepModel {
    Selection selection;
    qint16 gradeKey = 0;
    std::optional<cat::GradeParameters> parameters;

    // Never null. A new step of the same table shares it with the model
    // before, so a change of step does not lay the table out again.
    std::shared_ptr<const StepTable> table = std::make_shared<const StepTable>();
    const std::vector<steps::StepRow> &rows() const { return table->rows; }
    const std::vector<double> &basics() const { return table->basics; }

    // Nothing below is set without a selected step.
    bool hasStep() const { return selection.stepIndex >= 0 && selection.stepIndex < int(rows().size()); }
    int stepNumber() const { return selection.stepIndex + 1; }
    Details details;
    double basic = 0;               // the selected step's basic salary as shown
    double firstStepBasic = 0;      // step 1's basic salary as shown
    double transport = 0;           // as shown
    double costOfLiving = 0;        // as shown
    double netWithCostOfLiving = 0; // as shown

    // Whether the teachers' level improvement applies to the grade.
    bool teacherImprovement = false;
};

// The parameters of the selection's grade, from the scale its figures come
// from (see Selection::onScale1432); nothing when the grade has none.
std::optional<cat::GradeParameters> parametersOf(const Selection &selection);

// The grade of a selection, as the step table needs it: its key and its row
// of the parameter table (an empty grade when the key has no row).
steps::Grade gradeOf(const Selection &selection);

// The per diem panel's daily rates of the model's step, nothing where no
// rule applies. On the scale of 1432 the per diem comes from its ranks,
// abroad at the rate of the country category; the daily transport stays
// the regulations' own.
std::optional<cat::AllowanceRates> perDiemRates(const StepModel &m, cat::CountryCategory abroad);

// The name of the scale the selection's figures come from where they are
// shown or carried (title, printed page, copies): "سلم 1432هـ" on the scale
// of 1432; empty for the scales of 1426, which every text leaves unnamed.
QString scaleNamed(const Selection &selection);

// How a figure of the selection was reached, naming the scale of 1432 when
// the figure comes from it: "سلم 1432هـ: 3000 + 4 × 135 = 3540".
QString explanationOn(const Selection &selection, const QString &how);

// The model of a selection. The step table of `before` is taken over when
// it is the selection's own.
StepModel stepModel(const Selection &selection, const StepModel *before = nullptr);

} // namespace model
