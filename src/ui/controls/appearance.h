#pragma once
// The look every window shares: right to left, an Arabic face, Latin digits;
// and the keys every window shares (Shift+F10 for a control's menu).

class QApplication;

namespace ui {

// The size of the program's font, in points, at its designed size.
inline constexpr double FontPoints = 9;

// Sets up the application once, before the first window is built.
void setUpApplication(QApplication &app);

} // namespace ui
