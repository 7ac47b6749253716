// The real editor class as the benchmarks run it: settings and program files
// in a folder of the benchmark's own, and a document loaded into a shown
// window of 800 by 600 pixels.
#pragma once

#include "bench_support.h"
#include "frame/component.h"
#include "frame/sibyl_form.h"
#include "wordstar/wordstar_editor.h"

#include <QApplication>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Without a platform named, the windows are drawn offscreen: a benchmark
// needs no display.
inline void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

class BenchEditor : public TWordstarEditor {
public:
    using TWordstarEditor::TWordstarEditor;
    std::string folder;
    std::string SettingsFolder() const override { return folder; }
    std::vector<std::string> ProgramFolders() const override { return {folder}; }
};

template <class Editor = BenchEditor>
struct ShownDocument {
    std::unique_ptr<tEditorForm> form;
    Editor *e = nullptr;
};

// The file loaded with the settings of its type, the window shown with the
// focus; a file that does not load ends the benchmark.
template <class Editor = BenchEditor>
ShownDocument<Editor> showDocument(const std::string &Folder, const QString &Path)
{
    ShownDocument<Editor> d;
    d.form = std::make_unique<tEditorForm>();
    d.e = makeComponent<Editor>(d.form.get());
    d.e->folder = Folder;
    d.e->LoadSettings();
    d.e->ApplyProfile(Path, false, false);
    if (!d.e->LoadFromFile(Path)) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(Path));
        std::exit(1);
    }
    d.form->resize(800, 600);
    d.form->show();
    d.e->setFocus();
    QApplication::processEvents();
    return d;
}

// The document's whole text, as a save would write it.
inline std::string allText(TWordstarEditor &E)
{
    std::string buffer;
    int32_t length = 0;
    E.GetAllText(buffer, length);
    return buffer.substr(0, size_t(std::max(length - 1, 0)));
}

// Keys timed in a small and a large document, round by round. The order
// alternates, so that neither document always comes first after the other's
// window had the focus. PlayRound (editor, keys) gives the mean time of each
// kind of key in one round.
struct KeyRounds {
    std::vector<std::vector<double>> small, large, ratios; // per kind of key, per round
};

template <class PlayRound>
KeyRounds playKeyRounds(int Rounds, int Keys, size_t KeyKinds, BenchEditor &Small, BenchEditor &Large,
                        PlayRound playRound)
{
    KeyRounds r{std::vector<std::vector<double>>(KeyKinds), std::vector<std::vector<double>>(KeyKinds),
                std::vector<std::vector<double>>(KeyKinds)};
    for (int round = 0; round < Rounds; ++round) {
        std::vector<double> ts, tl;
        if (round % 2 == 0) {
            ts = playRound(Small, Keys);
            tl = playRound(Large, Keys);
        } else {
            tl = playRound(Large, Keys);
            ts = playRound(Small, Keys);
        }
        for (size_t k = 0; k < KeyKinds; ++k) {
            r.small[k].push_back(ts[k]);
            r.large[k].push_back(tl[k]);
            r.ratios[k].push_back(tl[k] / ts[k]);
        }
    }
    return r;
}

// One line per kind of key: the medians and the ratio's min, median and max.
inline void printKeyRounds(const KeyRounds &R, const char *const *KeyNames, const char *LargeName)
{
    for (size_t k = 0; k < R.ratios.size(); ++k) {
        const auto [mn, mx] = std::minmax_element(R.ratios[k].begin(), R.ratios[k].end());
        std::printf("  %-9s  10 lines %8.3f ms  %s %8.3f ms (medians)  ratio min %6.2fx median %6.2fx max %6.2fx\n",
                    KeyNames[k], median(R.small[k]) * 1e3, LargeName, median(R.large[k]) * 1e3, *mn,
                    median(R.ratios[k]), *mx);
    }
}

} // namespace bench
