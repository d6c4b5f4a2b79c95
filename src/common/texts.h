#pragma once
// Texts the whole program shares.

#include <QStringView>

namespace texts {

// Title of every message box of the main window and its dialogs.
inline constexpr QStringView ProgramTitle = u"برنامج Tarvelo 4.3";

} // namespace texts
