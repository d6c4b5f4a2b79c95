/*
 * Picks the percentage by year alone; years before 1429 also give 5.
 */
#include "core/calc/cost_of_living.h"

namespace col {

int startPercentForHijriYear(int hijriYear)
{
    if (hijriYear < 1430)
        return 5;
    if (hijriYear == 1430)
        return 10;
    return 15;
}

} // namespace col
