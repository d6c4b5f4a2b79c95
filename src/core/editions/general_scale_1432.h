#pragma once
// The civil servants' general scale of 1432H: "موظف رسمي" of "عام".

#include "core/editions/edition.h"

namespace editions {

const PayTable &generalScale1432();

} // namespace editions
