#pragma once
// The size the whole program is shown at, for large screens: Ctrl+= (or
// Ctrl++) one step larger, Ctrl+- one step smaller, Ctrl+0 back to the
// windows as designed. Fonts, controls, pictures and windows grow together,
// in every window alike, and the size is remembered between runs.

#include <array>

class QApplication;

namespace ui::zoom {

// The sizes, in percent of the design; 100 is the program as designed.
inline constexpr std::array<int, 5> Steps{100, 125, 150, 175, 200};

// The size shown now.
int percent();

// Shows every window anew at `percent` (one of Steps; other values are
// taken to the nearest) and remembers it.
void setPercent(int percent);

// Before the first window: the size remembered from the last run.
void restoreSaved();

// The zoom keys work in every window of the program from now on; not while
// a dialog waits for an answer or a list is dropped down.
void watchKeys(QApplication &app);

} // namespace ui::zoom
