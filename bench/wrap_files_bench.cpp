// Loading, saving and rewrapping a large document, measured against the
// plain tools on the same file in the same run:
//   load        against `wc -l` of the file
//   save        against `cp` of the file
//   peak memory of a load against the file's size
//   RewrapAll   of the whole document
//   one typed character in the large document against one in ten lines
#include "document/wrap_editor.h"
#include "frame/component.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <fstream>
#include <memory>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr long TargetLines = 1'700'000;
constexpr size_t TargetBytes = 100u * 1000u * 1000u;

struct BigFile {
    QTemporaryDir dir;
    std::string path;
    size_t bytes = 0;
    long lines = 0;
};

// About 100 MB in 1.7 million CR LF lines of words, made once per run.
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

void runTool(const char *program, std::vector<std::string> args)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program));
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

long statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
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

void BM_WcLines(benchmark::State &state)
{
    BigFile &f = bigFile();
    for (auto _ : state)
        runTool("wc", {"-l", f.path});
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes));
}

void BM_Load(benchmark::State &state)
{
    BigFile &f = bigFile();
    double peakRatio = 0;
    int32_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = statusKilobytes("VmRSS:");
        resetPeakMemory();
        state.ResumeTiming();
        auto e = loaded(f.path);
        state.PauseTiming();
        const long peak = statusKilobytes("VmHWM:");
        peakRatio = double(peak - before) * 1024.0 / double(f.bytes);
        lines = e->LineCount();
        e.reset();
        state.ResumeTiming();
    }
    state.counters["peak_over_file"] = peakRatio;
    state.counters["peak_MB"] = peakRatio * double(f.bytes) / 1e6;
    state.counters["lines"] = lines;
    state.counters["file_MB"] = double(f.bytes) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes));
}

void BM_Copy(benchmark::State &state)
{
    BigFile &f = bigFile();
    const std::string copy = f.path + ".copy";
    for (auto _ : state)
        runTool("cp", {f.path, copy});
    ::unlink(copy.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes));
}

void BM_Save(benchmark::State &state)
{
    BigFile &f = bigFile();
    auto e = loaded(f.path);
    const QString target = QString::fromStdString(f.path + ".saved");
    e->SetEditOptions(e->GetEditOptions() & ~eoCreateBackups);
    for (auto _ : state)
        benchmark::DoNotOptimize(e->SaveToFile(target));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes));
}

void BM_RewrapAll(benchmark::State &state)
{
    BigFile &f = bigFile();
    auto e = loaded(f.path);
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        e->Margin = narrow ? 72 : 250;
        e->RewrapAll();
    }
    state.counters["lines"] = e->LineCount();
}

// What a typed character costs the editor: its undo record (one per run of
// typing), the character in the work line, then the reformat that follows.
void typeChar(PlainTextEditor &e, char ch)
{
    if (e.UndoTag() != ugInsertChar) {
        e.SaveLinesForUndo(e.CursorLine, e.CursorLine);
        e.SetUndoTag(ugInsertChar);
    }
    e.InsertInWorkLine(e.CursorCol, std::string_view(&ch, 1));
    ++e.CursorCol;
    ++e.ScreenCol;
    e.CheckWrap(true);
}

// Characters typed in the middle of the document, each followed by the
// reformat of its paragraph (wrap mode "after each key").
void typeInto(benchmark::State &state, PlainTextEditor &e)
{
    e.Margin = 72;
    const int32_t middle = e.LineCount() / 2 + 1;
    e.SetCursorPos(TEditorPos{middle, 5});
    e.FormatParagraph(middle);
    int typed = 0;
    for (auto _ : state) {
        typeChar(e, (++typed % 6) == 0 ? ' ' : 'x');
        state.PauseTiming();
        e.SetCursorPos(TEditorPos{e.CursorLineNo, 5});
        if (e.UndoList().size() > 500)
            e.UndoList().clear();
        state.ResumeTiming();
    }
}

void BM_TypeCharLargeDocument(benchmark::State &state)
{
    auto e = loaded(bigFile().path);
    typeInto(state, *e);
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
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RewrapAll)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TypeCharLargeDocument)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_TypeCharTenLines)->Unit(benchmark::kMicrosecond)->Iterations(200);

#include "qt_benchmark_main.h"
