// The real editor class as the benchmarks run it: settings and program files
// in a folder of the benchmark's own, and a document loaded into a shown
// window of 800 by 600 pixels.
#pragma once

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

} // namespace bench
