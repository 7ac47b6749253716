#include "frame/child_process.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Everything the child needs is made before the fork: after it, a program
// with threads may only call what is safe in a signal handler.
struct PreparedCall {
    std::vector<std::string> strings;
    std::vector<char *> argv;
    std::string folder;

    PreparedCall(const QByteArray &Program, const QList<QByteArray> &Arguments, const QByteArray &WorkingDirectory)
        : folder(WorkingDirectory.toStdString())
    {
        strings.push_back(Program.toStdString());
        for (const QByteArray &argument : Arguments)
            strings.push_back(argument.toStdString());
        for (std::string &s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
    }
};

// In the child: changes folder and executes; on failure the reason goes
// back through the pipe that the exec would have closed.
[[noreturn]] void ExecuteChild(const PreparedCall &Call, int ReportFd)
{
    if (!Call.folder.empty() && ::chdir(Call.folder.c_str()) != 0) {
        const int error = errno;
        (void)!::write(ReportFd, &error, sizeof error);
        ::_exit(127);
    }
    ::execvp(Call.argv[0], Call.argv.data());
    const int error = errno;
    (void)!::write(ReportFd, &error, sizeof error);
    ::_exit(127);
}

pid_t WaitFor(pid_t Child, int &Status)
{
    pid_t ended;
    do
        ended = ::waitpid(Child, &Status, 0);
    while (ended < 0 && errno == EINTR);
    return ended;
}

// True when the exec succeeded: the pipe closed without a word.
bool ExecSucceeded(int ReadFd)
{
    int error = 0;
    ssize_t got;
    do
        got = ::read(ReadFd, &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(ReadFd);
    return got == 0;
}

} // namespace

ChildOutcome RunChild(const QByteArray &Program, const QList<QByteArray> &Arguments,
                      const QByteArray &WorkingDirectory, bool Wait)
{
    ChildOutcome outcome;
    if (Program.isEmpty())
        return outcome;
    const PreparedCall call(Program, Arguments, WorkingDirectory);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return outcome;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return outcome;
    }
    if (child == 0) {
        ::close(report[0]);
        if (Wait)
            ExecuteChild(call, report[1]);
        // Detached: a session of its own, and a grandchild that nobody has to
        // wait for once this child has ended.
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0)
            ExecuteChild(call, report[1]);
        if (grandchild < 0) {
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    outcome.started = ExecSucceeded(report[0]);
    // The program itself, or the short-lived child that started it detached.
    int status = 0;
    if (WaitFor(child, status) == child && Wait && outcome.started)
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
