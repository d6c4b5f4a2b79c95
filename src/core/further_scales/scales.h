#pragma once
// Shared by the further-scale tables: the grade lists of the bodies with
// steps come from their scale tables.

#include "core/further_scales/tables.h"

namespace further {

// The grades of a category of a body with steps, from its scale table, in
// list order; empty for the rewards and for an unknown pair.
std::vector<Entry> scaleGradesOf(int bodyCode, int categoryCode);

} // namespace further
