/*
 * Picks the table that answers for a body and category, then reads its reward amounts or a grade's
 * figures. tableOf pairs the edition's table with the 1426 one; gradesOf prices titles from the
 * table shown, and gradeOf merges the records of both by their Items masks. Shown holds pointers
 * to the tables, not copies.
 */
#include "core/further_scales/edition_scales.h"

namespace further {
namespace {

const Table *find(const Scales &scales, int bodyCode, int categoryCode)
{
    // List order decides: a table of category 0 placed ahead of one for a single category would
    // hide it.
    for (const Table *table : scales.tables)
        if (table->body == bodyCode && (table->category == 0 || table->category == categoryCode))
            return table;
    return nullptr;
}

// The figures of the items from one record in another.
void take(Items items, const MiscScaleParameters &from, MiscScaleParameters &to)
{
    // These three move together, since a step's salary needs a first salary and an increment from
    // the same table.
    if (items & item::Steps) {
        to.StepCount = from.StepCount;
        to.FirstSalary = from.FirstSalary;
        to.Increment = from.Increment;
    }
    if (items & item::Transport)
        to.Transport = from.Transport;
    if (items & item::InternalPerDiem)
        to.InternalPerDiem = from.InternalPerDiem;
    if (items & item::InternalPerDiemTransport)
        to.InternalPerDiemTransport = from.InternalPerDiemTransport;
    if (items & item::ExternalPerDiem)
        to.ExternalPerDiem = from.ExternalPerDiem;
    if (items & item::ExternalPerDiemTransport)
        to.ExternalPerDiemTransport = from.ExternalPerDiemTransport;
    if (items & item::FullTimeAllowance)
        to.FullTimeAllowance = from.FullTimeAllowance;
}

} // namespace

Shown tableOf(const Scales *scales, int bodyCode, int categoryCode)
{
    const Table *base = find(Scales1426, bodyCode, categoryCode);
    const Table *own = scales ? find(*scales, bodyCode, categoryCode) : nullptr;
    if (!base && !own)
        return {};
    // The base edition is recognised by address, so passing Scales1426 itself is no fallback,
    // while null scales are.
    return {own ? own : base, base, !own && scales != &Scales1426};
}

std::vector<Entry> gradesOf(int bodyCode, int categoryCode, const Scales *scales)
{
    const std::vector<QString> titles = rewardTitlesOf(bodyCode, categoryCode);
    if (titles.empty())
        return scaleGradesOf(bodyCode, categoryCode);
    const Table *table = tableOf(scales, bodyCode, categoryCode).table;
    std::vector<Entry> entries;
    entries.reserve(titles.size());
    // Titles and amounts pair by index, stopping at the shorter list. The amount doubles as the
    // code, so two rewards of 1210 share one.
    for (std::size_t i = 0; i < titles.size() && table && i < table->rewards.size(); ++i) {
        const int amount = table->rewards[i].amount;
        entries.push_back({titles[i] + QString::number(amount), amount});
    }
    return entries;
}

GradeShown gradeOf(const Shown &shown, int bodyCode, int categoryCode, int gradeCode)
{
    GradeShown grade;
    if (!shown.table || !shown.table->lookup)
        return grade;
    const QString key = lookupKey(bodyCode, categoryCode, gradeCode);
    MiscScaleParameters own;
    shown.table->lookup(key, own);
    // A lookup leaves the record untouched for an unknown key, so all defaults means no row.
    if (own == MiscScaleParameters{})
        return grade;

    const Items gives = shown.table->gives;
    MiscScaleParameters of1426;
    Items baseGives = 0;
    if (shown.base && shown.base != shown.table && shown.base->lookup) {
        shown.base->lookup(key, of1426);
        if (of1426 != MiscScaleParameters{})
            baseGives = shown.base->gives;
    }
    // With gives 3 and baseGives 7, kept is 4 and none is 120.
    grade.kept = item::All & ~gives & baseGives;
    grade.none = item::All & ~gives & ~baseGives;
    take(gives, own, grade.figures);
    take(grade.kept, of1426, grade.figures);
    return grade;
}

} // namespace further
