// The application object meets its display: the name of the display the
// platform is going to open, and a guard that turns Qt's abort, when no
// platform can start (a display name with no server behind it, as after a
// closed remote session), into one line and status 1.
#pragma once

#include <QString>

#include <functional>

// The display the platform named by the environment opens (DISPLAY for X11,
// WAYLAND_DISPLAY for Wayland, else the platform itself), as the user knows
// it. Both X11 and Wayland names when Qt may try either.
QString displayToOpen();

// While a guard lives, Qt's messages are held back; a fatal one, which Qt
// gives when no platform can start, calls sayFailure and ends the program
// with status 1 instead of an abort. Once the guard ends (or is released),
// the held messages go out as they would have.
class DisplayStartGuard {
public:
    explicit DisplayStartGuard(std::function<void()> sayFailure);
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard &) = delete;
    DisplayStartGuard &operator=(const DisplayStartGuard &) = delete;

    // The application object stands: messages go out as usual from now on.
    void release();

private:
    bool active = true;
};
