#pragma once
// The toolkit's floor for one user action: what the action changed in its
// window (texts, list entries, the chosen rows, places, what shows, colours,
// pictures), taken from the real window once, then set again on the
// window's floor (floor_form.h) with plain Qt setters and no handler.
//
// Setting the same texts into the same kinds of widget and repainting them
// is what Qt would cost a program that knew every figure beforehand, so
// what an action costs beyond it is the program's own: the cascade, the
// model, its own widgets' extras and any change it makes twice. Measuring
// Qt's share on the same machine in the same run lets a ratio travel
// between machines where a time in milliseconds does not.

#include "floor_form.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace widgetfloor {

// The changes that take a floor window from one recorded state of the real
// window to the next, bound to the floor's widgets. Pictures are drawn when
// the changes are made, so applying them costs only Qt's setting, laying
// out and (with the repaint that follows) painting.
class Changes
{
public:
    // Where the lists are scrolled to is left to Qt while an action is
    // timed (choosing a row scrolls to it, as on the real window); between
    // actions the floor's lists are scrolled as the window's were.
    enum class Scrolling { LeftToQt, AsRecorded };

    Changes() = default;
    Changes(QWidget *floor, const WidgetPlan &from, const WidgetPlan &to, Scrolling scrolling);
    void apply() const;
    int count() const { return int(m_changes.size()); }

private:
    struct Change {
        QWidget *widget = nullptr;
        unsigned what = 0;
        WidgetPlan target; // without its children
        QPixmap picture;
    };
    void bind(QWidget *floorWidget, const WidgetPlan &from, const WidgetPlan &to, Scrolling scrolling);

    std::vector<Change> m_changes;
};

// The widgets whose shown state differs between two plans of one window,
// each with what differs; a different set of widgets is a difference too.
QStringList differences(const WidgetPlan &a, const WidgetPlan &b);

// One action on the floor: lists scrolled to the row about to be chosen
// (untimed, as on the window), the action's changes (timed), and what
// followed once the panels finished sliding (untimed).
struct FloorAction {
    Changes prepare;
    Changes act;
    Changes settle;
};

} // namespace widgetfloor
