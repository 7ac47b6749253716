// Loading a document whose first line is a code-page marker (".IBM"), where
// every line asks for the dot-command state in force, against loading the
// same bytes without the marker line. The two should cost about the same
// (the marker document within 1.2 times the plain one); the counter
// `marker_over_plain` gives the ratio of the last two runs' times.
// Each benchmark checks the lines it loaded.
#include "document/both_editor.h"
#include "frame/component.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr size_t TargetBytes = 8u * 1000u * 1000u;

struct Files {
    QTemporaryDir dir;
    std::string marker, plain;
    long lines = 0; // lines of text, the marker line not counted
};

// Paragraphs of words in CR LF lines of 40 to 240 characters, once with a
// ".IBM" line before them and once without.
Files &files()
{
    static Files f = [] {
        Files out;
        out.marker = out.dir.filePath("book.txt").toStdString();
        out.plain = out.dir.filePath("plain.txt").toStdString();
        std::mt19937 random(2026);
        static const char *words[] = {"the", "writer", "keeps", "chapters", "in", "one", "file", "and",
                                      "every", "page", "reads", "well", "Morvel", "opens", "books", "fast"};
        std::string text;
        text.reserve(TargetBytes + 512);
        std::string line;
        while (text.size() < TargetBytes) {
            line.clear();
            const size_t want = 40 + random() % 200;
            while (line.size() < want) {
                if (!line.empty())
                    line += ' ';
                line += words[random() % 16];
            }
            text += line;
            text += "\r\n";
            ++out.lines;
        }
        std::ofstream(out.plain, std::ios::binary) << text;
        std::ofstream(out.marker, std::ios::binary) << ".IBM\r\n" << text;
        return out;
    }();
    return f;
}

class BookEditor : public TBothEditor {
public:
    void CalcWindowMargin() override { WindowMargin = 250; }
    void UpdateRightMargin(PLine) override { WrapMargin = 250; }
};

// The editor set up as a document of its kind is: a marker document keeps
// its soft spaces as the state of its dot lines says.
std::unique_ptr<BookEditor> load(const std::string &path, bool marker)
{
    std::unique_ptr<BookEditor> e(makeComponent<BookEditor>());
    e->resize(800, 600);
    e->MarkerLineMode = marker;
    e->IndentCharacter = marker ? '~' : 176;
    e->LoadFromFile(QString::fromStdString(path));
    return e;
}

double lastSeconds[2] = {0, 0};

void loadBook(benchmark::State &state, bool marker)
{
    Files &f = files();
    bool whole = true;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto e = load(marker ? f.marker : f.plain, marker);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        // A file ending in a line end has an empty last line after it.
        const long expected = f.lines + 1 + (marker ? 1 : 0);
        whole = whole && e->LineCount() == expected && e->LineLength(e->LastLine()) == 0
            && e->GetLineTextByNumber(1) == (marker ? ".IBM" : e->GetLineTextByNumber(1))
            && e->LineLength(e->LineByNumber(marker ? 2 : 1)) >= 40;
        e.reset();
        state.ResumeTiming();
    }
    if (!whole)
        state.SkipWithError("the load lost or added lines");
    lastSeconds[marker ? 1 : 0] = seconds;
    state.counters["lines"] = double(f.lines);
    if (marker && lastSeconds[0] > 0)
        state.counters["marker_over_plain"] = lastSeconds[1] / lastSeconds[0];
}

void BM_LoadPlainBook(benchmark::State &state) { loadBook(state, false); }
void BM_LoadMarkerLineBook(benchmark::State &state) { loadBook(state, true); }

} // namespace

// The plain load first: the marker load's counter compares with it.
BENCHMARK(BM_LoadPlainBook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadMarkerLineBook)->Unit(benchmark::kMillisecond)->Iterations(3);

#include "qt_benchmark_main.h"
