#pragma once
// The base edition of the scales, covering every group and category.

#include "core/editions/edition.h"

namespace editions {

const Edition &scales1426();

} // namespace editions
