#pragma once
// The step table and the grade details of a grade: plain arithmetic on the
// grade's parameters, written the way the windows show it.

#include "core/numbers/working.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace steps {

struct Grade {
    int groupCode = 0;      // scale group code (3 = military)
    qint16 categoryCode = 0;
    qint16 gradeCode = 0;   // the grade list entry's own code
    qint16 gradeKey = 0;
    int stepCount = 0;
    double firstBasic = 0;
    double increment = 0;
    double transport = 0;
};

// The basic salary of every step, step 1 first. Teachers from step 6 on jump
// by the level's adjustment (71: +85, 72: +40, 73: -5, 74: +15, 75: +40,
// 76: +75): basic(n) = F + n x I + A. Grade key 103 adds 230 instead of the
// increment from step 8 on. Every other step adds the increment to the step
// before it.
std::vector<double> stepBasics(const Grade &grade);

// Net pay of a step row: basic x 0.91 + transport; the military group adds
// 500 to that sum as it is written in plain number text.
double stepNet(int groupCode, double basic, double transport);

// The value of the third details row as text: "500" for the military
// categories 100 and 101; for the health categories 91 to 98 the first-step
// basic times the level's rate (91-93: 0.70 down to 0.40 by 0.05; 94: 0.45,
// 0.40, 0.35, 0.30, 0.25, 0.20, 0.20; 95-98: 0.20), written unrounded; for
// every other category the hour value basic / 155 rounded to 2 decimals.
// levelPosition is the position of the selected grade in its list (0 to 6).
QString thirdRowValue(qint16 categoryCode, int levelPosition, double firstBasic, double basic);

// Retirement deduction of the details: 9% of the basic, rounded to 2 decimals.
double retirementDeduction(double basic);

// Net of the details: basic x 0.91 + transport, plus the third-row value for
// the old health scale (group 2), plus 500 for the military group (3).
double detailsNet(int groupCode, double basic, double thirdRow, double transport);

// Cost-of-living allowance of a basic salary: basic x rate, rounded to 2
// decimals.
double costOfLivingAmount(double basic, double rate);

// Net with the cost-of-living allowance: rate x basic + net, rounded to 2
// decimals.
double netWithCostOfLiving(double rate, double basic, double net);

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
};
struct Details {
    calc::Figure thirdRow;            // as thirdRowValue
    calc::Figure retirement;          // as retirementDeduction, plain number text
    calc::Figure net;                 // as detailsNet on the third row as shown, plain number text
    calc::Figure costOfLiving;        // as costOfLivingAmount, plain number text
    calc::Figure netWithCostOfLiving; // as netWithCostOfLiving on the unrounded net, plain number text
};
Details details(const DetailsInput &in);

// The first step whose basic salary is not below the given salary (a
// teacher moved to another level keeps at least what he earned), as a
// 0-based position; -1 when every step pays less.
int firstStepNotBelow(const std::vector<double> &basics, double salary);

} // namespace steps
