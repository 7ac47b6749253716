// A key at the end of a 100 MB document against the same key in a 10-line
// one: the real editor class in a shown window with the status caption, for
// plain text, a WordStar document and a formatted one. Each key is what the
// window does for it: the key, then the timer tick that brings the status
// and the right margin up to date, and the repaint. Typed characters and Backspace, Up and
// Down, Enter and Backspace joining the lines again leave the text as it
// was; the benchmark checks that, and that the caption shows the cursor's
// line.
//
// Figures are CPU time of this thread, per key; each round plays the keys in
// both documents, one right after the other (the order alternating), so both
// see the same load.
// Printed: for every document kind and key, the time per key in both and the
// ratio, min and median over the rounds, and the load average.
//
//   bench_key_at_end [rounds] [megabytes]
#include "bench_editor.h"
#include "bench_support.h"
#include "frame/key_codes.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace bench;

enum Key { Typed, Backspace, Up, Down, Enter, KeyKinds };
const char *KeyNames[] = {"typed", "Backspace", "Up", "Down", "Enter"};

void press(BenchEditor &E, TCommandCode Code)
{
    E.KeyPressed(Code, 1);
}

void tick(BenchEditor &E)
{
    E.TimerTick();
    E.UpdateStatusLine(false);
    E.repaint();
}

// One round: per key kind, the CPU seconds per key.
std::vector<double> playRound(BenchEditor &E, int Keys)
{
    // The status counts paragraphs only in the window with the focus.
    E.window()->activateWindow();
    E.setFocus();
    QApplication::processEvents();
    const bool focused = E.hasFocus();
    std::vector<double> sum(KeyKinds, 0.0);
    const int32_t lines = E.LineCount();
    const std::string last = E.LineText(E.LastLine());
    const std::string text = allText(E);
    E.GotoPosition(TEditorPos{lines, int32_t(last.size()) + 1});
    tick(E);
    auto timed = [&](Key K, auto &&Press) {
        const double t0 = threadSeconds();
        Press();
        tick(E);
        sum[K] += threadSeconds() - t0;
    };
    for (int i = 0; i < Keys; ++i)
        timed(Typed, [&] {
            char c = 'q';
            E.CharTyped(c, 1);
        });
    for (int i = 0; i < Keys; ++i)
        timed(Backspace, [&] { press(E, VK_BACK); });
    for (int i = 0; i < Keys; ++i)
        timed(Up, [&] { press(E, VK_UP); });
    for (int i = 0; i < Keys; ++i)
        timed(Down, [&] { press(E, VK_DOWN); });
    E.GotoPosition(TEditorPos{lines, int32_t(last.size()) + 1});
    for (int i = 0; i < Keys; ++i)
        timed(Enter, [&] { press(E, VK_RETURN); });
    for (int i = 0; i < Keys; ++i) {
        press(E, VK_BACK);
        tick(E);
    }
    // The paragraph the keys went through may wrap anew at the window's
    // margin, so the text is compared, not its lines.
    if (allText(E) != text) {
        std::fprintf(stderr, "the keys did not give the text back (%d lines, was %d)\n", E.LineCount(), lines);
        std::exit(1);
    }
    E.UpdateStatusLine(true);
    const std::string caption = E.CurrentCaption();
    const std::string where = std::to_string(E.CursorPos().Line);
    if (caption.find(where) == std::string::npos) {
        std::fprintf(stderr, "the caption does not show line %s: %s\n", where.c_str(), caption.c_str());
        std::exit(1);
    }
    if (!focused) {
        std::fprintf(stderr, "the window did not get the focus\n");
        std::exit(1);
    }
    for (double &s : sum)
        s /= Keys;
    return sum;
}

} // namespace

int main(int argc, char **argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    // Nothing may wait for a user: every question gets its default answer.
    ScriptedModalDriver modal;
    const auto [rounds, megabytes] = roundsAndMegabytes(argc, argv);
    const int keys = 20;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    for (const char *kind : {"txt", "ws", "fmt"}) {
        const QString small = dir.filePath(QString("small.") + kind), big = dir.filePath(QString("big.") + kind);
        // Lines short enough that nothing wraps, hard ends only (pages are
        // counted where nothing ends soft).
        writeFile(small.toStdString(), proseLines(10 * 50));
        writeFile(big.toStdString(), proseLines(megabytes * 1000 * 1000));
        std::fprintf(stderr, "loading .%s\n", kind);
        ShownDocument<> s = showDocument(folder, small), b = showDocument(folder, big);
        std::fprintf(stderr, "loaded\n");
        const KeyRounds times = playKeyRounds(rounds, keys, KeyKinds, *s.e, *b.e, playRound);
        const auto load = loadAverage();
        std::printf(".%s: %d lines, %zu MB; load average %.1f %.1f %.1f\n", kind, b.e->LineCount(), megabytes,
                    load[0], load[1], load[2]);
        printKeyRounds(times, KeyNames, "large");
        std::fflush(stdout);
    }
    return 0;
}
