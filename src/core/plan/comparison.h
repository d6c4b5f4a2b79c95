#pragma once
// Two positions side by side: the monthly figures of each, and the net pay
// of each over a number of years by the planner's rules without a
// promotion, with the difference of the second from the first.

#include "core/model/step_model.h"
#include "core/numbers/hijri.h"

#include <QString>

#include <vector>

namespace plan {

struct ComparisonRow {
    QString heading;
    calc::Figure first, second;
    calc::Figure difference; // second - first
};

// Basic, transport, increment, net, net with the cost-of-living allowance,
// domestic daily per diem, and the total net pay over `years` years from
// the present one, in that order. Each position carries its own edition
// and cost-of-living rate.
std::vector<ComparisonRow> comparison(const model::Selection &first, const model::Selection &second,
                                      hijri::Date today, int years);

// That the two positions come from different editions of the scales, each
// named, so that their difference is also one of the scales; empty when
// they share one.
QString editionsApart(const model::Selection &first, const model::Selection &second);

// What the comparison's years are, for its years field: how many, from
// when, and how the pay moves over them without a promotion.
QString comparisonYearsHint();

} // namespace plan
