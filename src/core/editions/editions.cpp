/*
 * Keeps one process-wide list of editions and answers what an edition gives for a group, category
 * and grade. Lookups walk the edition's tables in order and end at the first table of the base
 * edition, which is the list's first entry. resolvePosition() joins these steps: tableOf() picks
 * the table, then a coverage row gives the kind of employee and the rules. Editions and tables are
 * compared by address, so the same objects must be passed around, not copies.
 */
#include "core/editions/editions.h"

#include "core/editions/scales_1426.h"
#include "core/editions/scales_in_force.h"

#include <algorithm>

namespace editions {
namespace {

// The categories of countries abroad, from the lowest rate up. The highest
// has no letter in the per diem tables: it is named by its place.
constexpr auto CountryCategories = std::to_array<CountryCategoryEntry>({
    {CountryCategory::C, u"ج"},
    {CountryCategory::B, u"ب"},
    {CountryCategory::A, u"أ"},
    {CountryCategory::Highest, u"الأعلى"},
});

// The program's own editions come first, the base edition at their head.
std::vector<const Edition *> &known()
{
    // Built on the first call, so both editions stand in the list before install() can append.
    // base() relies on scales1426() being at the front.
    static std::vector<const Edition *> list{&scales1426(), &scalesInForce()};
    return list;
}

const Coverage *coverageOf(std::span<const Coverage> covers, int groupCode, qint16 categoryCode)
{
    const auto found = std::find_if(covers.begin(), covers.end(), [&](const Coverage &c) {
        return c.groupCode == groupCode && c.categoryCode == categoryCode;
    });
    // Points into the array behind the span, not at a copy, so it stays valid as long as that
    // array does.
    return found == covers.end() ? nullptr : &*found;
}

bool covers(const PayTable &table, int groupCode, qint16 categoryCode)
{
    return coverageOf(table.covers, groupCode, categoryCode) != nullptr;
}

// The category of an edition's own with this code, if any.
const OwnCategory *ownCategory(const Edition &edition, int groupCode, qint16 categoryCode)
{
    for (const PayTable *table : edition.tables)
        for (const OwnCategory &own : table->ownCategories)
            if (own.groupCode == groupCode && own.category.code == categoryCode)
                return &own;
    return nullptr;
}

} // namespace

std::span<const CountryCategoryEntry> countryCategories()
{
    return CountryCategories;
}

std::span<const Edition *const> all()
{
    // The span views the vector itself: a later install() may reallocate it, so take the span
    // afresh instead of storing it.
    return known();
}

void install(const Edition &edition)
{
    // Compared by address, so installing the same object twice leaves one entry.
    if (std::find(known().begin(), known().end(), &edition) == known().end())
        known().push_back(&edition);
}

const Edition &base()
{
    return *known().front();
}

const Edition &inForce()
{
    return scalesInForce();
}

const Edition &bySettingsKey(QStringView key)
{
    for (const Edition *edition : known())
        if (edition->settingsKey == key)
            return *edition;
    return base();
}

int positionOf(const Edition &edition)
{
    const auto found = std::find(known().begin(), known().end(), &edition);
    // An edition that is not in the list gets 0, the same position as the base edition.
    return found == known().end() ? 0 : int(found - known().begin());
}

const PayTable &tableOf(const Edition &edition, int groupCode, qint16 categoryCode, qint16 gradeCode)
{
    // Table order decides when several cover a category. With officers1432() in the edition,
    // officer grade 108 has a row there, while 109 has none and the search moves on. A table
    // without a grade function matches only grade code 0.
    for (const PayTable *table : edition.tables)
        if (covers(*table, groupCode, categoryCode)
            && (gradeCode == 0 || gradeFigures(*table, categoryCode, gradeCode).has_value()))
            return *table;
    return *base().tables.front();
}

bool fallsBack(const Edition &edition, int groupCode, qint16 categoryCode, qint16 gradeCode)
{
    // The base edition using its own first table does not count as falling back.
    return &edition != &base() && &tableOf(edition, groupCode, categoryCode, gradeCode) == base().tables.front();
}

QString whyUncovered(const Edition &edition, int groupCode, qint16 categoryCode, qint16 gradeCode)
{
    // The first match wins and 0 in an entry stands for any category or grade, so narrow entries
    // must precede broad ones.
    for (const Uncovered &u : edition.uncovered)
        if (u.groupCode == groupCode && (u.categoryCode == 0 || u.categoryCode == categoryCode)
            && (u.gradeCode == 0 || u.gradeCode == gradeCode))
            return u.why.toString();
    return edition.uncoveredWhy.toString();
}

qint16 catalogueCategory(const Edition &edition, int groupCode, qint16 categoryCode)
{
    const OwnCategory *own = ownCategory(edition, groupCode, categoryCode);
    // An own category that replaces nothing keeps its own code.
    return own && own->replaces != 0 ? own->replaces : categoryCode;
}

std::vector<cat::Entry> categoriesOf(const Edition &edition, int groupCode)
{
    std::vector<cat::Entry> entries;
    const auto ownInPlaceOf = [&](qint16 replaced) {
        for (const PayTable *table : edition.tables)
            for (const OwnCategory &own : table->ownCategories)
                if (own.groupCode == groupCode && own.replaces == replaced)
                    entries.push_back(own.category);
    };
    for (const cat::Entry &category : cat::categoriesOf(groupCode)) {
        const std::size_t before = entries.size();
        ownInPlaceOf(category.code);
        // An unchanged size means no own category took this place, so the catalogue's entry stays;
        // several may replace a single one.
        if (entries.size() == before)
            entries.push_back(category);
    }
    // Own categories that replace nothing go at the end.
    ownInPlaceOf(0);
    return entries;
}

std::vector<cat::Entry> gradesOf(const Edition &edition, int groupCode, qint16 categoryCode)
{
    if (const OwnCategory *own = ownCategory(edition, groupCode, categoryCode))
        return {own->grades.begin(), own->grades.end()};
    const std::span<const cat::Entry> grades = cat::gradesOf(categoryCode);
    return {grades.begin(), grades.end()};
}

std::optional<GradeFigures> gradeFigures(const PayTable &table, qint16 categoryCode, qint16 gradeCode)
{
    return table.grade ? table.grade(categoryCode, gradeCode) : std::nullopt;
}

Position resolvePosition(const Edition &edition, int groupCode, qint16 categoryCode, qint16 gradeCode)
{
    const PayTable &table = tableOf(edition, groupCode, categoryCode, gradeCode);
    if (const Coverage *own = coverageOf(table.covers, groupCode, categoryCode))
        return {&table, own->kind, own->rules};
    // From here the replaced category's code is used in the lookups, since an edition's own code
    // may be unknown to the base table.
    const qint16 catalogue = catalogueCategory(edition, groupCode, categoryCode);
    if (const Coverage *kept = coverageOf(edition.fallbackRules, groupCode, catalogue))
        return {&table, kept->kind, kept->rules};
    const PayTable &baseTable = *base().tables.front();
    if (const Coverage *before = coverageOf(baseTable.covers, groupCode, catalogue))
        return {&table, before->kind, before->rules};
    // Last resort when no row matches: the base table's first row, so its coverage must not be
    // empty.
    const Coverage &first = baseTable.covers.front();
    return {&table, first.kind, first.rules};
}

} // namespace editions
