#pragma once
// What an edition of the scales holds of the further scales: tables, each
// for a body or one of its categories, each saying what it is and the order
// it comes from, whom it pays, which figures of a grade it gives, and
// whether it pays the cost-of-living allowance. The editions
// (core/editions/edition.h) name them. The base edition holds the further
// scales of 1426 the window has always shown; a body or category another
// edition holds no table for keeps those, and the window says so.
//
// A figure a table does not give is taken from the base edition's table of
// its body, and said to be kept from 1426; a figure neither gives has no
// source, and the window shows "—" and says so rather than a 0 no table
// gives. The base edition alone shows such a figure as the 0 it has always
// shown.
//
// Adding a table: write its rows as constant data in a file of this folder,
// give it a Table, and list it in the Scales of its edition.

#include "core/calc/pay_rules.h"
#include "core/calc/employee.h"
#include "core/further_scales/tables.h"

#include <QStringView>

#include <span>
#include <vector>

namespace further {

// The figures of a grade a table may give, one bit each.
using Items = unsigned;
namespace item {
inline constexpr Items Steps = 1u << 0; // the step count, the first salary and the increment
inline constexpr Items Transport = 1u << 1;
inline constexpr Items InternalPerDiem = 1u << 2;
inline constexpr Items InternalPerDiemTransport = 1u << 3;
inline constexpr Items ExternalPerDiem = 1u << 4;
inline constexpr Items ExternalPerDiemTransport = 1u << 5;
inline constexpr Items FullTimeAllowance = 1u << 6;
inline constexpr Items PerDiems =
    InternalPerDiem | InternalPerDiemTransport | ExternalPerDiem | ExternalPerDiemTransport;
inline constexpr Items All = Steps | Transport | PerDiems | FullTimeAllowance;
} // namespace item

// A table of a body's further scale, for every category of the body or for
// one.
struct Table {
    int body;
    int category;          // 0 for every category of the body
    employee::Kind kind;   // the employees it pays
    QStringView name;      // as its figures are named: "سلم 1432هـ"
    QStringView title;     // the table as it was published
    QStringView order;     // the order it comes from, with its date
    // Whether the window names the table beside its figures (the title, the
    // note, the explanations); the base edition's figures were always left
    // unnamed there.
    bool namedInFigures = true;
    // Its figures: a grade's, written by its lookup key (tables.h); or, for
    // a body paid rewards without steps (no lookup), the amounts of the
    // list's titles in list order.
    ScaleLookup lookup = nullptr;
    std::span<const Reward> rewards = {};
    // The figures of a grade the lookup gives; a 0 among them is a figure
    // of the table, paid as none. Any other is the base edition's table's,
    // where that gives it.
    Items gives = item::All;
    // Whether the cost-of-living allowance is paid beside the basic salary,
    // and why not where it is not.
    bool costOfLiving = true;
    QStringView noCostOfLiving = {};
    // The retirement contribution under the civil and the military law, a
    // fraction of the basic salary; the social insurance law's goes by the
    // day (core/calc/retirement.h).
    double retirementShare = rules::RetirementShare;
};

// The further scales of an edition.
struct Scales {
    // Its tables, the first of a body and category giving their figures.
    std::span<const Table *const> tables;
    // The note beside the lists where a body keeps the base edition's
    // figures, and its tooltip; empty for notes::UncoveredNote and
    // notes::NotHeldWhy.
    QStringView uncoveredNote;
    QStringView uncoveredWhy;
    // Whether a figure no table gives shows as 0, as the base edition's
    // window always showed it, rather than as "—".
    bool zeroForNone = false;
};

// The base edition's further scales, those of 1426 (scales_1426.cpp).
extern const Scales Scales1426;
// Today's: the tables of 1432 where the body's table of today is known, and
// 1426's for the others (scales_1432.cpp).
extern const Scales Scales1432;

// The table a body's category shows under an edition's further scales: the
// first of them covering it, else the base edition's table, which covers
// every body of the list. Null scales: the edition holds none of its own.
struct Shown {
    const Table *table = nullptr; // null for an unknown body
    const Table *base = nullptr;  // the base edition's table of the category
    bool fallsBack = false;       // the edition holds no table of its own for it
};
Shown tableOf(const Scales *scales, int bodyCode, int categoryCode);

// The grades of a body's category in list order, each with its grade code;
// empty for an unknown pair. A reward entry reads title, blanks, amount:
// the amount of the table shown, the title and blanks as the list has
// always shown them.
std::vector<Entry> gradesOf(int bodyCode, int categoryCode, const Scales *scales = &Scales1426);

// A grade's figures as the window shows them, and where each comes from.
struct GradeShown {
    MiscScaleParameters figures; // 0 for a figure no table gives
    Items kept = 0;              // from the base edition's table, the table shown not giving them
    Items none = 0;              // given by no table
};

// The figures of the grade with this code (for a body with steps) under the
// table shown; all zero and from nowhere for a grade the table has no row
// for.
GradeShown gradeOf(const Shown &shown, int bodyCode, int categoryCode, int gradeCode);

// What the window says of the figures of an edition other than the base.
namespace notes {
// Beside a figure a table does not give, kept from 1426.
inline constexpr QStringView KeptFrom1426 = rules::KeptFrom1426;
// In the place of a figure no table gives, and its explanation.
inline constexpr QStringView None = rules::NoFigure;
inline constexpr QStringView NoSource = rules::NoSource;
// The note of a body whose table is the edition's own, before the table's
// name.
inline constexpr QStringView FiguresFrom = u"أرقام هذه الجهة من ";
// The note of a body the edition holds no table for; its tooltip under
// today's edition, and under an edition that does not say why.
inline constexpr QStringView UncoveredNote = u"أرقام هذه الجهة من سلم 1426هـ";
inline constexpr QStringView UncoveredWhy =
    u"لم نجد لهذه الجهة سلماً معمولاً به اليوم، فرواتبها وبدلاتها من سلم 1426هـ";
inline constexpr QStringView NotHeldWhy = u"لا يشمل هذا الإصدار هذه الجهة، فرواتبها وبدلاتها من سلم 1426هـ";
} // namespace notes

} // namespace further
