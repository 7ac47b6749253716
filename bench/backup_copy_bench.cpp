// The timed backup copy of a 100 MB document: how long the window is held.
// The real editor class in a shown window gets a typed key, then the timer
// tick that starts the copy, and the event loop runs until the copy is
// written. The longest of these single steps (the tick, one pass of the
// event loop) is the time the window could not answer. A second kind of
// round types a key right after the tick (a user typing on before the copy
// is taken): that key drops the copy, and its own time is what it holds the
// window. The next ticks (the keys have paused) take a new copy, written with
// both keys; the file is checked byte for byte in every round. A third kind
// types the key when nine tenths of the copy are taken (the most a change
// drops).
//
// Reference, run beside it in every round: `cp` of the document's file (the
// same size). Printed: the longest hold, the whole time until the copy was
// written and the cp time, min and median over the rounds, the ratio of
// hold and of whole time to cp, the hold of the key that drops a copy and the
// longest hold of its round, and the load average.
//
//   bench_backup_copy_bench [rounds] [megabytes]
#include "bench_editor.h"
#include "bench_support.h"
#include "tests/support/scripted_modal.h"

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

class BackupEditor : public BenchEditor {
public:
    using BenchEditor::BenchEditor;
    std::size_t CopyTaken() const { return BackupCopy.Taking ? BackupCopy.Bytes : 0; }
};

struct Round {
    double hold = 0;  // the longest single step of the window's thread
    double whole = 0; // from the tick until the copy was written
    double key = 0;   // the key typed right after the start
};

bool exists(const std::string &Path) { return std::ifstream(Path).good(); }

// One backup: a key, the tick that starts the copy, a key right after (it
// drops the copy; ticks take the next one), the event loop until the copy is
// written.
// KeyAt: the part of the text taken when the key comes (negative: no key).
Round backupRound(BackupEditor &E, std::string Expected, const std::string &BackupPath, double KeyAt)
{
    std::remove(BackupPath.c_str());
    char c = 'q';
    E.CharTyped(c, 1);
    // Due at the next tick.
    E.Backup.Ticks = 4 * E.BackupAfter;
    E.Backup.ChangedSinceBackup = true;
    E.IdleTicks[BackupEditor::icKey] = 4 * E.BackupIdle + 1;
    Round r;
    const double start = now();
    E.TimerTick();
    double t = now();
    r.hold = t - start;
    double u = t;
    const bool KeyAfter = KeyAt >= 0;
    if (KeyAfter) {
        while (E.CopyTaken() > 0 && double(E.CopyTaken()) < KeyAt * double(Expected.size())) {
            t = now();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            u = now();
            r.hold = std::max(r.hold, u - t);
        }
        if (!E.BackupInProgress()) {
            std::fprintf(stderr, "the copy did not start at the tick\n");
            std::exit(1);
        }
        char d = 'r';
        Expected += d; // the editor may take the letter out of d
        t = now();
        E.CharTyped(d, 1);
        u = now();
        r.key = u - t;
        r.hold = std::max(r.hold, r.key);
        if (E.BackupInProgress()) {
            std::fprintf(stderr, "the key did not drop the copy\n");
            std::exit(1);
        }
    }
    // The ticks of the pause start the next copy (the file is renamed into
    // place once written).
    for (int ticks = 0; E.BackupInProgress() || !exists(BackupPath);) {
        t = now();
        if (E.BackupInProgress())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        else if (++ticks > 100) {
            std::fprintf(stderr, "no backup copy was written\n");
            std::exit(1);
        } else
            E.TimerTick();
        u = now();
        r.hold = std::max(r.hold, u - t);
    }
    r.whole = now() - start;
    const std::string written = readFile(BackupPath);
    if (written != Expected) {
        const auto at = std::mismatch(written.begin(), written.end(), Expected.begin(), Expected.end());
        std::fprintf(stderr, "the backup copy differs at byte %zu (%s): %zu bytes, expected %zu\n",
                     std::size_t(at.first - written.begin()), KeyAfter ? "a key after the start" : "no key",
                     written.size(), Expected.size());
        std::exit(1);
    }
    // Back to the text of the file, for the next round.
    E.BackspaceKey();
    if (KeyAfter)
        E.BackspaceKey();
    return r;
}

