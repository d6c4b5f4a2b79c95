// The base edition: the scales of 1426H as last updated 1431/01/24H, the
// program's own grade parameter table (core/catalogue/grade_parameters.h),
// covering every group and category.

#include "core/editions/scales_1426.h"

#include "core/calc/pay_rules.h"
#include "core/catalogue/grade_parameters.h"
#include "core/editions/rule_sets.h"
#include "core/further_scales/edition_scales.h"

#include <array>

namespace editions {
namespace {

// The captain ("نقيب", key 103) adds 430 a step up to step 7 and 230 from
// step 8 on.
constexpr qint16 CaptainKey = 103;
// The higher increment applies to steps 1 to 7, so the rise from step 7 to step 8 is the first one
// of 230 instead of 430.
constexpr int CaptainLateStep = 8;
constexpr double CaptainLateIncrement = 230;

// Teachers move up by the ordinary increment to step 5; step 6 and later
// sit at F + n x I plus an adjustment that depends on the level.
constexpr int TeachersAdjustedFromStep = 6;

struct LevelAdjustment {
    qint16 gradeCode;
    double adjustment;
};
// Keyed by the bare grade code, not by the key of category and grade that the parameter table
// uses, so it is to be consulted only once the category is known to be the teachers'.
constexpr auto TeacherAdjustments = std::to_array<LevelAdjustment>({
    {71, 85}, {72, 40}, {73, -5}, {74, 15}, {75, 40}, {76, 75},
});

// Looks the level up by grade code. A code without a row gives 0, which leaves its later steps on
// F + n x I, so a new level would need a row here to be adjusted.
double teacherAdjustment(qint16 gradeCode)
{
    for (const LevelAdjustment &level : TeacherAdjustments)
        if (level.gradeCode == gradeCode)
            return level.adjustment;
    return 0;
}

// The table's grade function: turns a row of the program's grade parameters into GradeFigures,
// then adds the two departures from a plain increment, the captain's and the teachers'. Whatever
// it doesn't set stays at the default of GradeFigures.
std::optional<GradeFigures> grade1426(qint16 categoryCode, qint16 gradeCode)
{
    const qint16 key = cat::gradeKey(categoryCode, gradeCode);
    const std::optional<cat::GradeParameters> p = cat::gradeParameters(key);
    // An empty result tells a grade without a row apart from a grade whose figures are zero.
    if (!p)
        return std::nullopt;
    GradeFigures g;
    g.stepCount = p->stepCount;
    g.steps.firstBasic = p->firstBasic;
    g.steps.increment = p->increment;
    // Compared by the combined key, since a grade code is only read together with its category.
    // The other grades leave both later fields at their defaults.
    if (key == CaptainKey) {
        g.steps.laterFromStep = CaptainLateStep;
        g.steps.laterIncrement = CaptainLateIncrement;
    }
    // Set for the whole category: level 71 gets 85 from step 6 on, and a level missing from the
    // adjustments gets 0.
    if (categoryCode == cat::code::Teachers) {
        g.steps.adjustedFromStep = TeachersAdjustedFromStep;
        g.steps.adjustment = teacherAdjustment(gradeCode);
    }
    // The day's transport of a mission is not set here, because these rules take it from the per
    // diem rates table (DayTransport::Catalogue).
    g.transport = p->transport;
    g.domesticPerDiem = p->domesticPerDiem;
    return g;
}

// Every category of the catalogue, with its kind of employee and rules.
using employee::Kind;
// Several categories may share one set of rules while each row states its own kind: the daily wage
// takes the general staff's rules, and 91, 92 and 93 take the physicians', so level 1 of each has
// the same hours share of 0.70.
constexpr auto Covered1426 = std::to_array<Coverage>({
    {cat::code::GeneralGroup,   cat::code::CivilServants,     Kind::CivilServant, &ruleSets::CivilServants1426},
    {cat::code::GeneralGroup,   cat::code::Staff,             Kind::Staff,        &ruleSets::GeneralStaff1426},
    {cat::code::GeneralGroup,   cat::code::Workers,           Kind::Worker,       &ruleSets::Workers1426},
    {cat::code::GeneralGroup,   cat::code::DailyWage,         Kind::DailyWage,    &ruleSets::GeneralStaff1426},
    {cat::code::EducationGroup, cat::code::Teachers,          Kind::Teacher,      &ruleSets::Teachers1426},
    {cat::code::EducationGroup, cat::code::UniversityFaculty, Kind::Faculty,      &ruleSets::Faculty1426},
    {cat::code::OldHealthGroup, 91,                           Kind::Physician,    &ruleSets::Physicians1426},
    {cat::code::OldHealthGroup, 92,                           Kind::Physician,    &ruleSets::Physicians1426},
    {cat::code::OldHealthGroup, 93,                           Kind::Physician,    &ruleSets::Physicians1426},
    {cat::code::OldHealthGroup, 94,                           Kind::Pharmacist,   &ruleSets::Pharmacists1426},
    {cat::code::OldHealthGroup, 95,                           Kind::HealthStaff,  &ruleSets::HealthStaff1426},
    {cat::code::OldHealthGroup, 96,                           Kind::HealthStaff,  &ruleSets::HealthStaff1426},
    {cat::code::OldHealthGroup, 97,                           Kind::HealthStaff,  &ruleSets::HealthStaff1426},
    {cat::code::OldHealthGroup, 98,                           Kind::HealthStaff,  &ruleSets::HealthStaff1426},
    {cat::code::MilitaryGroup,  cat::code::Officers,          Kind::Officer,      &ruleSets::Military1426},
    {cat::code::MilitaryGroup,  cat::code::Enlisted,          Kind::Enlisted,     &ruleSets::Military1426},
    {cat::code::JudiciaryGroup, cat::code::Judges,            Kind::Judge,        &ruleSets::Judiciary1426},
    {cat::code::JudiciaryGroup, cat::code::Investigation,     Kind::Prosecutor,   &ruleSets::Judiciary1426},
});

// The reasons for a missing cost-of-living allowance or level improvement stay empty because this
// table has both; the improvement's range of levels is in Teachers1426.
constexpr PayTable Scales1426{
    .name = u"سلم 1426هـ",
    .date = u"1431/01/24هـ",
    .inForce = u"1/9/1426هـ",
    .title = u"سلالم 1426هـ",
    .decree = u"الأمر الملكي رقم (أ/227) وتاريخ 16/7/1426هـ",
    .namedInFigures = false,
    .order = u"سلالم الرواتب بعد الأمر الملكي رقم (أ/227) وتاريخ 16/7/1426هـ، المعمول بها من 1/9/1426هـ، "
             u"وآخر تحديث لها في 1431/01/24هـ",
    .covers = Covered1426,
    .ownCategories = {},
    .grade = grade1426,
    .costOfLiving = true,
    .noCostOfLiving = {},
    .retirementShare = rules::RetirementShare,
    .noLevelImprovement = {},
    .levelsFollowOn = false,
};

constexpr std::array<const PayTable *, 1> Tables1426{&Scales1426};

// One table covers every category, so the uncovered list, its notes and the fallback rules are
// empty. The source reuses the table's order, which keeps the two texts the same.
constexpr Edition Edition1426{
    .name = u"سلم 1426هـ",
    .settingsKey = u"1426",
    .source = Scales1426.order,
    .about = u"وبقي في البرنامج «سلم 1426هـ»: سلالم الرواتب المعمول بها بعد المكرمة الملكية القاضية "
             u"بزيادة رواتب موظفي الدولة بنسبة 15%، الصادرة بالأمر الملكي رقم (أ/227) وتاريخ 16/7/1426هـ، "
             u"والتي بدأ العمل بها اعتباراً من 1/9/1426هـ، بآخر تحديث لها في 1431/01/24هـ، ويُختار من قائمة السلم "
             u"في النافذة الرئيسية.",
    .tables = Tables1426,
    .uncoveredNote = {},
    .uncoveredWhy = {},
    .uncovered = {},
    .fallbackRules = {},
    .furtherScales = &further::Scales1426,
};

} // namespace

// The edition is a compile-time constant, so the reference is valid for the whole run and needs no
// set-up on first call.
const Edition &scales1426()
{
    return Edition1426;
}

} // namespace editions
