// Reading and writing a 20 MB WordStar document, measured against `cp` of
// the same file in the same run. The document is made by the writer from
// generated paragraphs (soft returns, soft spaces, escaped umlauts, a note
// now and then); reading it and writing it back must give the file again.
#include "bench_support.h"
#include "document/wordstar_reader.h"
#include "document/wordstar_writer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace bench;

constexpr size_t TargetBytes = 20u * 1000u * 1000u;

struct WsFile {
    QTemporaryDir dir;
    std::string path;
    std::string bytes;
    std::string text; // what the file was written from
};

WsFile &wsFile()
{
    static WsFile file = [] {
        WsFile f;
        f.path = f.dir.filePath("big.ws").toStdString();
        std::string text = wordstarParagraphs(TargetBytes);
        f.bytes = WriteWordStar(text, {}).bytes;
        f.text = std::move(text);
        writeFile(f.path, f.bytes);
        return f;
    }();
    return file;
}

void BM_Copy(benchmark::State &state)
{
    WsFile &f = wsFile();
    const std::string copy = f.path + ".copy";
    // A wall-clock reference: its time is the child's, so no throughput is
    // printed for it.
    for (auto _ : state) {
        if (!runProgram("cp", {f.path, copy})) {
            state.SkipWithError("cp failed");
            break;
        }
    }
    if (readFile(copy) != f.bytes)
        state.SkipWithError("cp did not copy the file");
    ::unlink(copy.c_str());
}

void BM_ReadWordStar(benchmark::State &state)
{
    WsFile &f = wsFile();
    size_t textBytes = 0;
    bool same = true;
    for (auto _ : state) {
        const WsReadResult read = ReadWordStar(readFile(f.path), {});
        textBytes = read.text.size();
        benchmark::DoNotOptimize(read.text.data());
        state.PauseTiming();
        same = same && read.text == f.text;
        state.ResumeTiming();
    }
    if (!same)
        state.SkipWithError("the document did not read back as the text it was written from");
    state.counters["file_MB"] = double(f.bytes.size()) / 1e6;
    state.counters["text_MB"] = double(textBytes) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes.size()));
}

void BM_WriteWordStar(benchmark::State &state)
{
    WsFile &f = wsFile();
    const std::string text = ReadWordStar(f.bytes, {}).text;
    const std::string target = f.path + ".saved";
    for (auto _ : state) {
        const WsWriteResult written = WriteWordStar(text, {});
        std::ofstream(target, std::ios::binary) << written.bytes;
    }
    if (readFile(target) != f.bytes)
        state.SkipWithError("the document did not write back byte for byte");
    ::unlink(target.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes.size()));
}

BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadWordStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWordStar)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
