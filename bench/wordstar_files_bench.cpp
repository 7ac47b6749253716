// Opening and saving large WordStar documents (.WS and .FMT) in the real
// editor class, against the same for a plain text file of the same size and
// against plain tools on the same bytes, side by side in one run:
//   open  .ws and .fmt against the open of the .txt (and `cp` of the file),
//         until the window shows the text and its status;
//         each open is checked by the lines it loaded
//   save  unchanged, against `dd conv=fsync` of the same bytes; the saved
//         file must be the opened one byte for byte
//   peak  the rise of the peak memory while saving, over the file size, in a
//         fresh process each (the peak is reset after the load)
// Each round runs every kind and its references in turn, so that all see the
// same load; printed are the min and median over the rounds of the times and
// ratios, and the load average.
//
//   bench_wordstar_files_bench [rounds] [megabytes]
#include "bench_editor.h"
#include "bench_support.h"
#include "document/wordstar_reader.h"
#include "document/wordstar_writer.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;

[[noreturn]] void fail(const std::string &What)
{
    std::fprintf(stderr, "FAILED: %s\n", What.c_str());
    std::exit(1);
}

struct Opened {
    std::unique_ptr<tEditorForm> form;
    BenchEditor *e = nullptr;
    BenchEditor *operator->() const { return e; }
    BenchEditor &operator*() const { return *e; }
};

// The editor in a window of 800 by 600 pixels, as the program opens a file.
Opened opened(const std::string &Folder, const std::string &Path)
{
    Opened o;
    o.form = std::make_unique<tEditorForm>();
    o.form->resize(800, 600);
    o.e = makeComponent<BenchEditor>(o.form.get());
    o.e->resize(800, 600);
    o.e->folder = Folder;
    o.e->LoadSettings();
    o.e->PrepareOpen();
    o.e->OpenDocument(QString::fromStdString(Path), true, false);
    return o;
}

// The window shown with the text painted and the status brought up to date,
// as the user sees the document.
void shown(Opened &O)
{
    O.form->show();
    O.e->setFocus();
    QApplication::processEvents();
    O.e->TimerTick();
    O.e->UpdateStatusLine(true);
    O.e->repaint();
}

// Lines that end hard: one per line end of the text, and the last line.
long hardLines(BenchEditor &E)
{
    long n = 0;
    for (PLine l = E.FirstLine(); l; l = l->Next)
        n += E.IsParagraphEnd(l) || !l->Next;
    return n;
}

long countLineEnds(const std::string &Text)
{
    long n = 0;
    for (size_t at = Text.find("\r\n"); at != std::string::npos; at = Text.find("\r\n", at + 2))
        ++n;
    return n;
}

struct Kind {
    const char *name;
    std::string path;
    size_t bytes = 0;
    long hard = 0;  // lines ending hard that an open must give
    long lines = 0; // lines an open must give; 0: as the window wraps them
};

// What an open must have loaded; empty when it did.
std::string checkLoaded(BenchEditor &E, const Kind &K)
{
    const long hard = hardLines(E);
    if (hard != K.hard)
        return std::to_string(hard) + " paragraphs, not " + std::to_string(K.hard);
    if (K.lines && E.LineCount() != K.lines)
        return std::to_string(E.LineCount()) + " lines, not " + std::to_string(K.lines);
    return std::string();
}

// A .ws file of about Bytes, the .fmt of the same text and a .txt of the
// same size as the .ws: the lines as the formatted document shows them.
std::vector<Kind> makeFiles(const std::string &Dir, size_t Bytes)
{
    const std::string text = wordstarParagraphs(Bytes * 9 / 10);
    std::string ws = WriteWordStar(text, {}).bytes;
    WsReadOptions formatted;
    formatted.unwrapped = true;
    const std::string lines = ReadWordStar(ws, formatted).text;
    WsWriteOptions unwrapped;
    unwrapped.unwrapped = true;
    std::string fmt = WriteWordStar(lines, unwrapped).bytes;
    std::string txt = lines;
    for (size_t i = 0; txt.size() < ws.size(); ++i)
        txt += i % 2 ? "und noch eine Zeile\r\n" : "\r\n";
    std::vector<Kind> kinds = {{"txt", Dir + "/big.txt"}, {"ws", Dir + "/big.ws"}, {"fmt", Dir + "/big.fmt"}};
    writeFile(kinds[0].path, txt);
    writeFile(kinds[1].path, ws);
    writeFile(kinds[2].path, fmt);
    kinds[0].hard = countLineEnds(txt) + 1;
    kinds[1].hard = kinds[2].hard = countLineEnds(text) + 1;
    kinds[2].lines = countLineEnds(lines) + 1;
    kinds[0].bytes = txt.size();
    kinds[1].bytes = ws.size();
    kinds[2].bytes = fmt.size();
    return kinds;
}

// The file a save writes: beside the file, of the same type.
std::string savedName(const std::string &Path)
{
    const size_t slash = Path.rfind('/') + 1;
    return Path.substr(0, slash) + "saved-" + Path.substr(slash);
}

