/*
 * Turns a choice in the window into a new Selection, and a Selection into everything the window
 * shows for it. A change runs downwards: next() checks the value, then a new body resets the
 * category, a new category resets the grade, and a new grade resets the step. scaleModel() changes
 * no selection; it looks up the lists and the chosen grade's figures again on each call and
 * derives the step list, notes, title and details from them. The selection holds rows beside
 * codes, so both have to be set together. The details panel has its own grade row and step, which
 * can lag behind the chosen grade.
 */
#include "core/further_scales/selection.h"

#include "core/numbers/numbers.h"

#include <QStringBuilder>

namespace further {
namespace {

// Gives the first row with the code, or -1. It serves for categories; grades are picked by row
// instead, because a reward's code is its amount and two rewards can pay alike, such as the two of
// 10430 in KhuwayaRewards1432.
int rowOf(const std::vector<Entry> &entries, int code)
{
    for (std::size_t row = 0; row < entries.size(); ++row)
        if (entries[row].code == code)
            return int(row);
    return -1;
}

// A grade starts at step 1, which fills the details panel; a reward
// without steps leaves the panel as the grade before it left it.
Selection withGrade(Selection selection, int row)
{
    const std::vector<Entry> grades = gradesOf(selection.bodyCode, selection.categoryCode, selection.scales);
    // Row -1 is also how withCategory asks for no grade. The details fields are left alone here,
    // so a caller that needs them empty must clear them first.
    if (row < 0 || row >= int(grades.size())) {
        selection.gradeRow = -1;
        selection.gradeCode = 0;
        selection.step = 0;
        return selection;
    }
    selection.gradeRow = row;
    selection.gradeCode = grades[std::size_t(row)].code;
    selection.step = 0;
    if (gradeFigures(selection.bodyCode, selection.categoryCode, row, selection.scales).figures.StepCount > 0) {
        selection.step = 1;
        selection.detailsGradeRow = row;
        selection.detailsStep = 1;
    }
    return selection;
}

// A category starts with the details panel empty, at its first grade.
Selection withCategory(Selection selection, int row)
{
    const std::vector<Entry> categories = categoriesOf(selection.bodyCode);
    // Cleared before withGrade runs, since that sets these fields only for a grade with steps.
    // Otherwise a category of rewards would keep a row that belongs to another category's grade
    // list.
    selection.detailsGradeRow = -1;
    selection.detailsStep = 0;
    if (row < 0 || row >= int(categories.size())) {
        selection.categoryRow = -1;
        selection.categoryCode = 0;
        return withGrade(selection, -1);
    }
    selection.categoryRow = row;
    selection.categoryCode = categories[std::size_t(row)].code;
    return withGrade(selection, 0);
}

} // namespace

int bodyRow(int bodyCode)
{
    const std::span<const Body> all = bodies();
    for (std::size_t row = 0; row < all.size(); ++row)
        if (all[row].code == bodyCode)
            return int(row);
    return -1;
}

// The meaning of value depends on the change: a code for a body or category, a row counted from 0
// for a grade, a step counted from 1 for a step. A value that is unknown, out of range or already
// chosen returns the selection as it came, so choosing the same body again keeps its category,
// grade and step.
Selection next(Selection selection, Change change, int value)
{
    switch (change) {
    case Change::Body: {
        const int row = bodyRow(value);
        if (row < 0 || value == selection.bodyCode)
            return selection;
        selection.bodyCode = value;
        selection.bodyRow = row;
        return withCategory(selection, 0);
    }
    case Change::Category: {
        const int row = rowOf(categoriesOf(selection.bodyCode), value);
        if (row < 0 || value == selection.categoryCode)
            return selection;
        return withCategory(selection, row);
    }
    case Change::Grade: {
        const int count = int(gradesOf(selection.bodyCode, selection.categoryCode, selection.scales).size());
        if (value < 0 || value >= count || value == selection.gradeRow)
            return selection;
        return withGrade(selection, value);
    }
    case Change::Step: {
        const int count =
            gradeFigures(selection.bodyCode, selection.categoryCode, selection.gradeRow, selection.scales)
                .figures.StepCount;
        // A grade with a step count of 0 accepts no step at all, so a reward stays at step 0.
        if (value < 1 || value > count || value == selection.step)
            return selection;
        selection.step = value;
        selection.detailsGradeRow = selection.gradeRow;
        selection.detailsStep = value;
        return selection;
    }
    }
    return selection;
}

GradeShown gradeFigures(int bodyCode, int categoryCode, int gradeRow, const Scales *scales)
{
    const std::vector<Entry> grades = gradesOf(bodyCode, categoryCode, scales);
    // Row -1, the mark for no grade, ends here too and yields a default GradeShown.
    if (gradeRow < 0 || gradeRow >= int(grades.size()))
        return {};
    return gradeOf(tableOf(scales, bodyCode, categoryCode), bodyCode, categoryCode,
                   grades[std::size_t(gradeRow)].code);
}

namespace {

// "النقل والانتداب الداخلي وبدل التفرغ": the figures of these items by
// name, a per diem and its transport named for both missions where both
// are meant.
QString itemNames(Items items)
{
    const auto missions = [items](Items internal, Items external, const QString &name) {
        const bool in = items & internal, out = items & external;
        if (in && out)
            return name;
        if (in)
            return name + QStringLiteral(" الداخلي");
        return out ? name + QStringLiteral(" الخارجي") : QString();
    };
    QStringList names{
        items & item::Transport ? QStringLiteral("النقل") : QString(),
        missions(item::InternalPerDiem, item::ExternalPerDiem, QStringLiteral("الانتداب")),
        missions(item::InternalPerDiemTransport, item::ExternalPerDiemTransport, QStringLiteral("النقل في الانتداب")),
        items & item::FullTimeAllowance ? QStringLiteral("بدل التفرغ") : QString(),
    };
    // An item that is not asked for leaves an empty string, which must go before the join or the
    // conjunction would stand with nothing beside it.
    names.removeAll(QString());
    return names.join(QStringLiteral(" و"));
}

// What an edition other than the base says of a body's category: the table
// of its own the figures come from, with its order and date, the figures it
// keeps from 1426 and those no table gives; or that they are 1426's.
void noteOf(ScaleModel &model, const Scales *scales, const Shown &shown)
{
    if (shown.fallsBack) {
        // An edition's own wording is used only if it has a note; note and tooltip are then taken
        // from the same source, so they never mix.
        const bool own = scales && !scales->uncoveredNote.isEmpty();
        model.note = (own ? scales->uncoveredNote : notes::UncoveredNote).toString();
        model.noteWhy = (own ? scales->uncoveredWhy : notes::NotHeldWhy).toString();
        return;
    }
    const Table &table = *shown.table;
    if (!table.namedInFigures)
        return;
    model.note = notes::FiguresFrom % table.name % QLatin1Char('\n') % table.order;
    model.noteWhy = table.title % QStringLiteral("، ") % table.order;
    if (!table.costOfLiving)
        model.noteWhy += QLatin1Char('\n') % table.noCostOfLiving;
    // Reward tables have no lookup, so there is no split into given, kept and missing items to
    // report.
    if (!table.lookup)
        return;
    // A base that is the table itself adds nothing. For example, a table giving only Steps over a
    // base giving Steps, Transport and FullTimeAllowance keeps Transport and FullTimeAllowance,
    // and the per diems with their transport fall into none.
    const Items baseGives = shown.base && shown.base != &table ? shown.base->gives : 0;
    const Items kept = item::All & ~table.gives & baseGives;
    const Items none = item::All & ~item::Steps & ~table.gives & ~baseGives;
    if (kept & ~item::Steps)
        model.noteWhy += QLatin1Char('\n') % itemNames(kept) % u' ' % notes::KeptFrom1426;
    if (none)
        model.noteWhy += QLatin1Char('\n') % itemNames(none) % QStringLiteral(": ") % notes::NoSource
                         % QStringLiteral("، فيظهر «") % notes::None % QStringLiteral("»");
}

} // namespace

ScaleModel scaleModel(const Selection &selection, const Conditions &conditions)
{
    ScaleModel model;
    model.selection = selection;
    model.categories = categoriesOf(selection.bodyCode);
    model.grades = gradesOf(selection.bodyCode, selection.categoryCode, selection.scales);
    const Shown shown = tableOf(selection.scales, selection.bodyCode, selection.categoryCode);
    const GradeShown chosen =
        gradeFigures(selection.bodyCode, selection.categoryCode, selection.gradeRow, selection.scales);
    model.grade = chosen.figures;
    model.kept = chosen.kept;
    model.none = chosen.none;

    const MiscScaleParameters &grade = model.grade;
    double salary = num::read(grade.FirstSalary);
    // The salary is raised after each row is written, so step 1 shows the first salary itself.
    // With 14950 and an increment of 690 the four steps are 14950, 15640, 16330 and 17020.
    for (int step = 1; step <= grade.StepCount; ++step) {
        model.steps.push_back({num::format00(step) + QLatin1Char('\t') + num::plain(salary), step});
        salary += grade.Increment;
    }

    const Table *table = shown.table;
    // A table reached by falling back is not named, so the title does not present its figures as
    // the edition's own.
    const bool named = table && table->namedInFigures && !shown.fallsBack;
    // The rows index the lists directly, so they must be ones that next() has checked against
    // those lists.
    if (selection.bodyRow >= 0 && selection.categoryRow >= 0) {
        model.title = bodies()[std::size_t(selection.bodyRow)].text.toString() + QStringLiteral("  ")
                      + model.categories[std::size_t(selection.categoryRow)].text;
        if (named)
            model.title += QStringLiteral(" - ") % table->name;
        // The base edition is recognised by its address and gets no note. Null scales pass this
        // test, which is why noteOf checks the pointer.
        if (selection.scales != &Scales1426 && table)
            noteOf(model, selection.scales, shown);
    }
    // False only when a table exists, so the table can be read without a further check in the
    // block below.
    const bool costOfLiving = !table || table->costOfLiving;
    if (!costOfLiving) {
        model.costOfLiving = false;
        model.noCostOfLiving = table->noCostOfLiving.toString();
        model.calculatorNote = QStringLiteral("ملاحظة هامة:\nلم يضف أي بدل إلى الراتب الأساسي ولم يخصم التقاعد "
                                              "على الصافي، ولا بدل غلاء: ضُمّ إلى الراتب الأساسي");
    }
    DetailsRule rule;
    rule.tableName = named ? table->name : QStringView();
    // The rate is left at its default where the table has folded the allowance into the basic
    // salary; setting it would count the allowance twice.
    if (costOfLiving)
        rule.costOfLivingRate = conditions.costOfLivingRate;
    rule.deduction = retirement::deductionOn(conditions.law, conditions.day,
                                             table ? table->retirementShare : rules::RetirementShare);
    rule.zeroForNone = selection.scales && selection.scales->zeroForNone;

    // A reward without steps has its amount as its code.
    const QString amount = QString::number(selection.gradeCode);
    model.firstSalaryBase = grade.StepCount == 0 ? amount : grade.FirstSalary;
    // Step 0 means either a reward, whose code 10430 is shown as "10430", or no grade, whose code
    // 0 is shown as "0".
    model.basic = selection.step > 0 ? stepDetails(chosen, selection.step, rule).basic.text : amount;

    if (selection.detailsStep > 0) {
        // The rows differ when a reward is chosen after a grade with steps in the same category;
        // the panel then still shows that earlier grade, so its figures are looked up separately.
        const GradeShown shownGrade = selection.detailsGradeRow == selection.gradeRow
                                          ? chosen
                                          : gradeFigures(selection.bodyCode, selection.categoryCode,
                                                         selection.detailsGradeRow, selection.scales);
        model.details = stepDetails(shownGrade, selection.detailsStep, rule);
    }
    return model;
}

} // namespace further
