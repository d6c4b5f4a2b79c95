#pragma once
// A passing note: a few words in a small bubble at the control they are
// about, which go away by themselves after a few seconds. It answers what
// the user just did (a key a field refused, a table copied) without a box
// to dismiss; it takes neither the focus nor the pointer, so the user goes
// on typing or clicking through it. A window shows one note at a time, the
// last one.

#include <QList>
#include <QString>

#include <chrono>

class QWidget;

namespace ui {

inline constexpr std::chrono::milliseconds NoteShownFor{3500};

// Where the note stands against the controls it is about.
enum class NotePlace {
    // Just under them, at their right edge, as for a field.
    Under,
    // Inside them along their foot, at their right, as for a table, whose
    // foot is usually met by the window's buttons.
    InsideFoot,
    // At the top of the window, in its middle, for what concerns the whole
    // window (its size).
    AtTop,
};

// Shows the note about these controls (of one window; the first one's
// window holds it, as its child named "PassingNote").
void showNote(const QList<QWidget *> &about, const QString &text, NotePlace place);

} // namespace ui
