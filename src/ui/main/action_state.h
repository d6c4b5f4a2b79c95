#pragma once
// Where the main window stands in a user action, shared with its panels.
//
// A user action may run several handlers in turn (a new scale group runs
// the category's and the grade's); the window computes its model once when
// the outermost of them returns, and every panel then draws from it. A
// field the user changes recomputes its own panel; what the program writes
// into fields while a handler runs or a panel draws runs nothing.

#include <QScopedValueRollback>

#include <utility>


class ActionState
{
public:
    // Within a handler of the selection, or drawing.
    bool busy() const { return m_depth > 0 || m_drawing; }
    bool drawing() const { return m_drawing; }

    // Runs what a field the user changed sets off, unless the program is
    // already at work.
    template <typename Recompute>
    void recompute(Recompute &&work)
    {
        if (busy())
            return;
        const QScopedValueRollback drawing(m_drawing, true);
        std::forward<Recompute>(work)();
    }

    // Draws what follows from the selection, with every field the drawing
    // writes kept quiet.
    template <typename Draw>
    void draw(Draw &&work)
    {
        const QScopedValueRollback drawing(m_drawing, true);
        std::forward<Draw>(work)();
    }

    // A handler of the selection begins and ends; leave() tells whether
    // the outermost one ended.
    void enter() { ++m_depth; }
    bool leave() { return --m_depth == 0; }

private:
    int m_depth = 0;
    bool m_drawing = false;
};
