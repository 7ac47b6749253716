// Loading, saving, rewrapping and typing in a large document, measured against
// plain tools on the same file in the same run:
//   Load            against `wc -l` of the file (the reference is wall clock:
//                   no throughput is printed for it)
//   LoadPeakMemory  peak memory of a load in a fresh process, over the file size
//   Save            against `dd conv=fsync` of the same bytes; SavePeakMemory
//                   is the rise of the peak while saving, in a fresh process
//   RewrapAll       250 -> 72 and 72 -> 250, against the load and against
//                   RebuildAll (all text out and back in, what the rewrap
//                   falls back to); RewrapPeakMemory and RebuildPeakMemory
//                   are the rise of the resident size over the loaded
//                   document while it is rewrapped there and back, in a
//                   fresh process
//   typing          one character in the large document (also with all of it
//                   marked as a block, and with a block whose ends lie far
//                   from the cursor) against one in ten lines; each timed
//                   interval types many characters, and undo takes them back
//                   untimed, so every interval types into the same paragraph
// A reference command that cannot start or fails fails its benchmark; every
// benchmark checks what it made (lines, bytes, text).
#include "bench_support.h"
#include "document/wrap_editor.h"
#include "frame/component.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace bench;

constexpr long TargetLines = 1'700'000;
constexpr size_t TargetBytes = 100u * 1000u * 1000u;

struct BigFile {
    QTemporaryDir dir;
    std::string path;
    size_t bytes = 0;
    long lines = 0;
};

// About 100 MB in 1.7 million CR LF lines of words, made once per run. No
// word holds a 'q': the typing benchmarks count the ones they typed.
BigFile &bigFile()
{
    static BigFile file = [] {
        BigFile f;
        f.path = f.dir.filePath("big.txt").toStdString();
        std::mt19937 random(12345);
        static const char *words[] = {"the", "editor", "wraps", "paragraphs", "at", "margin", "and", "keeps",
                                      "soft", "hard", "line", "ends", "Morvel", "writes", "text", "files"};
        const size_t perLine = TargetBytes / size_t(TargetLines) - 2;
        std::ofstream out(f.path, std::ios::binary);
        std::string line;
        for (long i = 0; i < TargetLines; ++i) {
            line.clear();
            const size_t want = perLine / 2 + random() % perLine;
            while (line.size() < want) {
                if (!line.empty())
                    line += ' ';
                line += words[random() % 16];
            }
            line += "\r\n";
            out << line;
            f.bytes += line.size();
        }
        f.lines = TargetLines;
        return f;
    }();
    return file;
}

class PlainTextEditor : public TWrapEditor {
public:
    int32_t Margin = 250;
    void CalcWindowMargin() override { WindowMargin = 72; }
    void UpdateRightMargin(PLine) override { WrapMargin = Margin; }
};

std::unique_ptr<PlainTextEditor> loaded(const std::string &path)
{
    std::unique_ptr<PlainTextEditor> e(makeComponent<PlainTextEditor>());
    e->resize(800, 600);
    e->LoadFromFile(QString::fromStdString(path));
    return e;
}

// A file ending in a line end has an empty last line after it.
bool loadedWhole(PlainTextEditor &e, const BigFile &f)
{
    return e.LineCount() == f.lines + 1 && e.LineLength(e.LastLine()) == 0 && e.LineLength(e.FirstLine()) > 0;
}

bool sameFileBytes(const std::string &a, const std::string &b)
{
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    std::vector<char> bx(1 << 20), by(1 << 20);
    for (;;) {
        x.read(bx.data(), std::streamsize(bx.size()));
        y.read(by.data(), std::streamsize(by.size()));
        if (x.gcount() != y.gcount() || std::memcmp(bx.data(), by.data(), size_t(x.gcount())) != 0)
            return false;
        if (x.gcount() == 0)
            return true;
    }
}

// ---- The references --------------------------------------------------------------

void BM_WcLines(benchmark::State &state)
{
    BigFile &f = bigFile();
    std::string out;
    for (auto _ : state) {
        if (!runProgram("wc", {"-l", f.path}, &out)) {
            state.SkipWithError("wc -l failed");
            break;
        }
    }
    if (std::atol(out.c_str()) != f.lines)
        state.SkipWithError("wc -l counted other lines");
}

void BM_DdFsync(benchmark::State &state)
{
    BigFile &f = bigFile();
    const std::string copy = f.path + ".dd";
    for (auto _ : state) {
        if (!runProgram("dd", {"if=" + f.path, "of=" + copy, "bs=4M", "conv=fsync", "status=none"})) {
            state.SkipWithError("dd failed");
            break;
        }
    }
    struct stat info {};
    if (::stat(copy.c_str(), &info) != 0 || size_t(info.st_size) != f.bytes)
        state.SkipWithError("dd wrote other bytes");
    ::unlink(copy.c_str());
}

