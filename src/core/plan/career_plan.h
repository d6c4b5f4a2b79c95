#pragma once
// The career planner: from the position chosen in the main window, the
// employee's pay year by pay year until a horizon, with the annual
// increments, the promotions the user plans and the pension at the end. A
// pay year starts on the day of the annual increment the position's rules
// give (editions::Rules::incrementDay): 1 January, the first day of the
// fiscal year, under today's tables; 1 Muharram under the scales of 1426.
//
// Every figure comes from the model of the selection (core/model), so a
// planned year shows what the main window would show for its grade and
// step, under the same edition of the scales and cost-of-living rate.

#include "core/calc/steps.h"
#include "core/model/step_model.h"
#include "core/numbers/hijri.h"
#include "core/plan/pay_years.h"
#include "core/plan/plan_retirement.h"

#include <QString>

#include <optional>

#include <vector>

namespace plan {

// How an employee moves to a higher grade, as his rules state it
// (core/editions/rules.h).
using Promotion = editions::Promotion;
Promotion promotionOf(const model::Selection &s);

// The rank or level of a selection as the grade list shows it.
QString gradeName(const model::Selection &s);

// The name of the selection's category as its list shows it.
QString categoryName(const model::Selection &s);

// Where a plan's row stands, as the row and its notes name it: the grade's
// name, after its rank's on a table whose promotions lead to the next of its
// categories ("معلم ممارس، المستوى الثاني").
QString placeName(const model::Selection &s);

// Every place a plan from `start` may name: the grades of its category and
// of each rank a promotion may lead to, in order.
std::vector<QString> placeNames(const model::Selection &start);

// The same employee one grade up, at its first step; nothing at the last
// grade of the category.
std::optional<model::Selection> nextGrade(const model::Selection &s);

// The same teacher on the ranks of 1441 in the next rank (the next of his
// table's own categories), at its first level and step; nothing at the
// last rank.
std::optional<model::Selection> nextRank(const model::Selection &s);

// Whether a promotion may be planned from where the employee stands: his
// category has promotion rules and a rank or level above him.
bool canBePromoted(const model::Selection &s);

// Why a category cannot be promoted in the plan, in one line; empty where
// it can.
QString whyNoPromotion(const model::Selection &s);

// A move of the employee on the first day of a pay year: where he stands
// afterwards (the selection's grade and step) and what happened, in words
// for the plan's row.
struct Move {
    model::Selection to;
    QString note; // empty for an ordinary move
};

// The annual increment (civil service regulations, art. 17): on the first
// day of the pay year the employee moves to the next step of his grade; at
// the last step there is none.
//
// On a table whose levels follow on (the teachers' ranks of 1441), a
// teacher who has spent a year on his level's last step moves instead to
// the next level's first step, with a rating of "جيد" or better in his last
// two years, which the plan assumes and says; at the last level of his rank
// he stays. One placed on a last step this very day (`placedToday`, by a
// promotion) has his year there still to serve.
Move annualIncrement(const model::Selection &s, bool placedToday);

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

// The promotion of a teacher on the ranks of 1441 to the next rank
// (regulation of educational jobs, the placement on promotion): the rule of
// promotionPlacement over the new rank's steps, its levels in order, with
// the increment of his present level; at the rank's last step, with a
// note, when no step qualifies. Nothing happens at the last rank.
Move promotedTeacher(const model::Selection &s);

// The promotion of the category, or nothing (the move is the position
// unchanged) where it has none.
Move promoted(const model::Selection &s);

struct Input {
    model::Selection start; // the position now, with its edition and rate
    hijri::Date today;
    int serviceYears = 0;   // service so far
    int serviceMonths = 0;
    int years = 5;          // rows, the present year first: 1 to 40
    // The employee's birth date: the plan then ends at the year of his
    // retirement under the law of the position (plan_retirement.h) at most.
    std::optional<hijri::Date> birth;
    // The day he was appointed, where it is known.
    std::optional<hijri::Date> hired;
    // The pay years (as the rows number them) on whose first day a
    // promotion is planned; the present year's has passed and counts for
    // nothing.
    std::vector<int> promotedYears;
};

inline constexpr int MinYears = 1;
inline constexpr int MaxYears = 40;

// The years to plan by default: until the last step of the present grade
// (of the present rank, on a table whose levels follow on), at least 5.
int defaultYears(const model::Selection &s);

// The start of a plan under the law its appointment allows: the social
// insurance law is refused for one appointed before it came into force,
// and the plan goes by the civil law; the note says why, or which law was
// assumed without a day of appointment.
struct PlannedLaw {
    model::Selection start;
    QString note;
};
PlannedLaw plannedLaw(const Input &in);

// The day of retirement from the birth date under the plan's law and the
// position's rules (plan_retirement.h), with the rule and its source, or
// why there is none.
RetirementDay retirementDayOf(const Input &in);

// The rows to the year of retirement, from the birth date under the law of
// the position; nothing without a birth date or where no rule gives the
// day (a military rank whose age was not found).
std::optional<int> yearsToRetirement(const Input &in);

// The most rows a plan may have: 40, and none past the year of retirement.
int mostYears(const Input &in);

struct Row {
    int year = 0;               // the pay year: Hijri (1449) or fiscal (2027)
    QString startHijri;         // its first day: "1449/01/01"
    QString startGregorian;     // the same day: "2027/06/06"
    QString grade;              // the rank or level: placeName
    int step = 0;               // from 1
    calc::Figure basic, transport, retirement, net, netWithCostOfLiving;
    calc::Figure yearNet;       // twelve months of net pay, with the
                                // cost-of-living allowance where the net has it
    bool promotable = false;    // a promotion may be planned on this row
    bool promoted = false;      // and is
    bool moved = false;         // to another grade or rank on its first day
    QString note;               // what happened on its first day
};

struct Plan {
    std::vector<Row> rows;
    QString noPromotion;     // why no promotion can be planned; empty if one can
    calc::Figure lastBasic;  // the last row's basic salary
    calc::Figure totalNet;   // the rows' yearly net pay added up
    calc::Figure pension;    // at the last row's first day under its law; empty
                             // text, and why in its explanation, where the
                             // service earns no monthly pension
    QString noPension;       // why the service earns no monthly pension; empty
                             // where it does
    QString serviceAtEnd;    // "51 سنة و6 أشهر", uncapped
    QString pensionCounted;  // "المدة المحسوبة في التقاعد: 40 سنة"
    bool toRetirement = false; // the last row is the year of retirement
    QString incrementDay;    // the day each row starts on, with its source
    QString lawNote;         // the law the plan goes by, where it is not the one asked or was assumed
    // The day of retirement with its rule ("يوم التقاعد: ..."), or why none
    // is known; empty without a birth date. The service and the pension are
    // counted to that day where the plan reaches it, else to the last row's
    // first day ("نهاية المدة").
    QString retirementDay;
    hijri::Date endDay;      // the day the service is counted to
};

// The service at the plan's end with its date, as the summary gives it:
// "مدة الخدمة في 1460/01/01هـ: 25 سنة و6 أشهر"; empty for a plan without rows.
QString serviceAtEndLine(const Plan &plan);

Plan careerPlan(const Input &in);

} // namespace plan