double copyWithCp(const std::string &From, const std::string &To)
{
    const auto seconds = timedProgram("cp", {From, To});
    if (!seconds) {
        std::fprintf(stderr, "cp failed\n");
        std::exit(1);
    }
    return *seconds;
}

} // namespace

int main(int argc, char **argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    ScriptedModalDriver modal;
    const auto [rounds, megabytes] = roundsAndMegabytes(argc, argv);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const QString path = dir.filePath("big.txt");
    std::string text = proseLines(megabytes * 1000 * 1000);
    writeFile(path.toStdString(), text);
    // The key typed at the end of the text (after the last line end).
    text += 'q';

    auto document = showDocument<BackupEditor>(folder, path);
    BackupEditor *e = document.e;
    e->BackupActive = true;
    e->BackupFileName = "temp_bk.txt";
    e->BackupAfter = 1;
    e->BackupIdle = 0;
    e->GotoPosition(TEditorPos{e->LineCount(), 1});
    // Questions of the first start (the language) are not the copy's.
    modal.messages.clear();

    std::vector<double> holds, wholes, cps, holdRatios, wholeRatios, keys, keyHolds, keyRatios, lateKeys, lateHolds;
    for (int i = 0; i < rounds; ++i) {
        const Round r = backupRound(*e, text, folder + "temp_bk.txt", -1);
        const double cp = copyWithCp(path.toStdString(), folder + "cp_copy.txt");
        const Round k = backupRound(*e, text, folder + "temp_bk.txt", 0);
        const Round l = backupRound(*e, text, folder + "temp_bk.txt", 0.9);
        lateKeys.push_back(l.key);
        lateHolds.push_back(l.hold);
        holds.push_back(r.hold);
        wholes.push_back(r.whole);
        cps.push_back(cp);
        holdRatios.push_back(r.hold / cp);
        wholeRatios.push_back(r.whole / cp);
        keys.push_back(k.key);
        keyHolds.push_back(k.hold);
        keyRatios.push_back(k.hold / cp);
    }
    if (!modal.messages.empty()) {
        std::fprintf(stderr, "a message came up: %s\n", qPrintable(modal.messages.front().text));
        return 1;
    }
    std::printf("backup copy of %zu MB, %d rounds (min / median)\n", megabytes, rounds);
    std::printf("  longest hold of the window  %8.1f / %8.1f ms\n", minimum(holds) * 1e3, median(holds) * 1e3);
    std::printf("  copy written after          %8.1f / %8.1f ms\n", minimum(wholes) * 1e3, median(wholes) * 1e3);
    std::printf("  cp of the file              %8.1f / %8.1f ms\n", minimum(cps) * 1e3, median(cps) * 1e3);
    std::printf("  hold / cp                   %8.2f / %8.2f\n", minimum(holdRatios), median(holdRatios));
    std::printf("  written / cp                %8.2f / %8.2f\n", minimum(wholeRatios), median(wholeRatios));
    std::printf("  with a key right after the start:\n");
    std::printf("  hold of that key            %8.2f / %8.2f ms\n", minimum(keys) * 1e3, median(keys) * 1e3);
    std::printf("  longest hold of the window  %8.1f / %8.1f ms\n", minimum(keyHolds) * 1e3, median(keyHolds) * 1e3);
    std::printf("  hold / cp                   %8.2f / %8.2f\n", minimum(keyRatios), median(keyRatios));
    std::printf("  with a key when nine tenths are taken:\n");
    std::printf("  hold of that key            %8.2f / %8.2f ms\n", minimum(lateKeys) * 1e3, median(lateKeys) * 1e3);
    std::printf("  longest hold of the window  %8.1f / %8.1f ms\n", minimum(lateHolds) * 1e3, median(lateHolds) * 1e3);
    printLoadAverage();
    return 0;
}
