#pragma once
// The planner's and the comparison's tables as texts: the position they
// start from, the headings, the cells of a row and the whole table as it
// leaves the program.

#include "core/output/table_export.h"
#include "core/plan/career_plan.h"
#include "core/plan/comparison.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace plan {

// The position in words with the scale its figures come from: "عام - موظف
// رسمي - المرتبة الخامسة - الدرجة 3 (سلم 1426هـ)".
QString positionText(const model::Selection &s);

// The planner's headings, right to left; the grade's column is named as the
// category names its grades (rank, level).
QStringList planHeadings(const model::Selection &s);

// A row's cells in the headings' order but the promotion tick (the last
// heading): year, 1 Muharram, its Gregorian day, grade, step, basic,
// transport, retirement deduction, net, net with the cost-of-living
// allowance, the year's net.
inline constexpr int PlanCellCount = 11;
std::vector<calc::Figure> planCells(const Row &row);
// One of them, by its place (0 the year).
calc::Figure planCell(const Row &row, int column);

// The plan as a table: its rows with the promotion tick as "نعم" or empty.
// The lines that say where it comes from are the caller's to add.
exporting::Table planTable(const model::Selection &start, const Plan &plan);

// The retirement law a selection's nets deduct under and its share on the
// selection's day: "التقاعد المدني، حسم 9% من الأساسي", and under the social
// insurance law the month its share runs from: "نظام التأمينات الاجتماعية
// (المعيّنون من 1445/12/27هـ)، حسم 10% من الأساسي (من 2026/08)". A table of
// several years (the plan, the comparison's total) deducts each year's
// share on its 1 Muharram, and says so.
enum class Years { One, Several };
QString retirementNamed(const model::Selection &s, Years years = Years::One);

// What a table of the selection says of where it comes from: the scale its
// figures come from with its date, the cost-of-living rate, none on the
// scale of 1432, and the retirement law with its share. The base edition's
// tables leave the law unsaid, as they always did: under it the civil and
// the military law deduct the one share of the table.
exporting::Source sourceOf(const model::Selection &s, const QDateTime &exportedAt, Years years = Years::One);

// The main window's step table as it leaves the program: titled as on the
// printed page, the headings as they read, every step's number, basic
// salary and net column, laid on the scale's page when printed or saved as
// PDF; the lines that say where it comes from are the caller's to add.
exporting::Table stepTable(const model::StepModel &m);

// The plan's summary as lines under its table: what it was planned from
// (the birth and appointment dates, the service so far), the day each year
// starts on, the last basic salary, the total net and the pension at the
// end with the service then.
QStringList planSummary(const Plan &plan, const Input &in);

// A position of the comparison by its place, 0 the first: "الوظيفة الأولى".
QString positionHeading(int side);

// The comparison's headings, each position's naming the table its figures
// come from, `beforeTable` between: "الوظيفة الأولى (سلم 1426هـ)".
QStringList comparisonHeadings(const model::Selection &first, const model::Selection &second,
                               QChar beforeTable = u' ');

// The comparison as a table, with the lines that say where each position's
// figures come from and, where they differ, that their editions do.
exporting::Table comparisonTable(const model::Selection &first, const model::Selection &second,
                                 const std::vector<ComparisonRow> &rows, const QDateTime &exportedAt);

} // namespace plan
