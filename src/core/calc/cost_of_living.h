#pragma once
// The cost-of-living allowance ("بدل غلاء المعيشة"): 5% from 1429 AH, 10% in
// 1430 AH and 15% from 1431 AH on.

namespace col {

// The percentage (5, 10 or 15) the program starts with in a Hijri year.
int startPercentForHijriYear(int hijriYear);

} // namespace col
