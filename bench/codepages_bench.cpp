// Code-page conversions on the paths that run often: whole buffers for the
// clipboard and files, and single lines for the display.
#include "frame/codepages_qt.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string sampleText(std::size_t size)
{
    // Builds the text by repeating a line of bytes above 0x7F while one more whole copy still
    // fits, then ends it with a NUL, so the result, terminator included, stays shorter than size.
    static const char line[] = "Gr\xF6\xDF" "e und \x80 5,- \x84Zitat\x93 \xE4\xF6\xFC caf\xE9 na\xEFve\r\n";
    std::string text;
    while (text.size() + sizeof line < size)
        text += line;
    text.push_back('\0');
    return text;
}

void BufferToUtf8(benchmark::State &state)
{
    const std::string source = sampleText(std::size_t(state.range(0)));
    for (auto _ : state) {
        // Each pass converts a fresh copy, so every pass starts from the same bytes.
        std::string buffer = source;
        Cp1252ToUtf8Buffer(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(source.size()));
}

void BufferToAnsi(benchmark::State &state)
{
    std::string source = sampleText(std::size_t(state.range(0)));
    // The sample is turned into UTF-8 once, outside the timed loop, so the timed call gets UTF-8
    // input.
    Cp1252ToUtf8Buffer(source);
    for (auto _ : state) {
        std::string buffer = source;
        Utf8ToCp1252Buffer(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(source.size()));
}

void LineToQStringAndBack(benchmark::State &state)
{
    const bool oem = state.range(0) != 0;
    std::string line = sampleText(255);
    // Drops the closing NUL, leaving a display line of under 255 bytes.
    line.pop_back();
    for (auto _ : state) {
        const QString shown = toQString(line, oem);
        benchmark::DoNotOptimize(fromQString(shown, oem));
    }
}

} // namespace

BENCHMARK(BufferToUtf8)->Arg(1 << 20);
BENCHMARK(BufferToAnsi)->Arg(1 << 20);
// Argument 0 and 1 give toQString and fromQString their oem flag, so both code pages are timed.
BENCHMARK(LineToQStringAndBack)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
