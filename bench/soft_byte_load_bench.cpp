// A WordStar file whose text holds the byte soft spaces are marked with (an
// escaped degree sign near its end) against the same file without it, side
// by side in one run, each opened in a fresh process:
//   open   the CPU time of the open in a window (process CPU, so that threads
//          count) and the peak memory of the process (VmHWM), checked by
//          the lines loaded (the sign is text, the soft spaces are marks);
//   typed  the first "°" (byte 176) typed into the opened document, which
//          moves the mark away from it when the text had none: its CPU time,
//          against a plain letter typed just before it and a second "°"
//          typed after it, checked by the marks and signs in the lines after
//          (every soft space still a mark, both signs text).
// Printed are the medians over the rounds and the ratios with/without.
//
//   bench_soft_byte_load_bench [rounds] [megabytes]
#include "bench_editor.h"
#include "bench_support.h"
#include "document/wordstar_writer.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bench;

[[noreturn]] void fail(const std::string &What)
{
    std::fprintf(stderr, "FAILED: %s\n", What.c_str());
    std::exit(1);
}

// Types the byte itself (176 is "░" in code page 850, "°" in 1252).
class TypingEditor : public BenchEditor {
public:
    using BenchEditor::BenchEditor;
    using TWordstarEditor::TypeCharacter;
};

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The soft spaces and the 176 characters in the lines.
std::pair<long, long> marksAndSigns(TypingEditor &e)
{
    const char mark = char(e.IndentChar(nullptr));
    long marks = 0, signs = 0;
    for (PLine l = e.FirstLine(); l; l = l->Next)
        for (const char c : e.LineText(l)) {
            marks += c == mark;
            signs += c == '\xB0' && c != mark;
        }
    return {marks, signs};
}

// `--child FOLDER FILE`: opens the file in a window, then types a letter and
// 176 twice at the end of the text; prints the open's CPU seconds, the peak
// memory in KB, the three keys' CPU seconds, the marks and the 176
// characters in the lines after the open and after the keys, and whether
// the mark moved.
int childMain(const std::string &Folder, const std::string &Path)
{
    ScriptedModalDriver modal;
    const double t0 = processSeconds();
    ShownDocument<TypingEditor> d = showDocument<TypingEditor>(Folder, QString::fromStdString(Path));
    const double open = processSeconds() - t0;
    const long peak = statusKilobytes("VmHWM:");
    const unsigned char mark = d.e->IndentChar(nullptr);
    const auto [marks, signs] = marksAndSigns(*d.e);
    d.e->CursorTextEnd();
    double keys[3];
    for (int k = 0; k < 3; ++k) {
        const double k0 = processSeconds();
        d.e->TypeCharacter(k == 0 ? 'x' : '\xB0');
        keys[k] = processSeconds() - k0;
    }
    const auto [marksAfter, signsAfter] = marksAndSigns(*d.e);
    std::printf("%.6f %ld %.6f %.6f %.6f %ld %ld %ld %ld %d\n", open, peak, keys[0], keys[1], keys[2], marks, signs,
                marksAfter, signsAfter, int(d.e->IndentChar(nullptr) != mark));
    return 0;
}

struct Sample {
    double open = 0, letter = 0, first = 0, second = 0;
    long peakKb = 0, marks = 0, signs = 0, marksAfter = 0, signsAfter = 0;
    int moved = 0;
};

Sample measured(const std::string &Folder, const std::string &Path)
{
    std::string out;
    if (!runProgram(selfPath(), {"--child", Folder, Path}, &out))
        fail("the measuring process for " + Path);
    Sample s;
    if (std::sscanf(out.c_str(), "%lf %ld %lf %lf %lf %ld %ld %ld %ld %d", &s.open, &s.peakKb, &s.letter, &s.first,
                    &s.second, &s.marks, &s.signs, &s.marksAfter, &s.signsAfter, &s.moved)
        != 10)
        fail("the measuring process for " + Path + " said: " + out);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return childMain(argv[2], argv[3]);
    ScriptedModalDriver modal;
    const auto [rounds, megabytes] = roundsAndMegabytes(argc, argv, 3);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string plain = WriteWordStar(wordstarParagraphs(megabytes * 1000 * 1000), {}).bytes;
    const std::string paths[2] = {folder + "without.ws", folder + "with.ws"};
    writeFile(paths[0], plain);
    writeFile(paths[1], plain + "25\x1B\xB0\x1C" "C\r\n");
    std::printf(".ws of %zu bytes, without and with an escaped 176 at its end\n", plain.size());
    // The settings folder gets its first run's files before anything is measured.
    measured(folder, paths[0]);

    std::vector<double> open[2], peak[2], letter[2], first[2], second[2];
    for (int r = 0; r < rounds; ++r) {
        Sample s[2];
        for (int k : {r % 2, 1 - r % 2})
            s[k] = measured(folder, paths[k]);
        // Every soft space comes back as a mark; the sign is text.
        if (s[0].marks != s[1].marks || s[0].marks == 0 || s[0].signs != 0 || s[1].signs != 1)
            fail("the files loaded " + std::to_string(s[0].marks) + " and " + std::to_string(s[1].marks)
                 + " soft spaces, " + std::to_string(s[0].signs) + " and " + std::to_string(s[1].signs) + " signs");
        // The typed signs are text, and so is nothing else; the mark moved
        // only where it was 176.
        for (int k : {0, 1})
            if (s[k].marksAfter != s[k].marks || s[k].signsAfter != s[k].signs + 2 || s[k].moved != (k == 0))
                fail(std::string(k ? "with" : "without") + ": after the keys " + std::to_string(s[k].marksAfter)
                     + " soft spaces and " + std::to_string(s[k].signsAfter) + " signs, the mark "
                     + (s[k].moved ? "moved" : "stayed"));
        for (int k : {0, 1}) {
            open[k].push_back(s[k].open);
            peak[k].push_back(double(s[k].peakKb) / 1024.0);
            letter[k].push_back(s[k].letter);
            first[k].push_back(s[k].first);
            second[k].push_back(s[k].second);
        }
    }
    std::printf("open in a window (%d rounds, medians)\n", rounds);
    std::printf("  CPU        without %8.3f s   with %8.3f s   ratio %5.2fx\n", median(open[0]), median(open[1]),
                median(open[1]) / median(open[0]));
    std::printf("  peak       without %8.1f MB  with %8.1f MB  ratio %5.2fx\n", median(peak[0]), median(peak[1]),
                median(peak[1]) / median(peak[0]));
    std::printf("first 176 typed after a letter (moves the mark where the text had none), CPU\n");
    for (int k : {0, 1})
        std::printf("  %-8s   letter %8.4f s   first %8.4f s   second %8.4f s\n", k ? "with" : "without",
                    median(letter[k]), median(first[k]), median(second[k]));
    std::printf("  the move on %zu MB: %.4f s over the letter (%s 0.1 s)\n", megabytes,
                median(first[0]) - median(letter[0]), median(first[0]) < 0.1 ? "within" : "over");
    printLoadAverage();
    return 0;
}