// `--child FOLDER FILE`: opens the file, resets the peak, saves it unchanged
// beside it and prints the rise of the peak over the resident size
// before the save (KB) and the hard lines.
int childMain(const std::string &Folder, const std::string &Path)
{
    ScriptedModalDriver modal;
    auto e = opened(Folder, Path);
    e->SetEditOptions(e->GetEditOptions() & ~eoCreateBackups);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKilobytes("VmRSS:");
    const std::string saved = savedName(Path);
    if (!e->SaveToFile(QString::fromStdString(saved)))
        return 3;
    const long rise = statusKilobytes("VmHWM:") - before;
    const bool same = readFile(saved) == readFile(Path);
    ::unlink(saved.c_str());
    if (!same)
        return 4;
    std::printf("%ld %ld %ld\n", rise, hardLines(*e), long(e->LineCount()));
    return 0;
}

void report(const char *What, const std::vector<double> &Times, const std::vector<double> &Reference,
            const char *ReferenceName)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < Times.size(); ++i)
        ratios.push_back(Times[i] / Reference[i]);
    std::printf("  %-10s %8.3f s min %8.3f s median   %-14s %8.3f s median   ratio min %6.2fx median %6.2fx\n", What,
                *std::min_element(Times.begin(), Times.end()), median(Times), ReferenceName, median(Reference),
                *std::min_element(ratios.begin(), ratios.end()), median(ratios));
}

} // namespace

int main(int argc, char **argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return childMain(argv[2], argv[3]);
    // Nothing may wait for a user: every question gets its default answer.
    ScriptedModalDriver modal;
    const auto [rounds, megabytes] = roundsAndMegabytes(argc, argv);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    std::vector<Kind> kinds = makeFiles(dir.path().toStdString(), megabytes * 1000 * 1000);
    for (const Kind &k : kinds)
        std::printf(".%s: %zu bytes, %ld paragraphs\n", k.name, k.bytes, k.hard);
    // The settings folder gets its first run's files before anything is timed.
    opened(folder, kinds[0].path);

    // ---- Open
    std::vector<std::vector<double>> open(kinds.size()), cp(kinds.size());
    for (int r = 0; r < rounds; ++r) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            const std::string copy = kinds[k].path + ".cp";
            const auto cpTime = timedProgram("cp", {kinds[k].path, copy});
            if (!cpTime)
                fail("cp");
            cp[k].push_back(*cpTime);
            ::unlink(copy.c_str());
            const double t0 = now();
            auto e = opened(folder, kinds[k].path);
            shown(e);
            open[k].push_back(now() - t0);
            const std::string wrong = checkLoaded(*e, kinds[k]);
            if (!wrong.empty())
                fail(std::string("the open of .") + kinds[k].name + " loaded " + wrong);
        }
    }
    std::printf("open (%d rounds)\n", rounds);
    for (size_t k = 0; k < kinds.size(); ++k) {
        const std::string what = std::string("open .") + kinds[k].name;
        report(what.c_str(), open[k], cp[k], "cp");
        if (k > 0)
            report(what.c_str(), open[k], open[0], "open .txt");
    }
    printLoadAverage();
    std::fflush(stdout);

    // ---- Save
    std::vector<Opened> editors;
    std::vector<std::string> original;
    for (const Kind &k : kinds) {
        editors.push_back(opened(folder, k.path));
        editors.back()->SetEditOptions(editors.back()->GetEditOptions() & ~eoCreateBackups);
    }
    std::vector<std::vector<double>> save(kinds.size()), dd(kinds.size());
    for (int r = 0; r < rounds; ++r) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            const std::string copy = kinds[k].path + ".dd", saved = savedName(kinds[k].path);
            const auto ddTime
                = timedProgram("dd", {"if=" + kinds[k].path, "of=" + copy, "bs=4M", "conv=fsync", "status=none"});
            if (!ddTime)
                fail("dd");
            dd[k].push_back(*ddTime);
            ::unlink(copy.c_str());
            const double t0 = now();
            if (!editors[k]->SaveToFile(QString::fromStdString(saved)))
                fail(std::string("the save of .") + kinds[k].name);
            save[k].push_back(now() - t0);
            const std::string a = readFile(saved), b = readFile(kinds[k].path);
            if (a != b) {
                const size_t at = size_t(std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin());
                fail(std::string("the saved .") + kinds[k].name + " differs from the opened file at byte "
                     + std::to_string(at) + ": ..." + a.substr(at > 40 ? at - 40 : 0, 80) + "... against ..."
                     + b.substr(at > 40 ? at - 40 : 0, 80));
            }
            ::unlink(saved.c_str());
        }
    }
    editors.clear();
    std::printf("save unchanged (%d rounds)\n", rounds);
    for (size_t k = 0; k < kinds.size(); ++k)
        report((std::string("save .") + kinds[k].name).c_str(), save[k], dd[k], "dd conv=fsync");
    printLoadAverage();
    std::fflush(stdout);

    // ---- Peak memory while saving, each in a fresh process
    std::printf("peak memory rise while saving\n");
    for (const Kind &k : kinds) {
        std::string out;
        if (!runProgram(selfPath(), {"--child", folder, k.path}, &out))
            fail(std::string("the measuring process for .") + k.name);
        long riseKb = 0, hard = 0, lines = 0;
        if (std::sscanf(out.c_str(), "%ld %ld %ld", &riseKb, &hard, &lines) != 3 || hard != k.hard
            || (k.lines && lines != k.lines))
            fail(std::string("the measuring process for .") + k.name + " loaded other lines");
        std::printf("  save .%-4s peak rise %8.1f MB = %5.3fx the file\n", k.name, riseKb / 1024.0,
                    riseKb * 1024.0 / double(k.bytes));
    }
    printLoadAverage();
    return 0;
}
