#pragma once
// The editions the program knows, in the order the edition list shows them,
// and what an edition gives a selection: its categories and grades, the
// table its figures come from and that table's rules. The base edition (the
// first) covers every group and category; any other falls back to it where
// its tables do not reach.

#include "core/editions/edition.h"

#include <QString>

#include <vector>

namespace editions {

// Every edition, in list order; the base edition first.
std::span<const Edition *const> all();

// Adds an edition at the end of the list. The program's own editions are
// added this way when the list is first asked for; the edition must live as
// long as the program.
void install(const Edition &edition);

const Edition &base();

// The edition of the tables in force today, which a first start shows.
const Edition &inForce();

// The edition remembered under a settings key; the base edition for an
// unknown or missing key.
const Edition &bySettingsKey(QStringView key);

// Where an edition stands in the list.
int positionOf(const Edition &edition);

// The table a grade takes its figures from under an edition: the first of
// its tables covering its group and category with a row for the grade (any
// grade for a grade code of 0), else the base edition's.
const PayTable &tableOf(const Edition &edition, int groupCode, qint16 categoryCode, qint16 gradeCode);

// Whether a grade keeps the base edition's figures under another edition,
// which does not cover it, and why.
bool fallsBack(const Edition &edition, int groupCode, qint16 categoryCode, qint16 gradeCode);
QString whyUncovered(const Edition &edition, int groupCode, qint16 categoryCode, qint16 gradeCode);

// The catalogue's category a category of an edition stands in for: the one
// it replaces, or itself.
qint16 catalogueCategory(const Edition &edition, int groupCode, qint16 categoryCode);

// The categories of a group and the grades of a category as the lists show
// them under an edition: the catalogue's, with the categories its tables
// bring of their own in place of those they replace.
std::vector<cat::Entry> categoriesOf(const Edition &edition, int groupCode);
std::vector<cat::Entry> gradesOf(const Edition &edition, int groupCode, qint16 categoryCode);

// A grade's figures under the table of its group and category.
std::optional<GradeFigures> gradeFigures(const PayTable &table, qint16 categoryCode, qint16 gradeCode);

// Who a position is under an edition: the table its figures come from, the
// kind of employee its category holds and the rules that follow. A
// category that keeps the base edition's figures takes the edition's rules
// for it where the edition states them (Edition::fallbackRules), else the
// base edition's.
struct Position {
    const PayTable *table = nullptr;
    employee::Kind kind = employee::Kind::CivilServant;
    const Rules *rules = &NoRules;
};
Position resolvePosition(const Edition &edition, int groupCode, qint16 categoryCode, qint16 gradeCode);

} // namespace editions
