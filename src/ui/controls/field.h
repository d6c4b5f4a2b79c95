#pragma once
// A single-line text field. Setting it from code runs its handler at once,
// as typing would, and setting the value it already has runs nothing. A
// numeric field filters typed keys through FilterKey and beeps on a refused
// one (Enter and Escape too); the editing keys its menu offers (Ctrl+A,
// Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z, Ctrl+Y) work in every field, known by
// the keys pressed whatever text the keyboard layout gives them, and a typed
// thousands separator is passed over without a word (but for a comma in a
// field that takes decimals, which may be its mark). Whatever text arrives
// by any route (a key, Ctrl+V, Shift+Insert, the menu's Paste, a middle
// click, a drop, an input method) is written the program's way first
// (keys::acceptedText: Arabic-Indic digits become Latin ones, thousands
// separators and direction marks go) and then goes in whole or not at all;
// a number field holds a number, or one on the way, at all times: a comma
// before one or two final digits is the decimal mark of a field that takes
// decimals, one before three digits separates thousands, and a second full
// stop or any other comma is refused (keys::writtenNumber); left, the field
// shows the number it counts. The user can bring in at most 15 characters
// (and, in a field with a largest number, no larger number), while text
// written by the program is never cut. A refused text beeps and leaves a passing note at
// the field saying what it takes ("أرقام فقط"), or how long it may be. Undo
// only goes back to texts the field held, so it never brings in a
// character the field refuses. A read-only field whose copyRequested is
// connected is a figure: Ctrl+C reports copyRequested instead of copying
// the selection. A field with the focus is edged in the highlight, two
// pixels wide, over the style's faint line.

#include "core/numbers/input_limits.h"

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QStringView>

#include <optional>

class QContextMenuEvent;
class QDropEvent;
class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QWidget;

namespace ui {

class Field : public QLineEdit
{
    Q_OBJECT
public:
    enum class OnClick { Nothing, SelectAll, Clear };

    static constexpr int MaxTypedLength = 15;

    explicit Field(QWidget *parent, const QString &name, const QString &text = {});

    void setValue(const QString &text);
    // Shows a value without running the field's handler: drawing a figure
    // the program has already worked out.
    void showValue(const QString &text);
    // The field's text, but in a number field the number it counts as the
    // program writes it ("12.50" for "12,50", "12500" for "12,500").
    QString value() const;

    // How the figure shown was reached; empty for none.
    void setExplanation(const QString &how);
    QString explanation() const { return accessibleDescription(); }

    void setKeySet(QStringView allowed) { m_keySet = allowed; }
    // The largest number the user may bring in, and the note that says so
    // when a text would make the field's number larger.
    void setLargest(double largest, const QString &note);
    // The largest number of its kind, with its note (input_limits.h).
    void setLargest(const limits::Largest &largest) { setLargest(largest.value, largest.note.toString()); }
    void setOnClick(OnClick behaviour) { m_onClick = behaviour; }


signals:
    void changed();
    void clicked();
    void doubleClicked();
    void copyRequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Pastes the clipboard's text by the field's rule; an empty or
    // unavailable clipboard changes nothing.
    void pasteChecked(QClipboard::Mode mode = QClipboard::Clipboard);
    // The arriving text as it goes in, replacing `replaced` characters, or
    // nothing (after the refusal) when the field refuses it.
    std::optional<QString> admitted(const QString &arriving, qsizetype replaced);
    // A beep, and the note saying why when there is one.
    void refuse(const QString &why);

    bool takesNumbers() const;
    // A number field left shows its number as the program writes it.
    void writeNumberAsCounted();
    // The field's text once `arriving` replaces the selection at the cursor.
    QString textWith(const QString &arriving) const;

    QStringView m_keySet;
    std::optional<double> m_largest;
    QString m_largestNote;
    OnClick m_onClick = OnClick::Nothing;
    int m_lengthBeforeEdit = 0;
    bool m_quiet = false;
    friend class TypedLengthValidator;
};

// For a window's destructor: the window going away runs none of its
// children's handlers. A field with the focus reports its editing finished
// as it goes, and a handler would run into the half-destroyed window.
void silenceChildren(QWidget *window);

} // namespace ui
