// Search and replace on a 100 MB document, against grep and sed on the same
// text as a file. Run: build/bench/bench_search_replace
//
// Reported counters: "editor_s" is the editor's time per iteration, "tool_s"
// the external tool's, "ratio" the editor's over the tool's.
#include "editor/editor.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int64_t kTargetBytes = 100LL * 1024 * 1024;

// A prose-like line of about 60 characters; "the" is frequent, "zebrafinch"
// occurs once, on the last line.
std::vector<std::string> MakeLines()
{
    static const char *words[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "and",
                                  "writer", "keeps", "the", "draft", "in", "order", "while", "editing"};
    std::vector<std::string> lines;
    int64_t total = 0;
    uint32_t seed = 12345;
    while (total < kTargetBytes) {
        std::string line;
        while (line.size() < 60) {
            seed = seed * 1103515245u + 12345u;
            if (!line.empty())
                line += ' ';
            line += words[(seed >> 16) % (sizeof words / sizeof *words)];
        }
        total += int64_t(line.size()) + 2;
        lines.push_back(std::move(line));
    }
    lines.back() += " zebrafinch";
    return lines;
}

const std::vector<std::string> &Lines()
{
    static const std::vector<std::string> lines = MakeLines();
    return lines;
}

QString WriteFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("doc.txt"));
    std::ofstream out(path.toStdString(), std::ios::binary);
    for (const std::string &l : Lines())
        out << l << "\r\n";
    return path;
}

void Fill(TEditor &ed)
{
    // The first line is open in the work line from the start: it takes its
    // text through the work line, or the next flush would empty it again.
    PLine after = ed.FirstLine();
    ed.StoreLineThroughWorkLine(after, Lines().front());
    for (size_t i = 1; i < Lines().size(); ++i) {
        after = ed.InsertLineAfter(after);
        ed.SetLineText(after, Lines()[i]);
    }
}

// Whole-word occurrences of Word in the generated text, as sed's \b sees them.
int64_t CountWholeWords(const std::string &word)
{
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    int64_t n = 0;
    for (const std::string &l : Lines())
        for (size_t at = l.find(word); at != std::string::npos; at = l.find(word, at + 1))
            if ((at == 0 || !isWord(l[at - 1])) && (at + word.size() >= l.size() || !isWord(l[at + word.size()])))
                ++n;
    return n;
}

// Runs a tool (never through a shell) and times it; Output receives what it
// printed unless its output goes to OutFile.
double RunTool(const QString &program, const QStringList &args, const QString &outFile = QString(),
               QByteArray *output = nullptr)
{
    QProcess p;
    if (!outFile.isEmpty())
        p.setStandardOutputFile(outFile);
    const auto t0 = std::chrono::steady_clock::now();
    p.start(program, args);
    p.waitForFinished(-1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (output)
        *output = p.readAllStandardOutput();
    return seconds;
}

void BM_FindLastOccurrence(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = WriteFile(dir);
    TEditor ed;
    Fill(ed);
    double editor = 0, tool = 0;
    int runs = 0;
    for (auto _ : state) {
        ed.SetCursorPos(TEditorPos{1, 1});
        ed.LastFindAction = faNothing;
        const auto t0 = std::chrono::steady_clock::now();
        const bool found = ed.Find(false, "zebrafinch", fdForward, foEntireScope, fsGlobal, foCaseSensitive);
        editor += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!found || ed.CursorLineNo != ed.LineCount()) {
            state.SkipWithError("the editor did not find the word on the last line");
            return;
        }
        QByteArray printed;
        tool += RunTool(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("zebrafinch"), file},
                        QString(), &printed);
        if (printed.trimmed() != "1") {
            state.SkipWithError("grep did not count the word once");
            return;
        }
        ++runs;
    }
    state.counters["editor_s"] = editor / runs;
    state.counters["tool_s"] = tool / runs;
    state.counters["ratio"] = editor / tool;
    state.counters["lines"] = double(ed.LineCount());
}
BENCHMARK(BM_FindLastOccurrence)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplaceAllFrequentWord(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = WriteFile(dir);
    double editor = 0, tool = 0;
    int runs = 0;
    int32_t replaced = 0;
    const int64_t expected = CountWholeWords("the");
    for (auto _ : state) {
        state.PauseTiming();
        auto ed = std::make_unique<TEditor>();
        Fill(*ed);
        ed->SetUndoLimit(-1);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        ed->Replace("the", "THE", fdForward, foEntireScope, fsGlobal, foCaseSensitive | foWordsOnly, false, true);
        editor += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        replaced = ed->ReplaceCount;
        if (replaced != expected || ed->ReplaceSkipped != 0) {
            state.SkipWithError(("the editor replaced " + std::to_string(replaced) + " of " + std::to_string(expected) + ", skipped " + std::to_string(ed->ReplaceSkipped)).c_str());
            return;
        }
        state.PauseTiming();
        ed.reset();
        state.ResumeTiming();
        tool += RunTool(QStringLiteral("sed"), {QStringLiteral("s/\\bthe\\b/THE/g"), file},
                        dir.filePath(QStringLiteral("out.txt")));
        if (QFileInfo(dir.filePath(QStringLiteral("out.txt"))).size() != QFileInfo(file).size()) {
            state.SkipWithError("sed did not write the whole text");
            return;
        }
        ++runs;
    }
    state.counters["editor_s"] = editor / runs;
    state.counters["tool_s"] = tool / runs;
    state.counters["ratio"] = editor / tool;
    state.counters["replaced"] = double(replaced);
}
BENCHMARK(BM_ReplaceAllFrequentWord)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

#include "qt_benchmark_main.h"
