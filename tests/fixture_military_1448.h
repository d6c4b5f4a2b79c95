#pragma once
// A military table of 1448 made for the tests, to show that a table with
// category and grade codes of its own needs no change outside the editions:
// officers in a category of their own ("ضباط 1448", in place of the
// catalogue's officers) with ranks of their own, a food allowance of 700,
// per diem and transport of their own, under the military law and its
// rules. Nothing in the program knows its codes.

#include "core/editions/editions.h"

#include <array>

namespace military1448 {

inline constexpr qint16 Officers = 3100;
inline constexpr qint16 Lieutenant = 1;
inline constexpr qint16 Major = 2;

inline constexpr auto Ranks = std::to_array<cat::Entry>({
    {u"ملازم 1448", Lieutenant},
    {u"رائد 1448", Major},
});

inline constexpr auto OwnCategories = std::to_array<editions::OwnCategory>({
    {cat::code::MilitaryGroup, cat::code::Officers, {u"ضباط 1448", Officers}, Ranks},
});

inline constexpr editions::Rules Rules = [] {
    editions::Rules r;
    r.laws = editions::MilitaryLaw;
    r.dayTransport = editions::DayTransport::ThirtiethOfMonthly;
    r.dayTransportSource = u"قرار تجريبي للنقل";
    r.netAddition = 700;
    r.netAdditionName = u"بدل إعاشة";
    r.netAdditionLabel = u"بدل الإعاشة للعسكريين";
    r.netAdditionSource = u"قرار تجريبي للإعاشة";
    r.settlement = calc::SettlementRule::MilitaryBands;
    r.settlementSource = u"قرار تجريبي";
    r.overtime = false;
    r.gradeHeading = u"الرتبة";
    return r;
}();

inline constexpr auto Covered = std::to_array<editions::Coverage>({
    {cat::code::MilitaryGroup, Officers, employee::Kind::Officer, &Rules},
});

// The lieutenant: 10 steps from 10000 by 500; the major 5 steps from 15000
// by 800. Transport 900 a month, per diem 400 a day inside and by the
// country's category abroad; the special allowances of the officers of
// 1426 ("ملازم", key 101).
inline std::optional<editions::GradeFigures> grade(qint16 categoryCode, qint16 gradeCode)
{
    if (categoryCode != Officers || (gradeCode != Lieutenant && gradeCode != Major))
        return std::nullopt;
    editions::GradeFigures g;
    g.stepCount = gradeCode == Lieutenant ? 10 : 5;
    g.steps.firstBasic = gradeCode == Lieutenant ? 10000 : 15000;
    g.steps.increment = gradeCode == Lieutenant ? 500 : 800;
    g.transport = 900;
    g.domesticPerDiem = 400;
    g.abroadPerDiem = std::array<double, 4>{800, 900, 1000, 1100};
    g.allowancesKey = 101;
    return g;
}

inline constexpr editions::PayTable Table{
    .name = u"سلم العسكريين 1448هـ",
    .date = u"1448/01/01هـ",
    .inForce = u"1448/01/01هـ",
    .title = u"سلم رواتب الضباط التجريبي",
    .decree = u"أمر تجريبي",
    .namedInFigures = true,
    .order = u"سلم رواتب الضباط التجريبي لعام 1448هـ",
    .covers = Covered,
    .ownCategories = OwnCategories,
    .grade = grade,
    .costOfLiving = false,
    .noCostOfLiving = u"لا غلاء في السلم التجريبي",
    .retirementShare = 0.09,
    .noLevelImprovement = {},
    .levelsFollowOn = false,
};

inline constexpr std::array<const editions::PayTable *, 1> Tables{&Table};

inline constexpr editions::Edition Edition{
    .name = u"سلم عسكري تجريبي 1448هـ",
    .settingsKey = u"military-1448",
    .source = u"سلم رواتب الضباط التجريبي",
    .about = u"ومعها سلم عسكري تجريبي.",
    .tables = Tables,
    .uncoveredNote = u"أرقام هذه الفئة من الإصدار الأساسي",
    .uncoveredWhy = u"السلم التجريبي لا يشمل هذه الفئة",
    .uncovered = {},
    .fallbackRules = {},
};

} // namespace military1448
