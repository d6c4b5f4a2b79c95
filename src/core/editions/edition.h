#pragma once
// An edition of the scales: a named set of pay tables. Each table says what
// order or regulation it comes from and when, which groups and categories it
// covers, the categories and grades it brings of its own, each grade's steps
// and allowances, and what it deducts and adds. A group or category an
// edition's tables do not cover keeps the figures of the base edition, with
// the edition's note saying so.
//
// Adding a table: write its rows as constant data in a file of this folder,
// give it a PayTable, and list it in its edition's tables (editions.cpp).

#include "core/calc/steps.h"
#include "core/catalogue/catalogue.h"
#include "core/editions/rules.h"

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

namespace further {
struct Scales; // core/further_scales/edition_scales.h
} // namespace further

namespace editions {

// The country categories of a secondment abroad, from the lowest rate up.
enum class CountryCategory {
    C = 0,       // "ج"
    B = 1,       // "ب"
    A = 2,       // "أ"
    Highest = 3, // the category above "أ", with the highest rates
};

struct CountryCategoryEntry {
    CountryCategory category;
    QStringView name; // as the per diem panel's list shows it
};

// The country categories from the lowest rate up, as the per diem panel
// lists them.
std::span<const CountryCategoryEntry> countryCategories();

// A grade's figures under a pay table.
struct GradeFigures {
    int stepCount = 0;
    steps::StepRule steps;
    // Riyals a month; none where the table gives the grade no transport
    // (the details then say so rather than show 0; the arithmetic pays 0).
    std::optional<double> transport;
    // Riyals a day; none where the table gives none.
    std::optional<double> domesticPerDiem;
    // Riyals a day by CountryCategory; none where the table has no rates
    // abroad by country (the regulations' own rates then apply).
    std::optional<std::array<double, 4>> abroadPerDiem;
    // Where the table gives the grade no transport or per diem of its own,
    // the grade keeps the base edition's, and its explanation says so.
    bool transportAsBefore = false;
    bool perDiemAsBefore = false;
    // The rank of the general scale whose transport and per diem the grade
    // takes (the teachers' ranks, by their equivalent rank); 0 for none.
    qint16 equivalentRank = 0;
    // Riyals a day of a mission abroad, where the grade's rules give an
    // amount of their own (ranks 14 and 15: 300); none for the rule's own.
    std::optional<double> abroadDayTransport;
    // The grade of 1426 whose per diem rates the grade takes where it keeps
    // 1426's or its rules take 1426's table (the prosecution's ranks take
    // the judges', a teacher's level its equivalent rank's), and why it is
    // that grade; 0 for its own category and grade.
    qint16 perDiemCategory = 0;
    qint16 perDiemGrade = 0;
    QStringView perDiemAs;
    // The grade key of 1426 whose special allowances text the grade takes;
    // 0 for its own codes' key.
    qint16 allowancesKey = 0;
};

// A group, category or grade an edition's tables do not cover, and why; a
// category or grade of 0 stands for all of them.
struct Uncovered {
    int groupCode;
    qint16 categoryCode;
    qint16 gradeCode;
    QStringView why;
};

// A group and category a table covers, the kind of employee its grades
// hold and the rules that follow from their figures.
struct Coverage {
    int groupCode;
    qint16 categoryCode;
    employee::Kind kind;
    const Rules *rules;
};

// A category a table brings of its own, listed in its group in place of a
// category of the catalogue (or after the group's categories where it
// replaces none), with grades of its own.
struct OwnCategory {
    int groupCode;
    qint16 replaces; // the catalogue category it stands in for; 0 for none
    cat::Entry category;
    std::span<const cat::Entry> grades;
};

struct PayTable {
    QStringView name;     // as its figures name it: "سلم 1432هـ"
    QStringView date;     // the date of its figures
    QStringView inForce;  // the date its figures were paid from
    // What it is and the order it comes from with its date, as the About
    // window lists it.
    QStringView title;    // "سلم رواتب القضاة"
    QStringView decree;   // "الأمر الملكي رقم (4097/م ب) وتاريخ 1432/06/25هـ"
    // Whether the windows name the table beside its figures (the title,
    // each figure's explanation, the printed page); the base edition's
    // figures were always left unnamed there.
    bool namedInFigures = true;
    // The order or regulation it comes from with its dates, as the About
    // window and the edition list's tooltip give it, and where its figures
    // were read.
    QStringView order;
    // The groups and categories it covers, their own among them.
    std::span<const Coverage> covers;
    std::span<const OwnCategory> ownCategories;
    // The figures of a grade of a covered category; nothing for a grade the
    // table has no row for.
    std::optional<GradeFigures> (*grade)(qint16 categoryCode, qint16 gradeCode);
    // Whether the cost-of-living allowance is paid beside the basic salary,
    // and why not where it is not.
    bool costOfLiving = true;
    QStringView noCostOfLiving;
    // The retirement contribution, a fraction of the basic salary.
    double retirementShare = 0;
    // Why the teachers' level improvement does not apply to the table's
    // grades; empty where it may.
    QStringView noLevelImprovement;
    // Whether an employee who has spent a year on the last step of a grade
    // moves on to the first step of the next grade of his category (the
    // teachers' levels of 1441), and his own categories are ranks one
    // above the other, a promotion leading to the next.
    bool levelsFollowOn = false;
};

struct Edition {
    QStringView name;        // as the edition list shows it
    QStringView settingsKey; // as the choice is remembered between runs
    QStringView source;      // the edition list's tooltip: its orders and dates
    QStringView about;       // what the About window says of it
    // Its tables, the first covering a group and category giving its
    // figures. The base edition has one table covering everything.
    std::span<const PayTable *const> tables;
    // The note beside the edition list where a category keeps the base
    // edition's figures, and its tooltip; unused by the base edition. A
    // group, category or grade listed in `uncovered` has its own tooltip.
    QStringView uncoveredNote;
    QStringView uncoveredWhy;
    std::span<const Uncovered> uncovered;
    // The kind and rules under this edition of a category that keeps the
    // base edition's figures; one not listed keeps the base edition's
    // rules too.
    std::span<const Coverage> fallbackRules;
    // Whether its allowances are paid under the regulation of financial
    // rights and benefits as in force today (the incentives reference then
    // states today's amounts), rather than as they stood with the scales
    // of 1426.
    bool regulationsOfToday = false;
    // The further scales it holds, the further-scales window's tables; none
    // where it holds none, every body then keeping the base edition's
    // further scales of 1426, and the window saying so.
    const further::Scales *furtherScales = nullptr;
};

} // namespace editions