// ---- The editor -------------------------------------------------------------------

void BM_Load(benchmark::State &state)
{
    BigFile &f = bigFile();
    bool whole = true;
    for (auto _ : state) {
        auto e = loaded(f.path);
        state.PauseTiming();
        whole = whole && loadedWhole(*e, f);
        e.reset();
        state.ResumeTiming();
    }
    if (!whole)
        state.SkipWithError("the load lost or added lines");
    state.counters["lines"] = double(f.lines);
}

// In a fresh process (`--child load FILE` / `--child save FILE`): the peak
// memory that loading adds over what the process held before, and the rise
// of the peak while the loaded text is saved; printed as two numbers of KB.
int childMain(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const std::string mode = argv[0];
    const std::string path = argv[1];
    const long before = statusKilobytes("VmRSS:");
    auto e = loaded(path);
    const long afterLoad = statusKilobytes("VmHWM:");
    long saveRise = 0;
    if (mode == "rewrap" || mode == "rebuild") {
        // The peak is measured from here: writing 5 to clear_refs resets it.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long resident = statusKilobytes("VmRSS:");
        for (int32_t margin : {72, 250}) {
            e->Margin = margin;
            if (mode == "rewrap")
                e->RewrapAll();
            else
                e->RebuildAll();
        }
        saveRise = statusKilobytes("VmHWM:") - resident;
    }
    if (mode == "save") {
        e->SetEditOptions(e->GetEditOptions() & ~eoCreateBackups);
        if (!e->SaveToFile(QString::fromStdString(path + ".child")))
            return 3;
        saveRise = statusKilobytes("VmHWM:") - afterLoad;
        if (!sameFileBytes(path, path + ".child"))
            return 4;
        ::unlink((path + ".child").c_str());
    }
    std::printf("%ld %ld %d\n", afterLoad - before, saveRise, e->LineCount());
    return 0;
}

void peakInChild(benchmark::State &state, const char *mode)
{
    BigFile &f = bigFile();
    double loadKb = 0, saveKb = 0;
    long lines = 0;
    for (auto _ : state) {
        std::string out;
        if (!runProgram(selfPath(), {"--child", mode, f.path}, &out)) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        std::sscanf(out.c_str(), "%lf %lf %ld", &loadKb, &saveKb, &lines);
    }
    if (lines != f.lines + 1)
        state.SkipWithError("the measuring process loaded other lines");
    state.counters["load_peak_over_file"] = loadKb * 1024.0 / double(f.bytes);
    state.counters["load_peak_MB"] = loadKb * 1024.0 / 1e6;
    if (std::strcmp(mode, "save") == 0)
        state.counters["save_peak_rise_MB"] = saveKb * 1024.0 / 1e6;
    if (std::strcmp(mode, "rewrap") == 0 || std::strcmp(mode, "rebuild") == 0)
        state.counters["rewrap_peak_rise_MB"] = saveKb * 1024.0 / 1e6;
}

void BM_LoadPeakMemory(benchmark::State &state) { peakInChild(state, "load"); }
void BM_SavePeakMemory(benchmark::State &state) { peakInChild(state, "save"); }
void BM_RewrapPeakMemory(benchmark::State &state) { peakInChild(state, "rewrap"); }
void BM_RebuildPeakMemory(benchmark::State &state) { peakInChild(state, "rebuild"); }

void BM_Save(benchmark::State &state)
{
    BigFile &f = bigFile();
    auto e = loaded(f.path);
    const std::string target = f.path + ".saved";
    e->SetEditOptions(e->GetEditOptions() & ~eoCreateBackups);
    bool ok = true;
    for (auto _ : state)
        ok = e->SaveToFile(QString::fromStdString(target)) && ok;
    if (!ok || !sameFileBytes(f.path, target))
        state.SkipWithError("the saved file differs from the loaded one");
    ::unlink(target.c_str());
}

// Rewraps the whole document to the margin in the argument; the document
// is brought to the other margin first, untimed. InPlace false: the
// reference, all text out and back in.
void rewrapTo(benchmark::State &state, bool InPlace)
{
    BigFile &f = bigFile();
    auto e = loaded(f.path);
    const int32_t to = int32_t(state.range(0));
    const int32_t from = to == 72 ? 250 : 72;
    auto rewrap = [&] {
        if (InPlace)
            e->RewrapAll();
        else
            e->RebuildAll();
    };
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        e->Margin = from;
        rewrap();
        state.ResumeTiming();
        e->Margin = to;
        rewrap();
        state.PauseTiming();
        // At 250 every line of the file is a line again; at 72 the long ones
        // are two.
        ok = ok && (to == 250 ? loadedWhole(*e, f) : e->LineCount() > f.lines + 1);
        state.ResumeTiming();
    }
    if (!ok)
        state.SkipWithError("the rewrap made other lines");
    state.counters["lines"] = e->LineCount();
}

