#pragma once
// The step table and the grade details of a grade: plain arithmetic on the
// grade's parameters, written the way the windows show it.

#include "core/calc/pay_rules.h"
#include "core/calc/retirement.h"
#include "core/numbers/working.h"

#include <QString>
#include <QtGlobal>

#include <span>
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
    // food allowance); 0 for none. The grade details show it as their third
    // row, with its label.
    double addition = 0;
    QString additionLabel;
    // The old health scale's hours allowance, a share of the first step's
    // basic by the level's place in its list, added to the details' net;
    // empty for none.
    std::span<const double> hoursAllowance;
};

struct Grade {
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
    int levelPosition = 0; // the grade's position in its list
    double firstBasic = 0;
    double basic = 0;
    double transport = 0;
    double costOfLivingRate = 0;
    NetRule net;
};
struct Details {
    // The net rule's addition where it has one (the military's food
    // allowance); where the rule has an hours allowance (the old health
    // scale) the first-step basic times the level's rate, unrounded; for
    // every other grade the hour value basic / 155 rounded to 2 decimals.
    calc::Figure thirdRow;
    // The retirement share of the basic, rounded to 2 decimals.
    calc::Figure retirement;
    // basic x (1 - retirement share) + transport, plus the hours allowance
    // where the rule has one, else plus the net rule's addition. Where the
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
