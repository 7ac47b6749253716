// The spell check on Debian's German word list (wngerman, converted to code
// page 850 at start): ^QL reading the list, a full window painted with
// checking on and off, and ^L over a 100,000-line document whose only
// unknown word is on its last line. Run: build/bench/bench_spell_check
// (skipped when the list is not installed).
#include "document/both_editor.h"
#include "frame/component.h"
#include "tests/support/real_word_lists.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

namespace {

// DictionaryFileName hands back WordFile, which Setup fills only after the editor exists;
// SpellSuffixes hands back a fixed, space-separated list.
class GermanEditor : public TBothEditor {
public:
    using TBothEditor::TBothEditor;
    std::string WordFile;
    std::string DictionaryFileName() const override { return WordFile; }
    std::string SpellSuffixes() const override { return "es e 's s en em n"; }
};

const char *const kText[] = {
    "Der Hund lief mit dem Kind durch den Wald und fand dort einen alten Baum.",
    "Wir haben viel Arbeit, doch das Wetter ist gut. Ich bin sehr froh.",
};

// One instance is shared by every benchmark; when the word list is missing, ok stays false and
// editor stays null, so each benchmark checks ok before it touches the editor.
struct Setup {
    QTemporaryDir dir;
    bool ok = false;
    std::unique_ptr<GermanEditor> editor;

    Setup()
    {
        const std::optional<std::string> german = WordListAs850(kGermanWordList);
        if (!german)
            return;
        const std::string file = dir.filePath("dictnary.txt").toStdString();
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before the editor can read it.
        std::ofstream(file, std::ios::binary) << *german;
        editor.reset(makeComponent<GermanEditor>(nullptr));
        editor->WordFile = file;
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(14);
        editor->ApplyFont(font);
        editor->resize(1000, 800);
        editor->Show();
        QApplication::processEvents();
        ok = true;
    }

    void Fill(int32_t Lines, const std::string &Last)
    {
        editor->GotoPosition(TEditorPos{1, 1});
        while (editor->LineCount() > 1)
            editor->DeleteLineAt(editor->LineCount());
        editor->ReplaceLineAt(1, kText[0]);
        for (int32_t n = 2; n < Lines; ++n)
            editor->AddLine(kText[n % 2]);
        editor->AddLine(Last);
        editor->GotoPosition(TEditorPos{1, 1});
        // The cursor line is checked once typing has paused.
        for (int i = 0; i < 4; ++i)
            editor->TimerTick();
    }

    // The word table belongs to TBothEditor itself, not to one editor, so clearing it and setting
    // Loaded to false makes the next SpellCheckStart read the word file again.
    void Restart()
    {
        TSpellTable &table = TBothEditor::SpellWordTable();
        table.Clear();
        table.Loaded = false;
        editor->SetSpellCheckOn(false);
    }
};

Setup &Shared()
{
    static Setup setup;
    return setup;
}

void BM_SpellCheckStart_GermanList(benchmark::State &state)
{
    Setup &s = Shared();
    if (!s.ok) {
        state.SkipWithError("no German word list");
        return;
    }
    s.Fill(2, kText[1]);
    for (auto _ : state) {
        // The restart is untimed, so every timed SpellCheckStart reads the whole list from the
        // file.
        state.PauseTiming();
        s.Restart();
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.editor->SpellCheckStart());
    }
    state.counters["words"] = double(TBothEditor::SpellWordTable().Size());
}
BENCHMARK(BM_SpellCheckStart_GermanList)->Unit(benchmark::kMillisecond);

// Arg 1: checking on; 0: off.
void BM_PaintFullWindow(benchmark::State &state)
{
    Setup &s = Shared();
    if (!s.ok) {
        state.SkipWithError("no German word list");
        return;
    }
    // Clears what an earlier benchmark loaded and switches checking off; with argument 1, the
    // start below loads the list again.
    s.Restart();
    s.Fill(80, kText[0]);
    if (state.range(0))
        s.editor->SpellCheckStart();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.editor->grab());
    s.editor->SetSpellCheckOn(false);
}
BENCHMARK(BM_PaintFullWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CtrlLOver100000Lines(benchmark::State &state)
{
    Setup &s = Shared();
    if (!s.ok) {
        state.SkipWithError("no German word list");
        return;
    }
    s.Restart();
    s.Fill(100000, "Der Hund lief mit dem Kidn durch den Wald.");
    s.editor->SpellCheckStart();
    for (auto _ : state) {
        // Each iteration starts at the top, so ^L passes all 100,000 lines before it reaches the
        // unknown word.
        s.editor->GotoPosition(TEditorPos{1, 1});
        s.editor->SearchAgain();
    }
    // Column 23 is where "Kidn" begins in the last line that Fill wrote.
    if (s.editor->CursorPos().Line != 100000 || s.editor->CursorPos().Col != 23)
        state.SkipWithError("^L did not reach the last line");
    s.editor->SetSpellCheckOn(false);
}
BENCHMARK(BM_CtrlLOver100000Lines)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/qt_benchmark_main.h"
