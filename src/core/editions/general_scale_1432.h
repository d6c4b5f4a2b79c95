#pragma once
// The civil servants' general scale of 1432H: "موظف رسمي" of "عام".

#include "core/editions/edition.h"

namespace editions {

const PayTable &generalScale1432();

// The general scale's transport and per diem of a rank of 1432 (1 to 15),
// as a grade of another table takes them by its equivalent rank.
void takeRankAllowances(GradeFigures &figures, qint16 rank);

} // namespace editions
