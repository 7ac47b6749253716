// A large document rewrapped again and again between two margins, as a window
// resized back and forth rewraps it, with nothing, a cursor key or a typed
// letter before each rewrap: prints for each rewrap its CPU time, the line
// storage, the resident size and its peak, the entries the undo history's
// steps keep of where the lines broke and the lines whose text lies away from
// the text of the line before it, so that the growth from one
// rewrap to the next shows without a display. It fails when the last rewrap
// costs more than 1.5 times the second (to the same margin), or the peak after
// the last lies more than 5 % of the text above the peak after the second.
//
//     bench_rewrap_again_bench [rewraps] [MB] [none|move|type]
#include "document/wrap_editor.h"
#include "editor/line_storage.h"
#include "frame/component.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

class PlainTextEditor : public TWrapEditor {
public:
    int32_t Margin = 72;
    void CalcWindowMargin() override { WindowMargin = Margin; }
    void UpdateRightMargin(PLine) override { WrapMargin = Margin; }
};

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long statusKb(const char *Field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(Field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(Field));
    return 0;
}

size_t layoutEntries(TWrapEditor &e)
{
    size_t n = 0;
    for (const auto &r : e.UndoList())
        n += r->Layout ? r->Layout->Lines.size() : 0;
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rewraps = argc > 1 ? std::atoi(argv[1]) : 20;
    const long megabytes = argc > 2 ? std::atol(argv[2]) : 100;
    const std::string mode = argc > 3 ? argv[3] : "none";

    QTemporaryDir dir;
    const std::string path = dir.filePath("big.txt").toStdString();
    size_t bytes = 0;
    {
        std::mt19937 random(12345);
        static const char *words[] = {"the", "editor", "wraps", "paragraphs", "at", "margin", "and", "keeps",
                                      "soft", "hard", "line", "ends", "Morvel", "writes", "text", "files"};
        const long lines = megabytes * 17000;
        std::ofstream out(path, std::ios::binary);
        std::string line;
        for (long i = 0; i < lines; ++i) {
            line.clear();
            const size_t want = 28 + random() % 56;
            while (line.size() < want) {
                if (!line.empty())
                    line += ' ';
                line += words[random() % 16];
            }
            line += "\r\n";
            out << line;
            bytes += line.size();
        }
    }
    std::unique_ptr<PlainTextEditor> e(makeComponent<PlainTextEditor>());
    e->resize(800, 600);
    e->Margin = 72;
    e->LoadFromFile(QString::fromStdString(path));
    e->SetUndoLimit(1000);
    e->Margin = 40;
    e->RewrapAll();
    // A key first: the document has an undo history.
    e->SetCursorPos(TEditorPos{3, 5});
    e->CursorRight();

    std::vector<double> cpu;
    std::vector<long> peak;
    for (int i = 0; i < rewraps; ++i) {
        if (mode == "move") {
            if (i % 2 == 0)
                e->CursorLeft();
            else
                e->CursorRight();
        } else if (mode == "type") {
            char typed = 'q';
            e->CharTyped(typed, 1);
        }
        e->Margin = i % 2 == 0 ? 60 : 40;
        const double before = cpuSeconds();
        e->RewrapAll();
        cpu.push_back(cpuSeconds() - before);
        peak.push_back(statusKb("VmHWM:"));
        std::printf("rewrap %2d to %d: %.3f s CPU, storage %zu MB, resident %ld MB, peak %ld MB, %zu undo records, "
                    "%zu layout entries, %zu of %d texts out of order\n",
                    i + 1, e->Margin, cpu.back(), LineStorageBytes() >> 20, statusKb("VmRSS:") >> 10, peak.back() >> 10, e->UndoList().size(),
                    layoutEntries(*e), TextsOutOfOrder(e->FirstLine()), e->LineCount());
        std::fflush(stdout);
    }
    int failed = 0;
    if (rewraps >= 4) {
        const double last = cpu[size_t(rewraps - 1)];
        const double second = cpu[size_t(rewraps % 2 == 0 ? 1 : 0)];
        if (last > 1.5 * second) {
            std::printf("FAIL: the last rewrap cost %.3f s, the second to its margin %.3f s\n", last, second);
            failed = 1;
        }
        const double grown = double(peak.back() - peak[1]) * 1024.0 / double(bytes);
        std::printf("peak grew %.4f x the text after the second rewrap\n", grown);
        if (grown > 0.05) {
            std::printf("FAIL: the peak grew more than 0.05 x the text\n");
            failed = 1;
        }
    }
    return failed;
}
