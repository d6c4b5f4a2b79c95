#pragma once
// Whether the program has a screen to open its window on, asked before the
// toolkit is: without one the toolkit ends the program with advice that
// does not help (reinstalling it). The program says instead, in Arabic and
// in English, what is missing and what to do.

#include <QString>

namespace screen {

// Why the window cannot open, for the terminal, or nothing when it can as
// far as can be told. `platform` and `display` are the -platform and
// -display options given, empty when none is; the environment's
// QT_QPA_PLATFORM and DISPLAY stand in for them.
QString whyNone(const QString &platform, const QString &display);

} // namespace screen
