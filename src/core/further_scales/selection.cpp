/*
 * Works as pure functions on a Selection passed by value: next() checks one change against the
 * list it belongs to, and scaleModel() turns the result into display data. A change cascades
 * downward, from withCategory to withGrade, which settles the step. Rows and codes are stored side
 * by side and must be set together, because later lookups go by code while the lists are indexed
 * by row. Each list is rebuilt from the tables when needed, so no state outlives a call.
 */
#include "core/further_scales/selection.h"

#include "core/further_scales/scales_1432.h"
#include "core/numbers/numbers.h"

#include <QStringBuilder>

namespace further {
namespace {

// Returns the first match, which suits categories, since their codes are unique. It would not do
// for grades: two imam rewards both have code 1210, at rows 6 and 7, and a search would find only
// row 6.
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
    const std::vector<Entry> grades = gradesOf(selection.bodyCode, selection.categoryCode, selection.edition);
    // Reached with -1 when there is no category, or with row 0 when the category lists no grades.
    // The details fields are left alone here; withCategory has already cleared them.
    if (row < 0 || row >= int(grades.size())) {
        selection.gradeRow = -1;
        selection.gradeCode = 0;
        selection.step = 0;
        return selection;
    }
    selection.gradeRow = row;
    selection.gradeCode = grades[std::size_t(row)].code;
    // Cleared before the step count is known, so that a grade without steps does not keep the step
    // of the grade before it.
    selection.step = 0;
    if (gradeFigures(selection.bodyCode, selection.categoryCode, row, selection.edition).StepCount > 0) {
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
    // Must come before withGrade, which fills these two fields again for a first grade with steps;
    // clearing them afterwards would leave the panel empty.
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

Selection next(Selection selection, Change change, int value)
{
    switch (change) {
    case Change::Body: {
        const int row = bodyRow(value);
        // Choosing the current body again must not reset the category, grade and step below it.
        if (row < 0 || value == selection.bodyCode)
            return selection;
        // The new code has to be in place before withCategory runs, since that lists the
        // categories of selection.bodyCode.
        selection.bodyCode = value;
        selection.bodyRow = row;
        return withCategory(selection, 0);
    }
    case Change::Category: {
        // The value is looked up under the current body only: category 2 is found for body 6, but
        // gives -1 for body 7, which has one category.
        const int row = rowOf(categoriesOf(selection.bodyCode), value);
        if (row < 0 || value == selection.categoryCode)
            return selection;
        return withCategory(selection, row);
    }
    case Change::Grade: {
        const int count = int(gradesOf(selection.bodyCode, selection.categoryCode, selection.edition).size());
        if (value < 0 || value >= count || value == selection.gradeRow)
            return selection;
        return withGrade(selection, value);
    }
    case Change::Step: {
        // With no grade chosen, gradeRow is -1 and the count comes back as 0, so the range test
        // below refuses every step.
        const int count =
            gradeFigures(selection.bodyCode, selection.categoryCode, selection.gradeRow, selection.edition).StepCount;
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

MiscScaleParameters gradeFigures(int bodyCode, int categoryCode, int gradeRow, Edition edition)
{
    // Stays at its zero defaults when the row is not listed, when the lookup is null, as for the
    // rewards, or when the lookup does not know the key. Callers take a StepCount of 0 to mean a
    // grade without steps.
    MiscScaleParameters figures;
    const std::vector<Entry> grades = gradesOf(bodyCode, categoryCode, edition);
    if (gradeRow < 0 || gradeRow >= int(grades.size()))
        return figures;
    if (const ScaleLookup lookup = lookupOf(bodyCode, categoryCode, edition))
        lookup(lookupKey(bodyCode, categoryCode, grades[std::size_t(gradeRow)].code), figures);
    return figures;
}

namespace {

// What today's edition says of a body's category: the table of today its
// figures come from, with its order and date, or that they are 1426's.
void noteToday(ScaleModel &model, const TodaysTable *table)
{
    if (!table) {
        model.note = today::UncoveredNote.toString();
        model.noteWhy = today::UncoveredWhy.toString();
        return;
    }
    model.note = today::FiguresFrom % table->name % QLatin1Char('\n') % table->order;
    model.noteWhy = table->title % QStringLiteral("، ") % table->order % QLatin1Char('\n') % today::NoCostOfLiving;
    // A table without a lookup belongs to the rewards, which are a single amount, so there are no
    // kept allowances to mention.
    if (table->lookup)
        model.noteWhy += QStringLiteral("\nالنقل والانتداب وبدل التفرغ ") % today::KeptFrom1426;
}

} // namespace

ScaleModel scaleModel(const Selection &selection, double costOfLivingRate)
{
    ScaleModel model;
    model.selection = selection;
    model.categories = categoriesOf(selection.bodyCode);
    model.grades = gradesOf(selection.bodyCode, selection.categoryCode, selection.edition);
    model.grade = gradeFigures(selection.bodyCode, selection.categoryCode, selection.gradeRow, selection.edition);

    const MiscScaleParameters &grade = model.grade;
    double salary = num::read(grade.FirstSalary);
    // The increment is added after the entry is written, so step 1 shows the first salary itself.
    // With a first salary of 2195 and an increment of 100, the steps read 2195, 2295, 2395.
    for (int step = 1; step <= grade.StepCount; ++step) {
        model.steps.push_back({num::format00(step) + QLatin1Char('\t') + num::plain(salary), step});
        salary += grade.Increment;
    }

    // Null on the base edition and also for a category today's edition does not cover; both are
    // then worked out with the cost-of-living rate.
    const TodaysTable *todays = selection.edition == Edition::Today
                                    ? todaysTable(selection.bodyCode, selection.categoryCode)
                                    : nullptr;
    // Both rows are used as indexes below, and -1 turned into an unsigned index would run far past
    // the end of the list.
    if (selection.bodyRow >= 0 && selection.categoryRow >= 0) {
        model.title = bodies()[std::size_t(selection.bodyRow)].text.toString() + QStringLiteral("  ")
                      + model.categories[std::size_t(selection.categoryRow)].text;
        if (todays)
            model.title += QStringLiteral(" - ") % todays->name;
        if (selection.edition == Edition::Today)
            noteToday(model, todays);
    }
    if (todays) {
        model.costOfLiving = false;
        model.noCostOfLiving = today::NoCostOfLiving.toString();
        model.calculatorNote = QStringLiteral("ملاحظة هامة:\nلم يضف أي بدل إلى الراتب الأساسي ولم يخصم التقاعد "
                                              "على الصافي، ولا بدل غلاء: ضُمّ إلى الراتب الأساسي");
    }
    // Chooses the overload once for both the basic salary and the panel, so the two cannot follow
    // different rules. The rate passed in is not used when a table of today applies.
    const auto detailsOf = [&](const MiscScaleParameters &figures, int step) {
        return todays ? stepDetails(figures, step, *todays) : stepDetails(figures, step, costOfLivingRate);
    };

    // A reward without steps has its amount as its code.
    const QString amount = QString::number(selection.gradeCode);
    // Reward 1210 gives "1210" here and in the line below; with no grade chosen, both read "0".
    model.firstSalaryBase = grade.StepCount == 0 ? amount : grade.FirstSalary;
    model.basic = selection.step > 0 ? detailsOf(grade, selection.step).basic.text : amount;

    if (selection.detailsStep > 0) {
        // The rows differ after a grade without steps is chosen, since the panel still shows the
        // earlier grade, whose figures then have to be fetched again.
        const MiscScaleParameters shown =
            selection.detailsGradeRow == selection.gradeRow
                ? grade
                : gradeFigures(selection.bodyCode, selection.categoryCode, selection.detailsGradeRow,
                               selection.edition);
        model.details = detailsOf(shown, selection.detailsStep);
    }
    return model;
}

} // namespace further
