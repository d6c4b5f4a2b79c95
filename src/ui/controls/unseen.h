#pragma once
// What a window does not show is hidden, so that neither Tab nor a screen
// reader meets it: a part lying wholly outside the window, as the text of
// the closed special allowances, and a part lying wholly under an opaque
// panel stacked above it, as what the scale panel covers in the compact
// view. A part the user sees in part keeps showing, and the same is asked
// of the parts of a frame. What was hidden this way shows again as soon as
// any of it comes into view, so a sliding panel shows from its first step
// into the window and hides once it is wholly out.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui {

// Made by the window, and goes with it.
class UnseenParts : public QObject
{
    Q_OBJECT
public:
    explicit UnseenParts(QWidget *window) : QObject(window), m_window(window) {}

    // The parts of the window to look at, and the opaque panels that may
    // cover them, once the window has made them.
    void watch(const QList<QWidget *> &parts, const QList<QWidget *> &covers);

    // A part its owner shows and hides, as a chosen panel: shown, when
    // wanted, only where the user can see it.
    void setWanted(QWidget *part, bool wanted);

    // Hides what the window does not show now and shows again what it hid
    // that the user can see now; after parts moved, the window changed its
    // size or a panel was raised or lowered.
    void update();

    // Whether the user cannot see any of the control: it lies outside its
    // window, or under the covers stacked above it.
    bool unseen(const QWidget *control) const;

    // Whether the control is hidden here for now: for where it lies, or
    // until its owner wants it (unlike a control its panel hides because
    // it has no use, as another variant of the panel).
    bool hides(const QWidget *control) const;

private:
    void look(QWidget *part);

    QWidget *m_window;
    QList<QPointer<QWidget>> m_parts;
    QList<QPointer<QWidget>> m_covers;
    QList<QPointer<QWidget>> m_hidden;
    QList<QPointer<QWidget>> m_unwanted;
};

} // namespace ui
