// The document model at size: a 1,000,000-line text, a 100,000-line block
// deleted and brought back by undo, and what each line costs in memory.
#include "editor/editor.h"
#include "frame/component.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace {

constexpr int kLines = 1000000;
constexpr int kBlockLines = 100000;

// ru_maxrss is the peak resident size in kilobytes on Linux; it never falls, so a difference is
// only growth past the earlier peak.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string sampleText()
{
    std::string text;
    // About 48 bytes per line, so the string need not grow while it is built.
    text.reserve(size_t(kLines) * 48);
    for (int i = 0; i < kLines; ++i) {
        text += "Line ";
        text += std::to_string(i);
        text += (i % 4 == 0) ? "" : " with a few more words of text on it";
        text += "\r\n";
    }
    // Takes off the last CR LF, so the text does not end with a line end.
    text.resize(text.size() - 2);
    return text;
}

void LoadMillionLines(benchmark::State &state)
{
    const std::string text = sampleText();
    const long before = peakKilobytes();
    for (auto _ : state) {
        TEditor *e = makeComponent<TEditor>(nullptr);
        // With no window, rows and columns are set by hand.
        e->VisibleRows = 40;
        e->VisibleCols = 80;
        TLineX end;
        e->InsertStreamText(text, false, end);
        benchmark::DoNotOptimize(e->LineCount());
        // Counters and the deletion stay out of the timed part; with one iteration the peak growth
        // belongs to this single load.
        state.PauseTiming();
        state.counters["lines"] = e->LineCount();
        state.counters["peak_bytes_per_line"] = double(peakKilobytes() - before) * 1024.0 / e->LineCount();
        delete e;
        state.ResumeTiming();
    }
}
BENCHMARK(LoadMillionLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void DeleteAndUndoBlock(benchmark::State &state)
{
    const std::string text = sampleText();
    TEditor *e = makeComponent<TEditor>(nullptr);
    e->VisibleRows = 40;
    e->VisibleCols = 80;
    TLineX end;
    e->InsertStreamText(text, false, end);
    e->SetUndoLimit(-1);
    const long before = peakKilobytes();
    for (auto _ : state) {
        e->SetBlockBeginAt(e->LineByNumber(450001), 3);
        e->SetBlockEndAt(e->LineByNumber(450001 + kBlockLines), 3);
        e->DeleteMarkedBlock();
        benchmark::DoNotOptimize(e->LineCount());
        e->Undo();
        benchmark::DoNotOptimize(e->LineCount());
    }
    state.counters["lines"] = e->LineCount();
    state.counters["peak_growth_bytes_per_block_line"] =
        double(peakKilobytes() - before) * 1024.0 / kBlockLines;
    delete e;
}
BENCHMARK(DeleteAndUndoBlock)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

#include "qt_benchmark_main.h"
