/*
 * Routes each beep through one shared, replaceable function slot.
 */
#include "ui/controls/sound.h"

#include <QApplication>

namespace sound {
namespace {

Listener &listener()
{
    // Starts empty, so the bell rings until a listener is set.
    static Listener current;
    return current;
}

} // namespace

void beep()
{
    if (listener())
        listener()();
    else
        QApplication::beep();
}

void setListener(Listener next)
{
    listener() = std::move(next);
}

} // namespace sound
