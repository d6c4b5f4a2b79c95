#pragma once
// The rules of a category of the scales of 1426, as its table states them,
// for the calculators' tests that name a category by its code.

#include "core/calc/pension.h"
#include "core/editions/editions.h"

inline const editions::Rules &rules1426(int categoryCode)
{
    for (const editions::Coverage &c : editions::base().tables.front()->covers)
        if (c.categoryCode == categoryCode)
            return *c.rules;
    return editions::NoRules;
}

inline calc::SettlementRule settlement1426(int categoryCode)
{
    return rules1426(categoryCode).settlement;
}

// The pension of a category's own law.
inline calc::Pension pension1426(int categoryCode, double basic, int years, int months, int stepNumber)
{
    const editions::Rules &rules = rules1426(categoryCode);
    return calc::pension(rules.laws.front(), basic, years, months, stepNumber, rules.yearsAreSteps);
}
