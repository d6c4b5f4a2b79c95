#pragma once
// The career planner: from the position chosen in the main window, the
// employee's pay year by Hijri year until a horizon, with the annual
// increments, the promotions the user plans and the pension at the end.
//
// Every figure comes from the model of the selection (core/model), so a
// planned year shows what the main window would show for its grade and
// step, under the same edition of the scales and cost-of-living rate.

#include "core/calc/steps.h"
#include "core/model/step_model.h"
#include "core/numbers/hijri.h"

#include <QString>

#include <vector>

namespace plan {

// How an employee of a category moves to a higher grade, where the
// program's tables hold the rule.
enum class Promotion {
    None,      // increments only
    NextRank,  // a civil servant ("عام" / "موظف رسمي"): the next rank
    NextLevel, // a teacher: the next level
};
Promotion promotionOf(const model::Selection &s);

// The rank or level of a selection as the grade list shows it.
QString gradeName(const model::Selection &s);

// The same employee one grade up, at its first step; nothing at the last
// grade of the category.
std::optional<model::Selection> nextGrade(const model::Selection &s);

// Why a category cannot be promoted in the plan, in one line; empty where
// it can.
QString whyNoPromotion(const model::Selection &s);

// A move of the employee on 1 Muharram: where he stands afterwards (the
// selection's grade and step) and what happened, in words for the plan's
// row.
struct Move {
    model::Selection to;
    QString note; // empty for an ordinary move
};

// The annual increment (civil service regulations, art. 17): on 1 Muharram
// the employee moves to the next step of his grade; at the last step there
// is none.
Move annualIncrement(const model::Selection &s);

// Where a promoted civil servant lands in his new rank (civil service
// regulations, art. 18): at its first step; if his basic salary already
// equals or exceeds it, at the first step that pays at least his basic
// salary plus one increment of his former rank; when no step does, at the
// last step.
struct Placement {
    int stepIndex = 0;
    bool noStepQualifies = false; // placed at the last step for want of one
};
Placement promotionPlacement(double basic, double formerIncrement, const std::vector<double> &newRankBasics);

// The promotion of a civil servant to the next rank by that rule, with a
// note when no step qualified. Nothing happens at the last rank.
Move promotedCivilServant(const model::Selection &s);

// A teacher's level improvement: the next level, at its first step that
// pays at least his basic salary (the placement the main window's level
// improvement uses). When no step does, or at the last level, he stays,
// with a note.
Move improvedTeacher(const model::Selection &s);

// The promotion of the category, or nothing (the move is the position
// unchanged) where it has none.
Move promoted(const model::Selection &s);

struct Input {
    model::Selection start; // the position now, with its edition and rate
    hijri::Date today;
    int serviceYears = 0;   // service so far
    int serviceMonths = 0;
    int years = 5;          // rows, the present year first: 1 to 40
    // The Hijri years on whose 1 Muharram a promotion is planned; the
    // present year's has passed and counts for nothing.
    std::vector<int> promotedYears;
};

inline constexpr int MinYears = 1;
inline constexpr int MaxYears = 40;

// The years to plan by default: until the last step of the present grade,
// at least 5.
int defaultYears(const model::Selection &s);

struct Row {
    int year = 0;               // Hijri
    QString muharram;           // its 1 Muharram: "1449/01/01"
    QString muharramGregorian;  // the same day: "2027-06-06"
    QString grade;              // the rank or level as the grade list shows it
    int step = 0;               // from 1
    calc::Figure basic, transport, retirement, net, netWithCostOfLiving;
    calc::Figure yearNet;       // twelve months of net pay
    bool promotable = false;    // a promotion may be planned on this row
    bool promoted = false;      // and is
    QString note;               // what happened on its 1 Muharram
};

struct Plan {
    std::vector<Row> rows;
    QString noPromotion;     // why no promotion can be planned; empty if one can
    calc::Figure lastBasic;  // the last row's basic salary
    calc::Figure totalNet;   // the rows' yearly net pay added up
    calc::Figure pension;    // at the last row's 1 Muharram, by the pension rule
    QString serviceAtEnd;    // "25 سنة و6 أشهر"
};

// The service at the plan's end with its date, as the summary gives it:
// "مدة الخدمة في 1460/01/01هـ: 25 سنة و6 أشهر"; empty for a plan without rows.
QString serviceAtEndLine(const Plan &plan);

Plan careerPlan(const Input &in);

} // namespace plan
