// The order of the /CLIP runs of one user on one display. Each run draws a
// turn when it hands its text to a background copy; of the copies, only the
// one of the latest turn keeps the clipboard. A copy takes the clipboard only
// while it holds the turns' lock and no later turn has been drawn, so that a
// slow copy of an earlier run can never take the clipboard after a later one
// did; and a copy that serves the clipboard ends once a later one takes it.
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QString>

#include <cstdint>
#include <functional>

// The file names (without their endings) under which the turns of the
// display are kept in Folder: one name per display, made of a digest, so
// that nothing of the display's name leaves the folder. Empty when Folder is.
QString ClipTurnsBase(const QString &Folder, const QByteArray &Display);
// The same for the per-user runtime folder and the display the environment
// names (DISPLAY and WAYLAND_DISPLAY); the ways of naming one X server
// (":52", "unix:52", ":52.0") give one name, for it has one clipboard.
QString ClipTurnsBase();

// The next turn (1, 2, ...) at Base; 0 when the turns cannot be kept there.
uint64_t DrawClipTurn(const QString &Base);

// The right to take the clipboard, held by one copy at a time: waits until
// no other copy holds it. Without a place for the turns nothing is held, and
// every turn counts as the latest (the copies take the clipboard as they come).
class ClipTurnLock {
public:
    explicit ClipTurnLock(const QString &Base);
    ~ClipTurnLock();
    ClipTurnLock(const ClipTurnLock &) = delete;
    ClipTurnLock &operator=(const ClipTurnLock &) = delete;

    // No later turn than Turn was drawn, and no copy of a later one took
    // the clipboard.
    bool IsLatest(uint64_t Turn) const;
    // Notes that the copy of Turn takes the clipboard now.
    void Take(uint64_t Turn);
    void Release();
    // The Base the lock was made for.
    const QString &Place() const;

private:
    QString Base;
    int Descriptor = -1;
};

// Watches, while a copy serves the clipboard, for a copy of a later turn
// that takes it; Passed is called on the event loop when one did.
class ClipTurnWatch {
public:
    ClipTurnWatch(const QString &Base, uint64_t Turn, std::function<void()> Passed);

private:
    void Check();

    QString Base;
    uint64_t Turn;
    std::function<void()> Passed;
    QFileSystemWatcher Watcher;
};
