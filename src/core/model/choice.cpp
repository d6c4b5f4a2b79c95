/*
 * Turns one user change into a whole selection, and a whole selection into what a window lists and
 * explains. next() writes the changed field and clears the codes below it, then normalised()
 * settles group, category, grade and step in that order, since each list is looked up with the
 * codes settled just before it. view() repairs nothing: it takes gradePosition over as the chosen
 * row, so it needs a selection that has been through normalised().
 */
#include "core/model/choice.h"


#include <algorithm>

namespace choice {
namespace {

// Gives -1 for a code not listed, which normalised() tests for and which List::chosen uses for no
// row.
int rowOf(const std::vector<cat::Entry> &entries, int code)
{
    for (std::size_t row = 0; row < entries.size(); ++row)
        if (entries[row].code == code)
            return int(row);
    return -1;
}

std::vector<cat::Entry> groups()
{
    const std::span<const cat::Entry> all = cat::scaleGroups();
    return {all.begin(), all.end()};
}

bool isCivilLaw(retirement::Law law)
{
    return law == retirement::Law::Civil || law == retirement::Law::SocialInsurance;
}

// The military have their own law alone; a civil employee the civil law
// and the social insurance law.
std::vector<cat::Entry> lawsOf(bool military)
{
    std::vector<cat::Entry> entries;
    // An entry stays when its being civil differs from the military flag: with military false the
    // civil laws pass, with military true the others.
    for (const retirement::LawEntry &entry : retirement::Laws)
        if (isCivilLaw(entry.law) != military)
            entries.push_back({entry.name, qint16(entry.law)});
    return entries;
}

// Whether a civil employee may choose his law, and why not.
QString noLawChoice(const model::Selection &s, const editions::Rules &rules)
{
    // The edition is asked before the day, so an edition without the law gives that reason on any
    // day. Empty text means the choice is open.
    if (std::find(rules.laws.begin(), rules.laws.end(), retirement::Law::SocialInsurance) == rules.laws.end())
        return retirement::NotInEdition.toString();
    if (!retirement::inForceOn(s.day))
        return retirement::NotYetInForce.toString();
    return {};
}

} // namespace

model::Selection normalised(model::Selection s)
{
    // The edition has to be set beforehand; it is dereferenced here and in view().
    const editions::Edition &edition = *s.edition;
    if (!isCivilLaw(s.civilLaw))
        s.civilLaw = retirement::Law::Civil;

    const std::vector<cat::Entry> groupList = groups();
    if (rowOf(groupList, s.groupCode) < 0)
        s.groupCode = groupList.empty() ? 0 : groupList.front().code;

    const std::vector<cat::Entry> categories = editions::categoriesOf(edition, s.groupCode);
    if (rowOf(categories, s.categoryCode) < 0) {
        s.categoryCode = categories.empty() ? 0 : categories.front().code;
        // The old grade goes with its category, or the same code in the new category would be
        // taken for the user's choice.
        s.gradeCode = 0;
    }

    const std::vector<cat::Entry> grades = editions::gradesOf(edition, s.groupCode, s.categoryCode);
    // The position is always found afresh from the code: a grade in row 2 of one edition and row 1
    // of another stays chosen and moves to 1.
    s.gradePosition = rowOf(grades, s.gradeCode);
    if (s.gradePosition < 0 && !grades.empty()) {
        s.gradeCode = grades.front().code;
        s.gradePosition = 0;
        s.stepIndex = 0;
    }
    if (s.gradePosition < 0) {
        s.gradeCode = 0;
        s.stepIndex = -1;
        return s;
    }

    // The count is asked for only now, when all codes are final. The clamp needs at least one
    // step: with 10 steps, index 14 becomes 9 and -1 becomes 0.
    const int steps = model::gradeOf(s).stepCount;
    if (steps <= 0)
        s.stepIndex = -1;
    else
        s.stepIndex = std::clamp(s.stepIndex, 0, steps - 1);
    return s;
}

model::Selection next(model::Selection s, Change change, int value)
{
    switch (change) {
    case Change::Group:
        s.groupCode = value;
        s.categoryCode = 0;
        s.gradeCode = 0;
        s.stepIndex = 0;
        break;
    case Change::Category:
        s.categoryCode = qint16(value);
        s.gradeCode = 0;
        s.stepIndex = 0;
        break;
    case Change::Grade:
        s.gradeCode = qint16(value);
        s.stepIndex = 0;
        break;
    case Change::Step:
        // Taken unchecked, as normalised() brings it into the grade's range.
        s.stepIndex = value;
        break;
    case Change::Edition: {
        const auto known = editions::all();
        // A place outside the edition list selects the base edition.
        s.edition = value >= 0 && value < int(known.size()) ? known[std::size_t(value)] : &editions::base();
        break;
    }
    case Change::Rate:
        s.costOfLivingPercent = value;
        break;
    case Change::NetToggle:
        s.netWithCostOfLiving = value != 0;
        break;
    case Change::Law:
        // The military law comes with the group, not by choice.
        if (isCivilLaw(retirement::Law(value)))
            s.civilLaw = retirement::Law(value);
        break;
    }
    return normalised(s);
}

View view(const model::Selection &s)
{
    View v;
    v.groups.entries = groups();
    v.groups.chosen = rowOf(v.groups.entries, s.groupCode);
    v.categories.entries = editions::categoriesOf(*s.edition, s.groupCode);
    v.categories.chosen = rowOf(v.categories.entries, s.categoryCode);
    v.grades.entries = editions::gradesOf(*s.edition, s.groupCode, s.categoryCode);
    v.grades.chosen = s.gradePosition;
    v.stepCount = model::gradeOf(s).stepCount;
    v.editionRow = editions::positionOf(*s.edition);

    const editions::Position position = s.position();
    const editions::Rules &rules = *position.rules;
    const retirement::Law law = s.retirementLaw(position);
    v.military = !isCivilLaw(law);
    v.overtimeApplies = rules.overtime;
    v.noOvertime = rules.noOvertime.toString();
    v.endOfService = rules.endOfService;
    v.endOfServiceApplies = rules.endOfService != calc::EndOfServiceRule::None;
    v.laws.entries = lawsOf(v.military);
    // The row is that of the law in effect, which can differ from civilLaw: a social insurance
    // choice not yet in force stays in the selection but is not shown as chosen.
    v.laws.chosen = rowOf(v.laws.entries, qint16(law));
    const QString noChoice = noLawChoice(s, rules);
    v.lawChoice = !v.military && noChoice.isEmpty();
    v.lawTip = v.military || v.lawChoice ? retirement::entryOf(law).about.toString() : noChoice;
    v.pensionYears = calc::pensionYears(law);
    v.settlementYears = calc::settlementYears(rules.settlement == calc::SettlementRule::MilitaryBands);

    const editions::PayTable &table = *position.table;
    v.costOfLivingApplies = table.costOfLiving;
    if (!table.costOfLiving)
        v.noCostOfLiving = table.noCostOfLiving.toString();

    v.editionTip = s.edition->source.toString();
    if (s.fallsBack()) {
        v.note = s.edition->uncoveredNote.toString();
        v.noteWhy = editions::whyUncovered(*s.edition, s.groupCode, s.categoryCode, s.gradeCode);
    }
    return v;
}

} // namespace choice
