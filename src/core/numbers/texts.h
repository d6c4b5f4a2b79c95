#pragma once
// Texts the whole program shares.

#include "core/version.h"

#include <QString>

namespace texts {

// The program's name with its version: "Tarvelo 4.3".
inline QString programName() { return QStringLiteral("Tarvelo ") + version::Number; }

// Title of every message box of the main window and its dialogs.
inline QString programTitle() { return QStringLiteral("برنامج ") + programName(); }

// A text of a constant table, written as UTF-16.
inline QString text(const char16_t *s) { return QString::fromUtf16(s); }

} // namespace texts
