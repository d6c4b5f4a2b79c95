#pragma once
// The model of the main window's selection: from the chosen edition of the
// scales, scale group, category, grade and step, the cost-of-living rate,
// the net toggle and the retirement law on the day, one function works out
// everything that follows from them, once. Every panel of the main window draws from it.
//
// The figures keep their texts exactly as the windows show them. Where a
// computation goes on from a figure, it goes on from the figure as shown
// (its plain number text read back, at most 15 significant digits): the
// values below marked "as shown" are those read-backs.

#include "core/calc/steps.h"
#include "core/catalogue/allowance_rates.h"
#include "core/editions/editions.h"
#include "core/numbers/working.h"

#include <QDate>
#include <QString>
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
    const editions::Edition *edition = &editions::base();
    // The retirement law chosen for a civil employee: the civil law or the
    // social insurance law. It is kept while the military, or an edition that
    // offers no choice, hold another (retirementLaw).
    retirement::Law civilLaw = retirement::Law::Civil;
    // The day the retirement deduction is taken on: the program's date.
    // Without one the social insurance law, whose share goes by the day,
    // does not apply.
    QDate day;

    // The position last resolved, and for what.
    struct Resolved {
        const editions::Edition *edition = nullptr;
        int groupCode = 0;
        qint16 categoryCode = 0;
        qint16 gradeCode = 0;
        editions::Position position;
    };
    mutable Resolved resolved;

    // Who the position is: its table, the kind of employee and the rules
    // that follow from its figures. It is resolved once for the edition,
    // group, category and grade, and again only when one of them changes.
    const editions::Position &position() const;

    // The pay table the figures come from: the chosen edition's table of
    // the grade, or the base edition's where it has none.
    const editions::PayTable &table() const { return *position().table; }

    // Whether the grade keeps the base edition's figures under another
    // edition chosen.
    bool fallsBack() const { return editions::fallsBack(*edition, groupCode, categoryCode, gradeCode); }

    // Whether the cost-of-living allowance is paid beside the basic salary
    // on the selection's table.
    bool costOfLivingApplies() const { return table().costOfLiving; }

    // The rate chosen, as a fraction of the basic salary; the further scales
    // take it whatever the edition.
    double chosenCostOfLivingRate() const { return costOfLivingPercent / 100.0; }

    // The cost-of-living allowance of the selection as a fraction of the
    // basic salary; none on a table that folded it into the basic salary.
    double costOfLivingRate() const { return costOfLivingApplies() ? chosenCostOfLivingRate() : 0.0; }

    // The rate chosen as the lists and captions name it: "15%".
    QString rateText() const { return QString::number(costOfLivingPercent) + u'%'; }

    // The retirement law the employee contributes under: the law chosen
    // where his rules offer it (the social insurance law only on a day it
    // was in force), else the first his rules name (the military law for
    // the military, the civil law for a civil employee).
    retirement::Law retirementLaw() const;
    retirement::Law retirementLaw(const editions::Position &position) const;

    // The law a civil employee of the chosen edition contributes under,
    // whatever position is chosen (the further scales' employees): the law
    // chosen for one where the edition's rules offer it on the day, else
    // the civil law.
    retirement::Law civilLawInEffect() const;

    // What the retirement law deducts from the basic salary on the day.
    retirement::Deduction deduction() const;
    retirement::Deduction deduction(const editions::Position &position) const;
};

// The grade details of the selected step, in the order of their rows.
struct Details {
    calc::Figure step;               // the step's number, "1"
    calc::Figure basic;              // with how the step table reached it
    calc::Figure thirdRow;           // hour value, hours allowance or food allowance
    calc::Figure transport;          // a month, from the grade's row
    calc::Figure increment;          // a year, from the grade's row
    calc::Figure domesticPerDiem;    // a day, from the grade's row; empty for none
    calc::Figure retirement;         // the retirement law's share of the basic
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
    const editions::PayTable *payTable = nullptr;
    retirement::Deduction deduction;

    // Step 1 first.
    std::vector<steps::StepRow> rows;
    // The basic salary of every step as shown.
    std::vector<double> basics;

    // Whether the table is the one of this selection.
    bool isFor(const Selection &s, const editions::Position &position) const;
};

struct StepModel {
    Selection selection;
    // Who the position is, resolved once.
    editions::Position position;
    const editions::Rules &rules() const { return *position.rules; }
    retirement::Law law = retirement::Law::Civil;
    // The grade key of the special allowances text the grade takes.
    qint16 gradeKey = 0;
    // The grade's figures under the selection's table.
    std::optional<editions::GradeFigures> figures;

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

    // The grade details' caption of the retirement deduction, which names
    // the law's share where it goes by the day: "التقاعد -", "التأمينات 10% -".
    QString retirementHeading;
    // The caption of the details' third row: "قيمة الساعة", the old health
    // scale's "بدل ساعات", or the name of what the net adds ("بدل إعاشة").
    QString thirdRowHeading;

    // Whether the teachers' level improvement applies to the grade, and
    // why not where its table has none.
    bool teacherImprovement = false;
    QString noTeacherImprovement;

    // The teachers' sums a year of the end-of-service reward: those of the
    // grade's rank where the rules go by rank, else the one table of 1426.
    const calc::TeacherBands &teacherBands() const;

    // Whether the table gives the grade a per diem abroad by the country's
    // category.
    bool perDiemByCountry() const { return figures && figures->abroadPerDiem.has_value(); }
};

// The figures of the selection's grade under its table; nothing when the
// grade has none.
std::optional<editions::GradeFigures> figuresOf(const Selection &selection);

// The grade of a selection, as the step table needs it: its step rule and
// what its table deducts and adds (no steps when the grade has no figures).
steps::Grade gradeOf(const Selection &selection);
steps::Grade gradeOf(const Selection &selection, const editions::Position &position);

// The per diem panel's daily rates of the model's step, nothing where no
// rule applies. Where the grade keeps the per diem of 1426, or its rules
// take the day's transport from 1426's table, the rates are that table's
// (for the grade it names, as the prosecution takes the judges'); else the
// per diem is the grade's own, abroad at the rate of the country category,
// and the day's transport a thirtieth of its monthly transport. A rate no
// source gives reads rules::NoFigure.
std::optional<cat::AllowanceRates> perDiemRates(const StepModel &m, editions::CountryCategory abroad);

// The name of the table the selection's figures come from where they are
// shown or carried (title, printed page, copies): "سلم 1432هـ"; empty for a
// table whose figures are left unnamed.
QString scaleNamed(const Selection &selection);

// How a figure of the selection was reached, naming its table where the
// figures are named: "سلم 1432هـ: 3000 + 4 × 135 = 3540".
QString explanationOn(const Selection &selection, const QString &how);

// The step table's net column heading: "الصافي" and, where the net
// includes the cost-of-living allowance, " +15%" after it.
QString netColumnHeading(const Selection &selection);

// The model of a selection. The step table of `before` is taken over when
// it is the selection's own.
StepModel stepModel(const Selection &selection, const StepModel *before = nullptr);

} // namespace model
