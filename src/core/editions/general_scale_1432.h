#pragma once
// Today's edition: the civil servants' general scale of 1432H. It covers
// only "موظف رسمي" of "عام"; every other category keeps the scales of 1426.

#include "core/editions/edition.h"

namespace editions {

const Edition &generalScale1432();

} // namespace editions
