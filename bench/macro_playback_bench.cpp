// A function-key macro of typed keys (words, with or without an Enter after
// about sixty characters) played
// into an empty document, against the same text read in with ^KR. Both must
// leave the same text; the benchmark checks that. Printed: the time of each
// (CPU time of this thread), the ratio, min and median over the rounds, for
// several macro lengths, and the load average. The macro leaves the cursor
// after its text, which is checked too.
//
//   bench_macro_playback [rounds] [keys...]   (default: 3 rounds; 10000 100000)
#include "bench_editor.h"
#include "bench_support.h"
#include "editor/keystroke_list.h"
#include "frame/key_codes.h"
#include "tests/support/scripted_modal.h"
#include "wordstar/function_key_macros.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace bench;

} // namespace

int main(int argc, char **argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    ScriptedModalDriver modal;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    std::vector<int> lengths;
    for (int i = 2; i < argc; ++i)
        lengths.push_back(std::atoi(argv[i]));
    if (lengths.empty())
        lengths = {10000, 100000};
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const QString empty = dir.filePath("empty.txt");
    std::ofstream(empty.toStdString(), std::ios::binary).flush();
    for (const int length : lengths)
    for (const bool lineEnds : {true, false}) {
        // The text: words, a line end after about sixty characters.
        static const char *words[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
        std::vector<int32_t> keys;
        std::string text;
        int column = 0;
        for (int w = 0; int(keys.size()) < length; ++w) {
            const std::string word = std::string(words[w % 8]) + " ";
            for (const char c : word)
                keys.push_back(static_cast<unsigned char>(c));
            text += word;
            column += int(word.size());
            if (lineEnds && column > 60) {
                keys.push_back(TKeystrokeList::keyValue(VK_RETURN));
                text += "\r\n";
                column = 0;
            }
        }
        const QString macro = dir.filePath("macro.txt"), block = dir.filePath("block.txt");
        std::ofstream(macro.toStdString(), std::ios::binary) << FormatMacroFile("bench", keys);
        std::ofstream(block.toStdString(), std::ios::binary) << text;
        std::vector<double> played, read, ratios;
        // Round -1 warms the caches and the allocator up and is not counted.
        for (int r = -1; r < rounds; ++r) {
            ShownDocument<> m = showDocument(folder, empty), k = showDocument(folder, empty);
            double t0 = threadSeconds();
            if (!k.e->InsertFile(block)) {
                std::fprintf(stderr, "^KR failed\n");
                return 1;
            }
            const double readTime = threadSeconds() - t0;
            t0 = threadSeconds();
            if (!m.e->PlayMacroFile(macro)) {
                std::fprintf(stderr, "the macro did not play\n");
                return 1;
            }
            const double playTime = threadSeconds() - t0;
            const std::string a = allText(*m.e), b = allText(*k.e);
            if (a.size() + 64 < text.size() || a != b) {
                std::fprintf(stderr, "the macro's text (%zu bytes) is not the read text (%zu bytes, %zu expected)%s\n",
                             a.size(), b.size(), text.size(), m.e->IsReadOnly() ? ", read-only" : "");
                return 1;
            }
            const int32_t lastLine = m.e->LineCount();
            const int32_t endCol = int32_t(std::string(m.e->LineText(m.e->LastLine())).size()) + 1;
            if (m.e->CursorPos().Line != lastLine || m.e->CursorPos().Col != endCol) {
                std::fprintf(stderr, "the macro left the cursor at %d:%d, not after its text at %d:%d\n",
                             m.e->CursorPos().Line, m.e->CursorPos().Col, lastLine, endCol);
                return 1;
            }
            if (r >= 0) {
                read.push_back(readTime);
                played.push_back(playTime);
                ratios.push_back(playTime / readTime);
            }
        }
        const auto load = loadAverage();
        std::printf("%d keys (%zu bytes, %s): macro %.1f ms, ^KR %.1f ms (medians); ratio min %.1fx median %.1fx; "
                    "load average %.1f %.1f %.1f\n",
                    int(keys.size()), text.size(), lineEnds ? "Enter after 60 characters" : "one paragraph",
                    median(played) * 1e3, median(read) * 1e3,
                    *std::min_element(ratios.begin(), ratios.end()), median(ratios), load[0], load[1], load[2]);
        std::fflush(stdout);
    }
    return 0;
}
