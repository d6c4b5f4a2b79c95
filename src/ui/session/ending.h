#pragma once
// How the program ends without losing what it remembers: when the system
// asks it to end (SIGTERM at shutdown, SIGHUP when its terminal goes,
// SIGINT from Ctrl+C), when the desktop session ends, and when its last
// window closes, what is not yet written is written (remembered::writeNow)
// and the program ends as if its windows were closed.

class QGuiApplication;

namespace ending {

// Watches for the signals and the session's end from now on.
void watch(QGuiApplication &app);

} // namespace ending
