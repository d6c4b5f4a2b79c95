#pragma once
// The step table and the grade details of a grade: plain arithmetic on the
// grade's parameters, written the way the windows show it.

#include "core/calc/pay_rules.h"
#include "core/calc/retirement.h"
#include "core/numbers/working.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace steps {

// How the basic salary rises from step to step: by the grade's increment,
// by another increment from a given step on, by a level's adjustment from a
// given step on, or as an explicit list of every step's basic salary.
struct StepRule {
    double firstBasic = 0; // riyals a month
    double increment = 0;  // riyals a month, added for each step above the first
    // From this step on (counted from 1) each step adds laterIncrement
    // instead; 0 for none.
    int laterFromStep = 0;
    double laterIncrement = 0;
    // From this step on (counted from 1) step n pays firstBasic + n x
    // increment + adjustment; 0 for none.
    int adjustedFromStep = 0;
    double adjustment = 0;
    // Every step's basic salary, step 1 first; when given, the rule above
    // is not used.
    std::vector<double> listed;

    // The increment that leads up to a step (counted from 1).
    double incrementTo(int stepNumber) const
    {
        return laterFromStep > 0 && stepNumber >= laterFromStep ? laterIncrement : increment;
    }
};

// What the pay table of a grade deducts from the basic salary and adds to
// the net.
struct NetRule {
    // The employee's retirement contribution under his retirement law on the
    // day, a share of the basic salary, and how it is named.
    retirement::Deduction deduction;
    // A fixed monthly sum added to the net of every step (the military's
    // food allowance); 0 for none.
    double addition = 0;
};

struct Grade {
    int groupCode = 0;
    qint16 categoryCode = 0;
    qint16 gradeCode = 0;   // the grade list entry's own code
    qint16 gradeKey = 0;
    int stepCount = 0;
    StepRule steps;
    double transport = 0;
    NetRule net;
};

// The basic salary of every step, step 1 first, by the grade's step rule.
// Each step above the first adds its increment to the step before it as the
// table shows it.
std::vector<double> stepBasics(const Grade &grade);

// One row of the step table as the lists show it, with how each figure was
// reached.
struct StepRow {
    calc::Figure basic;     // plain number text
    calc::Figure net;       // "0.00", never with the cost-of-living allowance
    calc::Figure netColumn; // "0.00", the net with basic x rate added while
                            // the allowance is included
};
std::vector<StepRow> stepRows(const Grade &grade, double costOfLivingRate, bool withCostOfLiving);

// The values the details panel computes for a selected step.
struct DetailsInput {
    int groupCode = 0;
    qint16 categoryCode = 0;
    int levelPosition = 0; // the grade's position in its list
    double firstBasic = 0;
    double basic = 0;
    double transport = 0;
    double costOfLivingRate = 0;
    NetRule net;
};
struct Details {
    // "500" for the military categories 100 and 101; for the health
    // categories 91 to 98 the first-step basic times the level's rate
    // (91-93: 0.70 down to 0.40 by 0.05; 94: 0.45, 0.40, 0.35, 0.30, 0.25,
    // 0.20, 0.20; 95-98: 0.20), unrounded; for every other category the
    // hour value basic / 155 rounded to 2 decimals.
    calc::Figure thirdRow;
    // The retirement share of the basic, rounded to 2 decimals.
    calc::Figure retirement;
    // basic x (1 - retirement share) + transport, plus the third row for the
    // old health scale (group 2), plus the net rule's addition. Where the
    // share goes by the day, the explanations of both name its step first.
    calc::Figure net;
    // basic x rate, rounded to 2 decimals.
    calc::Figure costOfLiving;
    // rate x basic + the unrounded net, rounded to 2 decimals.
    calc::Figure netWithCostOfLiving;
};
Details details(const DetailsInput &in);

// The first step whose basic salary is not below the given salary (a
// teacher moved to another level keeps at least what he earned), as a
// 0-based position; -1 when every step pays less.
int firstStepNotBelow(const std::vector<double> &basics, double salary);

} // namespace steps
