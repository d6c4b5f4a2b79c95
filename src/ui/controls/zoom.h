#pragma once
// The size the whole program is shown at, for large screens: Ctrl+= (or
// Ctrl++) one step larger, Ctrl+- one step smaller, Ctrl+0 back to the
// windows as designed. Fonts, controls, pictures and windows grow together,
// in every window alike, and the size is remembered between runs.
//
// The windows are designed in twips and points: the size is a factor of
// both. A twip becomes that many times larger (ui::px), and so does the
// application's font; at a new size every control placed in twips
// (placement.h) is placed again, and a window that works out part of its
// layout itself does it again when told (onChange). Windows opened later
// are built at the size in force.

#include <QObject>
#include <QSize>

#include <array>

class QApplication;
class QWidget;

namespace ui::zoom {

// The sizes, in percent of the design; 100 is the program as designed.
inline constexpr std::array<int, 5> Steps{100, 125, 150, 175, 200};

// The size shown now, in percent and as a factor of the design (1 at 100%).
int percent();
double factor();

// Told after every control has taken its place at a new size; `growth` is
// the new size over the old, for what the user may size himself.
class Changes : public QObject
{
    Q_OBJECT
signals:
    void changed(double growth);
};
Changes &changes();

// Runs `layOut` (which may take the growth) after each change of the size
// while `context` lives.
template <typename Functor>
void onChange(QObject *context, Functor layOut)
{
    QObject::connect(&changes(), &Changes::changed, context, layOut);
}

// Gives a widget its own font size in points at the designed size, which
// grows with the zoom as the application's font does.
void setPointSize(QWidget *widget, double points);

// Sizes a window the user may size to `size`, as far as the available area
// of its screen allows, frame included: such a window never opens or grows
// beyond the screen, and what it shows scrolls instead.
void resizeWithin(QWidget *window, QSize size);

// A window designed at a fixed size, for a screen too small for it at a
// large size: its controls go on a page of that size, which scrolls within
// the window where the available area of the screen, frame included, is
// smaller; the window is the page's size as far as the area allows, at
// every size of the zoom. Called once the window's controls are made;
// returns the page. Such a window never keeps a step from being taken.
QWidget *scrollWhenShort(QWidget *window);

// Shows every window anew at `percent` (one of Steps; other values are
// taken to the nearest) and remembers it.
void setPercent(int percent);

// Before the main window first shows: the largest size, up to the one in
// force, at which it fits the available area of its screen, frame
// included. What is remembered stays, for a larger screen.
void fitOnOpening(QWidget &window);

// A window of a fixed size that grew by itself (the main window's full
// view): the largest size, up to the one in force, at which it fits the
// available area of its screen, frame included. True when the size
// changed; what is remembered stays, as above.
bool shrinkToFit(QWidget &window);

// Before the first window: the size remembered from the last run.
void restoreSaved();

// The zoom keys work in every window of the program from now on; not while
// a dialog waits for an answer or a list is dropped down. A step larger is
// not taken while a window of a fixed size would not fit its screen at it:
// it beeps and says so. The window the keys were pressed in says the size
// it changed to for a moment; every open window keeps its top corner (the
// right one, as the windows read right to left) where it was.
void watchKeys(QApplication &app);

} // namespace ui::zoom
