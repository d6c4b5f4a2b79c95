#pragma once
// A small edition made for the tests, to show that a new edition needs no
// change in the windows: two groups, "عام" with a category and grades of its
// own in place of "موظف رسمي", and the officers with a table whose
// increment changes at a step; no cost-of-living allowance, a retirement
// share of its own and no food allowance. It holds no further scales of its
// own. A second edition of the same tables holds a health jobs table of its
// own for the further-scales window.

#include "core/editions/editions.h"
#include "core/further_scales/edition_scales.h"

#include <array>

namespace fixture {

inline constexpr qint16 OwnCategory = 901;
inline constexpr qint16 LowerGrade = 1;
inline constexpr qint16 UpperGrade = 2;

inline constexpr auto OwnGrades = std::to_array<cat::Entry>({
    {u"درجة تجريبية أ", LowerGrade},
    {u"درجة تجريبية ب", UpperGrade},
});

inline constexpr auto OwnCategories = std::to_array<editions::OwnCategory>({
    {cat::code::GeneralGroup, cat::code::CivilServants, {u"فئة تجريبية", OwnCategory}, OwnGrades},
});

// Civil servants under the civil law, three salaries at the end of their
// service and the settlement of 10%; officers under the military law, with
// its bands and nothing added to their net.
inline constexpr editions::Rules GeneralRules = [] {
    editions::Rules r;
    r.laws = editions::CivilLaw;
    r.endOfService = calc::EndOfServiceRule::CivilThreeSalaries;
    r.settlement = calc::SettlementRule::CivilShare;
    return r;
}();
inline constexpr editions::Rules OfficersRules = [] {
    editions::Rules r;
    r.laws = editions::MilitaryLaw;
    r.settlement = calc::SettlementRule::MilitaryBands;
    r.overtime = false;
    r.gradeHeading = u"الرتبة";
    return r;
}();

inline constexpr auto GeneralCovered = std::to_array<editions::Coverage>({
    {cat::code::GeneralGroup, OwnCategory, employee::Kind::CivilServant, &GeneralRules},
});

inline constexpr auto OfficersCovered = std::to_array<editions::Coverage>({
    {cat::code::MilitaryGroup, cat::code::Officers, employee::Kind::Officer, &OfficersRules},
});

// Lower grade: 4 steps from 5000 by 200. Upper grade: 3 steps listed.
inline std::optional<editions::GradeFigures> generalGrade(qint16 categoryCode, qint16 gradeCode)
{
    if (categoryCode != OwnCategory)
        return std::nullopt;
    editions::GradeFigures g;
    if (gradeCode == LowerGrade) {
        g.stepCount = 4;
        g.steps.firstBasic = 5000;
        g.steps.increment = 200;
    } else if (gradeCode == UpperGrade) {
        g.steps.listed = {8000, 8300, 8700};
        g.stepCount = 3;
    } else {
        return std::nullopt;
    }
    g.transport = 300;
    g.domesticPerDiem = 250;
    return g;
}

// Every officer's rank: 6 steps from 7000, 400 a step up to step 3 and 100
// from step 4 on.
inline std::optional<editions::GradeFigures> officersGrade(qint16, qint16)
{
    editions::GradeFigures g;
    g.stepCount = 6;
    g.steps.firstBasic = 7000;
    g.steps.increment = 400;
    g.steps.laterFromStep = 4;
    g.steps.laterIncrement = 100;
    g.transport = 800;
    return g;
}

inline constexpr editions::PayTable GeneralTable{
    .name = u"جدول تجريبي عام",
    .date = u"1447/01/01هـ",
    .inForce = u"1447/01/01هـ",
    .title = u"جدول تجريبي عام",
    .decree = u"قرار تجريبي",
    .namedInFigures = true,
    .order = u"جدول تجريبي للاختبار",
    .covers = GeneralCovered,
    .ownCategories = OwnCategories,
    .grade = generalGrade,
    .costOfLiving = false,
    .noCostOfLiving = u"لا غلاء في الجدول التجريبي",
    .retirementShare = 0.1,
    .noLevelImprovement = {},
    .levelsFollowOn = false,
};

inline constexpr editions::PayTable OfficersTable{
    .name = u"جدول تجريبي للضباط",
    .date = u"1447/02/01هـ",
    .inForce = u"1447/02/01هـ",
    .title = u"جدول تجريبي للضباط",
    .decree = u"قرار تجريبي",
    .namedInFigures = true,
    .order = u"جدول تجريبي للضباط للاختبار",
    .covers = OfficersCovered,
    .ownCategories = {},
    .grade = officersGrade,
    .costOfLiving = false,
    .noCostOfLiving = u"لا غلاء في الجدول التجريبي",
    .retirementShare = 0.1,
    .noLevelImprovement = {},
    .levelsFollowOn = false,
};

inline constexpr std::array<const editions::PayTable *, 2> Tables{&GeneralTable, &OfficersTable};

inline constexpr editions::Edition Edition{
    .name = u"إصدار تجريبي",
    .settingsKey = u"fixture",
    .source = u"جدولان تجريبيان",
    .about = u"ومعها إصدار تجريبي.",
    .tables = Tables,
    .uncoveredNote = u"أرقام هذه الفئة من الإصدار الأساسي",
    .uncoveredWhy = u"الإصدار التجريبي لا يشمل هذه الفئة",
    .uncovered = {},
    .fallbackRules = {},
};

// The health jobs of the second edition: every category's level L has 4
// steps from 20000 + 1000 x (L - 1) by 500, and a transport of 1000; the
// table gives no full-time allowance (1426's is kept) and no per diem (none
// has a source).
inline void furtherHealthGrade(QStringView key, further::MiscScaleParameters &record)
{
    for (int category = 1; category <= 11; ++category)
        for (int level = 1; level <= 7; ++level)
            if (further::lookupKey(further::body::Health, category, level) == key) {
                record.StepCount = 4;
                record.FirstSalary = QString::number(20000 + 1000 * (level - 1));
                record.Increment = 500;
                record.Transport = 1000;
                return;
            }
}

inline constexpr further::Table FurtherHealthTable{
    .body = further::body::Health,
    .category = 0,
    .kind = employee::Kind::HealthPractitioner,
    .name = u"جدول صحي تجريبي",
    .title = u"جدول الوظائف الصحية التجريبي",
    .order = u"قرار تجريبي للاختبار",
    .namedInFigures = true,
    .lookup = furtherHealthGrade,
    .rewards = {},
    .gives = further::item::Steps | further::item::Transport,
    .costOfLiving = false,
    .noCostOfLiving = u"لا غلاء في الجدول التجريبي",
    .retirementShare = 0.1,
};

inline constexpr std::array<const further::Table *, 1> FurtherTables{&FurtherHealthTable};

inline constexpr further::Scales FurtherScales{
    .tables = FurtherTables,
    .uncoveredNote = u"أرقام هذه الجهة من الإصدار الأساسي",
    .uncoveredWhy = u"الإصدار التجريبي لا يشمل هذه الجهة",
    .zeroForNone = false,
};

inline constexpr editions::Edition EditionWithFurtherScales{
    .name = u"إصدار تجريبي بسلم صحي",
    .settingsKey = u"fixture-further",
    .source = u"جدولان تجريبيان وجدول صحي",
    .about = u"ومعها إصدار تجريبي بسلم صحي.",
    .tables = Tables,
    .uncoveredNote = u"أرقام هذه الفئة من الإصدار الأساسي",
    .uncoveredWhy = u"الإصدار التجريبي لا يشمل هذه الفئة",
    .uncovered = {},
    .fallbackRules = {},
    .furtherScales = &FurtherScales,
};

} // namespace fixture
