#pragma once
// The key filter of the numeric fields, and the rule that every text
// arriving in a field (typed, pasted, dropped or committed by an input
// method) goes through.

#include <QString>
#include <QStringView>

#include <optional>

namespace keys {

// Characters a whole-number field accepts.
inline constexpr QStringView WholeNumbers = u"0123456789";
// Characters a decimal-number field accepts.
inline constexpr QStringView DecimalNumbers = u".0123456789";
// Characters a date field accepts: digits and the separators of a date,
// "/", "-", "." and the Arabic date separator "؍" (core/numbers/date_reading.h).
inline constexpr QStringView Dates = u"/-.\u060D0123456789";

// Backspace (8) always passes, and so do the control characters of the
// editing keys every field's menu offers: Ctrl+A (1), Ctrl+C (3), Ctrl+V
// (22), Ctrl+X (24), Ctrl+Y (25) and Ctrl+Z (26). Any other character code
// not found in allowedSet (codes compared exactly) is cancelled: keyCode
// becomes 0; Enter (13) and Escape (27) are among them. Returns true when
// the key was cancelled; the caller sounds the beep. Nothing else is
// checked: a second full stop or a leading zero passes.
bool FilterKey(QStringView allowedSet, int &keyCode);

// What a field with this key set takes, in the words of the note that
// follows a refused key or paste: "أرقام فقط", "أرقام وفاصلة عشرية",
// "أرقام وفواصل التاريخ: / - .".
// Empty for a field without a filter.
QString whatFieldTakes(QStringView allowedSet);

// The thousands separators Saudi users write: ",", the Arabic comma "،"
// and the Arabic thousands separator "٬". Typed into a number field, one
// is passed over without a word, as a pasted number loses its own.
bool isThousandsSeparator(QChar c);

// A number as Saudi users write it, in the digits the program writes:
// Arabic-Indic (٠–٩) and Persian (۰–۹) digits become 0–9 and the Arabic
// decimal separator ٫ a full stop; direction marks, which copying from a
// right-to-left text brings along unseen, are dropped; thousands separators
// (isThousandsSeparator) and blanks between two digits are removed, and blanks
// around the whole are trimmed. Anything else stays as it came.
QString normalisedNumber(QStringView text);

// The text that goes into a field when `arriving` comes in: normalised, and
// only if every character of it passes the field's key filter (any does
// when allowedSet is empty). Nothing when it is refused or comes to nothing.
std::optional<QString> acceptedText(QStringView allowedSet, QStringView arriving);

} // namespace keys
