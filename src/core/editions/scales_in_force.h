#pragma once
// Today's edition: the tables in force, each from its own order.

#include "core/editions/edition.h"

namespace editions {

const Edition &scalesInForce();

} // namespace editions
