#pragma once
// The look every window shares: right to left, an Arabic face, Latin digits.

class QApplication;

namespace ui {

// Sets up the application once, before the first window is built.
void setUpApplication(QApplication &app);

} // namespace ui
