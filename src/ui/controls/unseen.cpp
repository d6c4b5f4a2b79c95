#include "ui/controls/unseen.h"

#include "ui/controls/frame.h"

#include <QRegion>

namespace ui {

namespace {

// The part of the window the control takes, where its frames do not cut it
// off.
QRect areaInWindow(const QWidget *control, const QWidget *window)
{
    QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    for (const QWidget *frame = control->parentWidget(); frame && frame != window; frame = frame->parentWidget())
        area &= QRect(frame->mapTo(window, QPoint(0, 0)), frame->size());
    return area & window->rect();
}

// The part of the window, child of the window itself, that holds the
// control; the window's parts are stacked in the order of its children.
const QWidget *windowPart(const QWidget *control, const QWidget *window)
{
    while (control->parentWidget() && control->parentWidget() != window)
        control = control->parentWidget();
    return control;
}

bool stackedAbove(const QWidget *cover, const QWidget *control, const QWidget *window)
{
    const QObjectList &stack = window->children();
    const auto *coverPart = windowPart(cover, window), *controlPart = windowPart(control, window);
    return coverPart != controlPart
           && stack.indexOf(const_cast<QWidget *>(coverPart)) > stack.indexOf(const_cast<QWidget *>(controlPart));
}

bool holds(const QList<QPointer<QWidget>> &list, const QWidget *widget)
{
    for (const QPointer<QWidget> &held : list)
        if (held == widget)
            return true;
    return false;
}

void drop(QList<QPointer<QWidget>> &list, const QWidget *widget)
{
    list.removeIf([widget](const QPointer<QWidget> &held) { return !held || held == widget; });
}

} // namespace

void UnseenParts::watch(const QList<QWidget *> &parts, const QList<QWidget *> &covers)
{
    for (QWidget *part : parts)
        m_parts << part;
    for (QWidget *cover : covers)
        m_covers << cover;
}

void UnseenParts::setWanted(QWidget *part, bool wanted)
{
    if (!wanted) {
        drop(m_hidden, part);
        if (!holds(m_unwanted, part))
            m_unwanted << part;
        part->hide();
        return;
    }
    drop(m_unwanted, part);
    if (unseen(part)) {
        if (!holds(m_hidden, part))
            m_hidden << part;
        part->hide();
    } else {
        drop(m_hidden, part);
        part->show();
    }
}

void UnseenParts::update()
{
    for (const QPointer<QWidget> &part : std::as_const(m_parts))
        if (part)
            look(part);
}

bool UnseenParts::unseen(const QWidget *control) const
{
    QRegion seen(areaInWindow(control, m_window));
    for (const QPointer<QWidget> &cover : m_covers)
        if (cover && cover->isVisibleTo(m_window) && stackedAbove(cover, control, m_window))
            seen -= areaInWindow(cover, m_window);
    return seen.isEmpty();
}

bool UnseenParts::hides(const QWidget *control) const
{
    return holds(m_hidden, control) || holds(m_unwanted, control);
}

// A part its owner hides, or hid while it was shown, is left alone; a frame
// seen in part has its own parts looked at.
void UnseenParts::look(QWidget *part)
{
    if (holds(m_unwanted, part))
        return;
    const bool hiddenHere = hides(part);
    if (part->isHidden() && !hiddenHere)
        return;
    if (unseen(part)) {
        if (!hiddenHere) {
            m_hidden << part;
            part->hide();
        }
        return;
    }
    if (hiddenHere) {
        drop(m_hidden, part);
        part->show();
    }
    if (!qobject_cast<Frame *>(part))
        return;
    for (QObject *child : part->children())
        if (auto *inner = qobject_cast<QWidget *>(child); inner && !inner->isWindow())
            look(inner);
}

} // namespace ui