void BM_RewrapAll(benchmark::State &state) { rewrapTo(state, true); }
void BM_RebuildAll(benchmark::State &state) { rewrapTo(state, false); }

constexpr int KeysPerIteration = 100;

// The typed 'q's in the cursor's paragraph.
long typedInParagraph(PlainTextEditor &e)
{
    e.FlushWorkLine();
    long found = 0;
    for (PLine l = e.ParagraphStart(e.CursorLine); l; l = l->Next) {
        for (char c : e.LineText(l))
            found += c == 'q';
        if (e.IsParagraphEnd(l))
            break;
    }
    return found;
}

// Characters typed in the middle of the document through the editor's own
// entry for a typed character, each followed by the reformat of its
// paragraph (wrap mode "after each key"). A timed interval types many keys,
// so that the clock is read seldom; between intervals, untimed, the typing
// is checked and taken back with the editor's undo, so that every interval
// types into a paragraph of the same size.
void typeInto(benchmark::State &state, PlainTextEditor &e)
{
    e.Margin = 72;
    const int32_t middle = e.LineCount() / 2 + 1;
    e.SetCursorPos(TEditorPos{middle, 5});
    e.FormatParagraph(middle);
    e.FlushWorkLine();
    const TEditorPos start = e.CursorPos();
    const size_t undoDepth = e.UndoList().size();
    const int32_t lines = e.LineCount();
    long expected = 0;
    for (int k = 1; k <= KeysPerIteration; ++k)
        expected += k % 6 == 0 ? 0 : 1;
    bool typed = true;
    bool restored = true;
    for (auto _ : state) {
        for (int k = 1; k <= KeysPerIteration; ++k) {
            char ch = k % 6 == 0 ? ' ' : 'q';
            e.CharTyped(ch, 1);
        }
        state.PauseTiming();
        typed = typed && typedInParagraph(e) == expected;
        while (e.UndoList().size() > undoDepth)
            e.Undo();
        e.ClearRedoList();
        restored = restored && e.LineCount() == lines && e.CursorPos() == start && typedInParagraph(e) == 0;
        e.SetCursorPos(start);
        state.ResumeTiming();
    }
    if (!typed)
        state.SkipWithError("the typed characters are not in the paragraph");
    else if (!restored)
        state.SkipWithError("undo did not give the paragraph back");
    // Seconds per key (the time column is per interval of many keys).
    state.counters["s_per_key"] = benchmark::Counter(double(state.iterations() * KeysPerIteration),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TypeCharLargeDocument(benchmark::State &state)
{
    auto e = loaded(bigFile().path);
    typeInto(state, *e);
}

void BM_TypeCharLargeDocumentMarked(benchmark::State &state)
{
    auto e = loaded(bigFile().path);
    e->SetBlockBeginAt(e->FirstLine(), 1);
    e->SetBlockEndAt(e->LastLine(), 1);
    e->SetBlockVisible(true);
    typeInto(state, *e);
    if (!e->Block().Begin.Line || e->Block().Begin.Line != e->FirstLine() || e->Block().End.Line != e->LastLine())
        state.SkipWithError("the block did not stay around the document");
}

// The block's ends far from both the cursor and the ends of the text.
void BM_TypeCharLargeDocumentMarkedInside(benchmark::State &state)
{
    auto e = loaded(bigFile().path);
    const int32_t quarter = e->LineCount() / 4;
    PLine first = e->LineByNumber(quarter);
    PLine last = e->LineByNumber(3 * quarter);
    e->SetBlockBeginAt(first, 1);
    e->SetBlockEndAt(last, 1);
    e->SetBlockVisible(true);
    typeInto(state, *e);
    if (e->Block().Begin.Line != first || e->Block().End.Line != last)
        state.SkipWithError("the block did not stay where it was marked");
}

void BM_TypeCharTenLines(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("small.txt").toStdString();
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 10; ++i)
            out << "the editor wraps paragraphs at margin and keeps soft and hard line ends\r\n";
    }
    auto e = loaded(path);
    typeInto(state, *e);
}

} // namespace

BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DdFsync)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SavePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RewrapAll)->Arg(72)->Arg(250)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RebuildAll)->Arg(72)->Arg(250)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RewrapPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RebuildPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TypeCharLargeDocument)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(BM_TypeCharLargeDocumentMarked)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(BM_TypeCharLargeDocumentMarkedInside)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(BM_TypeCharTenLines)->Unit(benchmark::kMicrosecond)->Iterations(10000);

#define BENCH_CHILD_MAIN childMain
#include "qt_benchmark_main.h"
