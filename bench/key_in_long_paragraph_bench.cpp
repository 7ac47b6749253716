// Keys near the start of a paragraph of about 10,000 wrapped lines against
// the same keys in a paragraph of 10 lines: the real editor class in a shown
// window, a plain text whose paragraph wraps at the window's margin, with
// lines that do not wrap after it. Each key
// is what the window does for it: the key, the timer tick that brings the
// status and the right margin up to date, and the repaint.
//
// The keys are a letter, a blank and Enter, each taken back by Backspace
// (the Backspace after the letters is timed too); the benchmark checks that
// the text is what it was after each kind, that the paragraph still has its
// lines, and that undo of a letter and its redo give the texts back.
//
// Figures are CPU time of this thread, per key; each round plays the keys in
// both documents, one right after the other (the order alternating), so both
// see the same load. Printed: for every key, the time per key in both and the
// ratio, min and median over the rounds, and the load average.
//
//   bench_key_in_long_paragraph [rounds] [thousands of lines]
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

enum Key { Letter, Backspace, Blank, Enter, KeyKinds };
const char *KeyNames[] = {"letter", "Backspace", "blank", "Enter"};

// One paragraph of about Lines lines at some 70 columns, then lines of their
// own enough to fill the window below it: both documents paint alike.
std::string paragraphText(int Lines)
{
    static const char *words[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota"};
    std::string text;
    for (long i = 0; text.size() < size_t(Lines) * 70; ++i)
        text.append(words[i % 9]).push_back(' ');
    text.pop_back();
    text += "\r\n";
    for (int i = 0; i < 100; ++i)
        text += "A line of its own, short enough to end where it ends, no more.\r\n";
    return text;
}

void press(BenchEditor &E, TCommandCode Code)
{
    E.KeyPressed(Code, 1);
}

void type(BenchEditor &E, char C)
{
    E.CharTyped(C, 1);
}

void tick(BenchEditor &E)
{
    E.TimerTick();
    E.UpdateStatusLine(false);
    E.repaint();
}

int paragraphLines(BenchEditor &E)
{
    int n = 1;
    for (PLine l = E.FirstLine(); l && !E.IsParagraphEnd(l); l = l->Next)
        ++n;
    return n;
}

void fail(const char *What, BenchEditor &E)
{
    std::fprintf(stderr, "%s (%d lines in the paragraph)\n", What, paragraphLines(E));
    std::exit(1);
}

// The cursor near the start of the paragraph: its second line, tenth column.
const TEditorPos Near{2, 10};

// One round: per key kind, the CPU seconds per key.
std::vector<double> playRound(BenchEditor &E, int Keys)
{
    E.window()->activateWindow();
    E.setFocus();
    QApplication::processEvents();
    std::vector<double> sum(KeyKinds, 0.0);
    const std::string text = allText(E);
    const int lines = paragraphLines(E);
    auto timed = [&](Key K, auto &&Press) {
        const double t0 = threadSeconds();
        Press();
        tick(E);
        sum[K] += threadSeconds() - t0;
    };
    auto back = [&](const char *What) {
        if (allText(E) != text)
            fail(What, E);
    };
    E.GotoPosition(Near);
    tick(E);
    for (int i = 0; i < Keys; ++i)
        timed(Letter, [&] { type(E, 'q'); });
    for (int i = 0; i < Keys; ++i)
        timed(Backspace, [&] { press(E, VK_BACK); });
    back("Backspace did not take the letters back");
    for (int i = 0; i < Keys; ++i)
        timed(Blank, [&] { type(E, ' '); });
    for (int i = 0; i < Keys; ++i) {
        press(E, VK_BACK);
        tick(E);
    }
    back("Backspace did not take the blanks back");
    for (int i = 0; i < Keys; ++i)
        timed(Enter, [&] { press(E, VK_RETURN); });
    for (int i = 0; i < Keys; ++i) {
        press(E, VK_BACK);
        tick(E);
    }
    back("Backspace did not join the lines again");
    // Undo takes a letter back, redo brings it again; the text is then put
    // back as it was.
    type(E, 'q');
    const std::string typed = allText(E);
    E.Undo();
    back("undo did not take the letter back");
    E.Redo();
    if (allText(E) != typed)
        fail("redo did not bring the letter back", E);
    press(E, VK_BACK);
    back("Backspace did not take the letter back");
    if (paragraphLines(E) != lines)
        fail("the paragraph did not keep its lines", E);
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
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int thousands = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int keys = 20;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const QString small = dir.filePath("small.txt"), big = dir.filePath("big.txt");
    writeFile(small.toStdString(), paragraphText(10));
    writeFile(big.toStdString(), paragraphText(thousands * 1000));
    ShownDocument<> s = showDocument(folder, small), b = showDocument(folder, big);
    // The first tick wraps the text anew at the margin of the shown window.
    for (BenchEditor *e : {s.e, b.e}) {
        e->GotoPosition(Near);
        tick(*e);
    }
    std::printf("paragraphs of %d and %d lines\n", paragraphLines(*s.e), paragraphLines(*b.e));
    const KeyRounds times = playKeyRounds(rounds, keys, KeyKinds, *s.e, *b.e, playRound);
    const auto load = loadAverage();
    std::printf("%d rounds of %d keys; load average %.1f %.1f %.1f\n", rounds, keys, load[0], load[1], load[2]);
    printKeyRounds(times, KeyNames, "long ");
    return 0;
}
