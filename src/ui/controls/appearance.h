#pragma once
// The look every window shares: right to left, an Arabic face, Latin digits;
// and the keys every window shares (Shift+F10 for a control's menu).

#include <qnamespace.h>

class QApplication;

namespace ui {

// The frame of a message box and of every dialog: its title and a close
// button, nothing to minimise or maximise.
inline constexpr Qt::WindowFlags DialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The size of the program's font, in points, at its designed size.
inline constexpr double FontPoints = 9;

// Sets up the application once, before the first window is built.
void setUpApplication(QApplication &app);

} // namespace ui
