// Child processes started from the system's own bytes: a program name and
// arguments that are no UTF-8 (a file name kept as FileNameBytes gives it)
// reach the child unchanged, which QProcess, converting through the
// locale's encoding, cannot promise.
#pragma once

#include <QByteArray>
#include <QList>

struct ChildOutcome {
    bool started = false; // the program was found and executed
    int exitCode = -1;    // when waited for: its exit status, -1 after a signal
};

// Runs Program (looked up on PATH when it holds no "/") with Arguments,
// never through a shell. In WorkingDirectory when that is not empty. With
// Wait the call returns when the child has ended; without, the child runs
// detached in a session of its own and the call returns once it is started.
ChildOutcome RunChild(const QByteArray &Program, const QList<QByteArray> &Arguments,
                      const QByteArray &WorkingDirectory, bool Wait);
