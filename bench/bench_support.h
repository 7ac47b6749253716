// What the benchmarks share: clocks, min and median of the rounds, the load
// average, files in and out, reference commands run without a shell, the
// memory figures of /proc, and the large texts they measure on.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace bench {

// `[rounds] [megabytes]` from the command line, each at least 1 (no round
// leaves no figure to print).
struct RunSize {
    int rounds;
    size_t megabytes;
};

inline RunSize roundsAndMegabytes(int argc, char **argv, int Rounds = 5, size_t Megabytes = 100)
{
    return {argc > 1 ? std::max(1, std::atoi(argv[1])) : Rounds,
            argc > 2 ? size_t(std::max(1, std::atoi(argv[2]))) : Megabytes};
}

// Wall clock, in seconds.
inline double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU time of the calling thread, in seconds: what another process's load
// does not add to.
inline double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline double median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V.size() % 2 ? V[V.size() / 2] : (V[V.size() / 2 - 1] + V[V.size() / 2]) / 2;
}

inline double minimum(const std::vector<double> &V) { return *std::min_element(V.begin(), V.end()); }

// The load average over 1, 5 and 15 minutes (-1 where it cannot be read).
inline std::array<double, 3> loadAverage()
{
    std::array<double, 3> load = {-1, -1, -1};
    if (getloadavg(load.data(), 3) != 3)
        load = {-1, -1, -1};
    return load;
}

// The line that ends a benchmark's figures: how busy the machine was.
inline void printLoadAverage()
{
    const auto load = loadAverage();
    std::printf("  load average %.2f %.2f %.2f\n", load[0], load[1], load[2]);
}

inline std::string readFile(const std::string &Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
}

inline void writeFile(const std::string &Path, const std::string &Bytes)
{
    std::ofstream(Path, std::ios::binary) << Bytes;
}

// Runs a program with its arguments (no shell); its output goes to Output
// when given, else to /dev/null. True only when it started and exited with 0.
inline bool runProgram(const std::string &Program, std::vector<std::string> Args, std::string *Output = nullptr)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(Program.c_str()));
    for (std::string &a : Args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    if (Output && ::pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (Output) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, Program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (Output) {
        ::close(pipeFds[1]);
        Output->clear();
        char chunk[4096];
        ssize_t n;
        while (started && (n = ::read(pipeFds[0], chunk, sizeof chunk)) > 0)
            Output->append(chunk, size_t(n));
        ::close(pipeFds[0]);
    }
    if (!started)
        return false;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The wall-clock seconds a reference command took; none when it could not
// start or failed, so that a broken reference never passes for a fast one.
inline std::optional<double> timedProgram(const std::string &Program, std::vector<std::string> Args)
{
    const double start = now();
    if (!runProgram(Program, std::move(Args)))
        return std::nullopt;
    return now() - start;
}

// A field of /proc/self/status in KB ("VmRSS:", "VmHWM:"); 0 when missing.
inline long statusKilobytes(const char *Field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == Field) {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// This program's own file, to start it again for a measure in a fresh process.
inline std::string selfPath()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, size_t(n)) : std::string();
}

// At least Bytes of CR LF lines of eight words, every fifth line empty;
// short enough that nothing wraps, the same text every run.
inline std::string proseLines(size_t Bytes)
{
    static const char *words[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
    std::string text;
    text.reserve(Bytes + 100);
    for (long i = 0; text.size() < Bytes; ++i) {
        if (i % 5 != 4)
            for (int w = 0; w < 8; ++w)
                text.append(words[(i + w) % 8]).push_back(' ');
        text += "\r\n";
    }
    return text;
}

// At least Bytes of German paragraphs as the editor holds them (CR LF ends):
// umlauts (escaped in a WordStar file), soft-space indents and dot lines now
// and then; the same text every run.
inline std::string wordstarParagraphs(size_t Bytes)
{
    std::mt19937 random(4711);
    static const char *words[] = {"Der", "Text", "wird", "umbrochen", "\x81" "ber", "die", "Zeile", "und",
                                  "Gr\x94\xE1" "e", "bleiben", "erhalten", "WordStar", "Absatz", "weich",
                                  "hart", "Ende"};
    std::string text;
    text.reserve(Bytes + 1024);
    while (text.size() < Bytes) {
        const int kind = int(random() % 10);
        if (kind == 0)
            text += ".PA\r\n";
        std::string paragraph = kind == 1 ? "\xB0\xB0\xB0" : "";
        const size_t length = 80 + random() % 600;
        while (paragraph.size() < length) {
            if (!paragraph.empty() && paragraph.back() != '\xB0')
                paragraph += ' ';
            paragraph += words[random() % std::size(words)];
        }
        text += paragraph + "\r\n";
    }
    return text;
}

} // namespace bench
