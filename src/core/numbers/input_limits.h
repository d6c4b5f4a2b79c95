#pragma once
// The largest number each kind of input takes, so that every figure
// computed from it stays exact. The program computes in doubles, which hold
// 15 significant digits; a figure is written to the halala, so the largest
// figure a calculator can reach must stay within 13 digits before the
// decimal mark. The worst case is the leave compensation: an amount ÷ 30 ×
// days, that is the amount × 3333 for 99999 days, which for an amount of
// 999999999.99 stays under 3.4 × 10^12. Years of service count at most a
// working life; percentages at most ten times the salary.

#include <QStringView>

namespace limits {

struct Largest {
    double value;
    QStringView note; // the passing note at a field that refuses a larger number
};

inline constexpr Largest ServiceYears{99, u"99 سنة على الأكثر، ليبقى الحساب دقيقاً"};
inline constexpr Largest Days{99999, u"99999 يوماً على الأكثر، ليبقى الحساب دقيقاً"};
inline constexpr Largest Hours{99999, u"99999 ساعة على الأكثر، ليبقى الحساب دقيقاً"};
inline constexpr Largest Amount{999999999.99, u"999999999.99 ريالاً على الأكثر، ليبقى الحساب دقيقاً"};
inline constexpr Largest Percent{1000, u"1000% على الأكثر، ليبقى الحساب دقيقاً"};

} // namespace limits
