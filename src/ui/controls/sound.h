#pragma once
// The warning sound of a refused key or text: the system's bell, or, in its
// place, a listener a test sets, as tests answer the message boxes
// (messages.h), so that a test hears every beep the user would.

#include <functional>

namespace sound {

void beep();

// Hears the beeps instead of the bell; an empty function brings the bell
// back.
using Listener = std::function<void()>;
void setListener(Listener listener);

} // namespace sound
