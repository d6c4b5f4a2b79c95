#pragma once
// The key filter of the numeric fields.

#include <QStringView>

namespace keys {

// Characters a whole-number field accepts.
inline constexpr QStringView WholeNumbers = u"0123456789";
// Characters a decimal-number field accepts.
inline constexpr QStringView DecimalNumbers = u".0123456789";

// Backspace (8) always passes. Any other character code not found in
// allowedSet (codes compared exactly) is cancelled: keyCode becomes 0.
// Returns true when the key was cancelled; the caller sounds the beep.
// Nothing else is checked: a second full stop or a leading zero passes.
bool FilterKey(QStringView allowedSet, int &keyCode);

} // namespace keys
