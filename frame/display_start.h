// The application object meets its display: what the platforms named by
// the environment are going to open, and a guard that turns Qt's abort, when
// no platform can start (a display name with no server behind it, as after a
// closed remote session), into one line and status 1.
#pragma once

#include <QString>

#include <functional>

// "cannot open" and the display the platforms named by the environment open
// (DISPLAY for X11, WAYLAND_DISPLAY for Wayland, else the platform itself),
// as the user knows it: the display of each platform a list in
// QT_QPA_PLATFORM tries, both X11 and Wayland names when Qt picks one by the
// session, and that none is set when the X platform is named without one.
QString displayNotOpened();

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
