#pragma once
// The number rules of every field. Figures live in the windows as text and
// are read and written only through these functions, so that what a field
// shows is exactly what the next computation reads back.

#include <QString>
#include <QStringView>

namespace num {

// The leading number of a field's text: blanks are skipped, then an optional
// sign, digits and at most one full stop with further digits; reading stops
// at the first other character. A text without a leading number reads as 0
// ("", "سيارة"); "500-1500" reads as 500 and "1.2.3" as 1.2. No thousands
// separators, no exponent ("1e15" reads as 1). Blanks are spaces and tabs.
// Never returns inf or nan: digits beyond the range of a double read as the
// largest finite double with their sign, and "-0" reads as 0.
double read(QStringView text);

// A number as a whole number within [lowest, highest]: the fraction dropped,
// then held within the bounds before it becomes an int, so that no text or
// remembered value can overflow one ("2147483648" for 1 to 40 years is 40,
// "-1e300" is `lowest`). Not a number counts as `lowest`.
int wholeWithin(double value, int lowest, int highest);

// Plain number text: the shortest decimal text with at most 15 significant
// digits, a full stop as decimal mark, no trailing zeros, no decimal point for
// whole numbers, a leading "-" for negatives, never an exponent and never
// "-0" (1500, 39.99, 0.5, 1000000000000000). A value that is not finite is
// written as "0".
QString plain(double value);

// The pattern "00": a whole number padded to at least two digits (1 -> "01").
QString format00(int value);

// The pattern "0.00": exactly two decimals, ties rounded half away from zero,
// the tie decided on the value as written with 15 significant digits
// (1.005 -> "1.01", 3739.7 -> "3739.70").
QString format0_00(double value);

// Rounding to 2 decimals as a calculation step: ties go to the even
// hundredth, decided on the value as written with 15 significant digits
// (0.125 -> 0.12, 0.375 -> 0.38, 2.675 -> 2.68, 1.005 -> 1). The result is
// the double nearest to the rounded decimal; never -0. A value that is not
// finite counts as 0 here too, as in format0_00 and roundWhole.
double round2(double value);

// A fraction converted to a whole number: ties go to the even whole number
// (2.5 -> 2, 3.5 -> 4), decided as for round2.
double roundWhole(double value);

} // namespace num
