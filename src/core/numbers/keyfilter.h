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
// (22), Ctrl+X (24), Ctrl+Y (25) and Ctrl+Z (26), though the fields know
// those keys by the keys pressed (ui::Field). Any other character code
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
// is passed over without a word, as a pasted number loses its own; but a
// comma in a field that takes decimals goes in, being perhaps its decimal
// mark (writtenNumber).
bool isThousandsSeparator(QChar c);

// A number as Saudi users write it, in the digits the program writes:
// Arabic-Indic (٠–٩) and Persian (۰–۹) digits become 0–9 and the Arabic
// decimal separator ٫ a full stop; direction marks, which copying from a
// right-to-left text brings along unseen, are dropped; thousands separators
// (isThousandsSeparator) and blanks between two digits are removed, and blanks
// around the whole are trimmed. Anything else stays as it came.
QString normalisedNumber(QStringView text);

// A number written in a number field (allowedSet WholeNumbers or
// DecimalNumbers) as the program writes it, digits as normalisedNumber
// makes them; nothing when the text is no such number. Blanks and the
// Arabic thousands separator between digits go. A comma ("," or "،") after
// a digit is a thousands separator before exactly three digits that end the
// number or stand before a further comma or the full stop ("12,500" is
// 12500); before one or two digits that end the number it is the decimal
// mark ("12,50" is 12.50, "1,5" is 1.5), which a whole-number field does
// not take. Any other comma, a second full stop ("1.2.3", "1..5") or a
// sign refuses the text. While the number is still being typed
// (stillTyping) a comma may end it, standing for nothing yet ("12," is 12);
// a full stop may end it either way ("5.").
std::optional<QString> writtenNumber(QStringView allowedSet, QStringView text, bool stillTyping = false);

// The text that goes into a field when `arriving` comes in: normalised, and
// only if every character of it passes the field's key filter (any does
// when allowedSet is empty); in a number field, the number it writes
// (writtenNumber). Nothing when it is refused or comes to nothing.
std::optional<QString> acceptedText(QStringView allowedSet, QStringView arriving);

} // namespace keys
