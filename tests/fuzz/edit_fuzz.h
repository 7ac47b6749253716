// Fuzzing the editing commands: arbitrary bytes are loaded into a document
// window's editor (a plain text) as a file, then the rest of the input plays
// keys (the commands of all three key maps, typing, blocks, search again, undo
// and redo), replaces lines whole through the paths the layers' commands use
// and makes the window wider or narrower (rewrapped at once, or as a resized
// window does it, by its timer). The editor's
// consistency check runs after every step (in the replays of long texts after
// every few, see ReplayCheck); at the end undoing everything must
// give back the loaded text byte for byte, and redoing everything the edited
// text (with the steps the script undid itself redone).
//
// Input layout: byte 0 chooses the margin and options, bytes 1-2 the length of
// the file's text (little endian, limited to what follows), then the text,
// then the script, read by RunEditScript.
//
// Used by the libFuzzer target (edit_fuzzer.cpp, built by edit_fuzzer.sh)
// and by the seeded-mutation test (edit_mutation_test.cpp).
#pragma once

#include "document/both_editor.h"
#include "document/editor_timer.h"
#include "editor/key_maps.h"
#include "editor/line_storage.h"
#include "editor/line_text.h"
#include "editor/undo_record.h"
#include "frame/clipboard.h"
#include "frame/component.h"
#include "frame/modal.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace editfuzz {

// The editor of a document window on a plain text, whose margin is fixed,
// so that nothing depends on fonts. It takes no backup copies.
class FuzzWrapEditor : public TBothEditor {
public:
    int32_t FixedMargin = 250;
    void Init() override
    {
        TBothEditor::Init();
        BackupActive = false;
    }
    void CalcWindowMargin() override { WindowMargin = FixedMargin; }
    void UpdateRightMargin(PLine) override { WrapMargin = FixedMargin; }
    bool IsPlainFileType(const QString &) override { return true; }
};

// Answers every question with its default and opens no window.
class QuietModal : public ModalDriver {
public:
    QuietModal() { previous_ = setModalDriver(this); }
    ~QuietModal() override { setModalDriver(previous_); }
    QuietModal(const QuietModal &) = delete;
    QuietModal &operator=(const QuietModal &) = delete;
    int messageBox(const MessageRequest &r) override { return r.buttons == mbOKOnly ? int(mrOK) : int(mrNo); }
    FileDialogAnswer fileDialog(const FileDialogRequest &) override { return FileDialogAnswer{}; }
    std::optional<QFont> fontDialog(const QFont &, const QString &) override { return std::nullopt; }
    std::optional<QColor> colorDialog(const QColor &, const QString &) override { return std::nullopt; }
    bool openUrl(const QString &) override { return false; }
    ProcessAnswer startProcess(const ProcessRequest &) override { return ProcessAnswer{false, 0}; }
    int showDialog(QDialog &) override { return int(mrCancel); }

private:
    ModalDriver *previous_ = nullptr;
};

// The text as rows: each line's bytes and its line end (soft, forced, hard).
inline std::string Snapshot(TEditor &e)
{
    e.FlushWorkLine();
    std::string out;
    for (PLine l = e.FirstLine(); l; l = l->Next) {
        out += e.LineText(l);
        out += e.IsParagraphEnd(l) ? "\r\n" : e.IsForcedBreak(l) ? "<forced>\n" : "<soft>\n";
    }
    return out;
}

// Every key of the three maps that runs a command, except those that open a
// file, save, or ask in a dialog: they change nothing here but cost time.
struct FuzzKey {
    TKeystrokeMap map;
    int32_t code;
    const char *command;
};

inline const std::vector<FuzzKey> &FuzzKeys()
{
    static const std::vector<FuzzKey> keys = [] {
        std::vector<FuzzKey> out;
        for (TKeystrokeMap map : {kmWordStar, kmCUA, kmDefault}) {
            for (const KeyBinding &b : KeyBindings(map)) {
                if (b.prefix != 0 || !b.command)
                    continue;
                const std::string_view name(b.command);
                if (name.find("Save") != std::string_view::npos || name.find("File") != std::string_view::npos
                    || name.find("Dialog") != std::string_view::npos)
                    continue;
                out.push_back(FuzzKey{map, b.code, b.command});
            }
        }
        return out;
    }();
    return keys;
}

// The WordStar keys an editing session uses most, so that short inputs reach
// them often: Enter, Backspace, Del, Tab, ^Y, ^T, ^N, the arrows, ^KB ^KK ^KV
// ^KC ^KY, ^U (undo), ^QL... by command name.
inline const std::vector<const char *> &FrequentCommands()
{
    static const std::vector<const char *> names = {
        "EnterKey",       "BackspaceKey",   "DeleteChar",      "TabKey",         "DeleteLine",     "DeleteWord",
        "InsertLineBreak", "CursorDown",    "CursorUp",        "CursorLineEnd",  "CursorLineStart", "CursorRight",
        "CursorLeft",     "MarkBlockBegin", "MarkBlockEnd",    "MoveBlock",      "CopyBlock",      "DeleteBlock",
        "Undo",           "Redo",           "DeleteWordLeft",  "DeleteToLineEnd", "CursorWordRight", "UnindentBlock",
        "IndentBlock",    "ClipboardPaste", "ClipboardCut",    "SetMarker",      "SearchAgain",    "CursorTextEnd"};
    return names;
}

struct Outcome {
    bool ok = true;
    std::string failure; // what went wrong, for the report
    int32_t steps = 0;
    size_t undoRecords = 0; // in the undo list when the script and its redos ended
    int32_t windowRewraps = 0; // rewraps a resize of the window asked for and its timer carried out
};

class Session {
public:
    explicit Session(const QString &Folder)
        : FileName(Folder + QStringLiteral("/fuzz.txt"))
    {
    }

    Outcome Run(const uint8_t *Data, size_t Size)
    {
        Outcome result;
        Typed = 0;
        WindowRewraps = 0;
        if (Size < 3)
            return result;
        const uint8_t setup = Data[0];
        size_t textLength = size_t(Data[1]) | (size_t(Data[2]) << 8);
        Data += 3;
        Size -= 3;
        if (textLength > Size)
            textLength = Size;
        const std::string text(reinterpret_cast<const char *>(Data), textLength);
        Data += textLength;
        Size -= textLength;

        {
            QFile file(FileName);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return result;
            file.write(text.data(), qint64(text.size()));
        }
        QuietModal modal;
        // The clipboard outlives an input in the fuzzing process: a paste
        // takes only what this input copied, so an input plays the same
        // alone as after others (another input's copy could make a paste
        // slow, and a failure that did not come back alone).
        ClearClipboard();
        // The session checks after every step itself and reports the input,
        // rather than letting the key dispatch stop the process.
        ChecksOff quiet;
        // The room for text is kept to what the largest history the limits
        // below allow needs, so that a text that outgrows it meets a full
        // store in a split second (and the refusal is tried) instead of
        // after gigabytes.
        const SmallTextRoom room;
        std::unique_ptr<FuzzWrapEditor> owner(makeComponent<FuzzWrapEditor>());
        FuzzWrapEditor &e = *owner;
        static const int32_t margins[] = {250, 20, 40, 72};
        e.FixedMargin = margins[setup & 3];
        e.WrapMargin = e.FixedMargin;
        e.resize(800, 600);
        // The window's first show sets up its metrics and its timer, whose
        // ticks are given by hand (see ResizeWindow); the history is made
        // unlimited below, before anything is done.
        e.DoSetupShow();
        e.GeneralTimer->SetEnabled(false);
        e.VisibleRows = 12;
        e.VisibleCols = 60 + (setup & 0x30);
        if (setup & 4)
            e.SetEditOptions(e.GetEditOptions() & ~eoUndoGroups);
        if (setup & 8)
            e.SetEditOptions(e.GetEditOptions() | eoOverwriteBlock);
        e.SetUndoLimit(-1);
        e.LoadFromFile(FileName);
        e.SetUndoLimit(-1);
        e.FindState.FindText = (setup & 0x40) ? " " : "e";
        e.ReplaceState.FindText = "e";
        e.ReplaceState.ReplaceText = (setup & 0x80) ? "" : "xyz";
        e.ReplaceState.ReplaceAll = true;
        e.ReplaceState.Confirm = false;
        e.LastFindAction = (setup & 0x40) ? faReplace : faFind;

        // A second view of the text: its cursor, jump-back place and search
        // match are places that every change the first one makes must carry
        // (the whole-line changes put them on their lines).
        std::unique_ptr<FuzzWrapEditor> second(makeComponent<FuzzWrapEditor>());
        second->VisibleRows = 12;
        second->VisibleCols = 60;
        second->JoinDocumentOf(&e);
        e.SetActiveView(&e);
        Other = second.get();
        PlaceProblem.clear();

        std::string loaded = Snapshot(e);
        if (std::string problems = e.InvariantProblems(); !problems.empty())
            return Fail(result, "after loading: " + problems);

        for (size_t i = 0; i < Size; ++result.steps) {
            // Select all and copy doubles the text: a few such pairs make an
            // input whose cost grows as a power of two and reaches no new
            // code, so the script ends when the text passes a few thousand
            // lines. Runs of typed blanks at a narrow margin rewrap a
            // paragraph that grows with every key, and a key in a long
            // paragraph restores its lines: the script also ends after a
            // few thousand typed characters, or fewer in a long text.
            if (e.LineCount() > MaxScriptLines || Typed > MaxTypedCharacters
                || int64_t(Typed) * e.LineCount() > MaxTypingWork)
                break;
            Step(e, Data, Size, i);
            KeepMacroShort(e);
            // A rewrap that had to change text (tabs, indent characters)
            // empties the history: what undoing everything must give back is
            // then the text it left.
            if (HistoryEmptied) {
                HistoryEmptied = false;
                loaded = Snapshot(e);
            }
            if (std::string problems = e.InvariantProblems(); !problems.empty())
                return Fail(result, "after step " + std::to_string(result.steps + 1) + ": " + problems);
            if (!PlaceProblem.empty())
                return Fail(result, "after step " + std::to_string(result.steps + 1) + ": " + PlaceProblem);
        }
        // Keys that started a prefix or a search leave nothing pending.
        e.PendingPrefix = 0;
        if (e.LastFindAction == faIncSearch)
            e.EndIncrementalSearch();

        // Undo steps the script played itself are redone first: the text at
        // the far end of the redo list is the edited text that redoing
        // everything must give back.
        int32_t redos = 0;
        while (!e.RedoList().empty()) {
            const size_t left = e.RedoList().size();
            e.Redo();
            ++redos;
            if (std::string problems = ReplayCheck(e, redos, e.RedoList().empty()); !problems.empty())
                return Fail(result, "after redo " + std::to_string(redos) + " of the script's undos: " + problems);
            if (e.RedoList().size() >= left)
                return Fail(result, "redo " + std::to_string(redos) + " of the script's undos took no record");
        }
        const std::string edited = Snapshot(e);
        result.undoRecords = e.UndoList().size();
        result.windowRewraps = WindowRewraps;
        int32_t undos = 0;
        while (e.UndoCount() > 0) {
            const size_t left = e.UndoList().size();
            e.Undo();
            ++undos;
            if (e.UndoList().size() >= left)
                return Fail(result, "undo " + std::to_string(undos) + " took no record");
            if (std::string problems = ReplayCheck(e, undos, e.UndoCount() == 0); !problems.empty())
                return Fail(result, "after undo " + std::to_string(undos) + ": " + problems);
        }
        if (const std::string back = Snapshot(e); back != loaded)
            return Fail(result, "undoing everything gives\n" + Visible(back) + "instead of the loaded\n"
                                    + Visible(loaded));
        // Redo takes one record per call: every record of the list is redone.
        redos = 0;
        while (!e.RedoList().empty()) {
            const size_t left = e.RedoList().size();
            e.Redo();
            ++redos;
            if (std::string problems = ReplayCheck(e, redos, e.RedoList().empty()); !problems.empty())
                return Fail(result, "after redo " + std::to_string(redos) + ": " + problems);
            if (e.RedoList().size() >= left)
                return Fail(result, "redo " + std::to_string(redos) + " took no record");
        }
        if (const std::string again = Snapshot(e); again != edited)
            return Fail(result, "redoing everything gives\n" + Visible(again) + "instead of the edited\n"
                                    + Visible(edited));
        return result;
    }

    // Bytes made readable for a failure report.
    static std::string Visible(const std::string &S)
    {
        std::string out;
        for (unsigned char c : S) {
            if (c == '\n')
                out += "\n";
            else if (c == '\r')
                out += "\\r";
            else if (c < 32 || c >= 127) {
                static const char hex[] = "0123456789abcdef";
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else
                out += char(c);
        }
        return out;
    }

private:
    static constexpr int32_t MaxScriptLines = 1500;
    static constexpr int32_t MaxTypedCharacters = 2000;
    static constexpr int64_t MaxTypingWork = 200000; // typed characters times lines
    int32_t Typed = 0;
    QString FileName;
    TEditor *Other = nullptr; // the second view
    std::string PlaceProblem; // a place a whole-line change left behind
    bool HistoryEmptied = false; // a rewrap emptied the undo history
    int32_t WindowRewraps = 0;

    // A recorded macro of select all, copy and paste doubles the text at
    // each pair of keys it plays, all inside one step, where the limits on
    // lines cannot see it: the recording keeps its first few keys.
    static constexpr std::size_t MaxMacroKeys = 12;
    static void KeepMacroShort(TEditor &e)
    {
        if (auto &keys = e.Doc().KeystrokeList; keys && keys->size() > MaxMacroKeys)
            keys->resize(MaxMacroKeys);
    }

    struct SmallTextRoom {
        SmallTextRoom() { LimitLineTextChunks(LineStorageBytes() / LineTextHandles::ChunkBytes + 32); }
        ~SmallTextRoom() { LimitLineTextChunks(0); }
        SmallTextRoom(const SmallTextRoom &) = delete;
        SmallTextRoom &operator=(const SmallTextRoom &) = delete;
    };

    struct ChecksOff {
        bool Was = TEditor::InvariantChecksOn;
        ChecksOff() { TEditor::InvariantChecksOn = false; }
        ~ChecksOff() { TEditor::InvariantChecksOn = Was; }
        ChecksOff(const ChecksOff &) = delete;
        ChecksOff &operator=(const ChecksOff &) = delete;
    };

    static Outcome &Fail(Outcome &R, std::string Why)
    {
        R.ok = false;
        R.failure = std::move(Why);
        return R;
    }

    // The consistency check of a replay of the whole history. It walks every
    // line, and a long history of a long text (tens of thousands of records,
    // thousands of lines) made the replays cost the square of the input:
    // short texts are checked after every step, longer ones after every
    // (lines / 100)th step and after the last, so a replay costs about 100
    // line visits per record. A broken link or pointer an undo leaves mostly
    // stays until the next check meets it, and the comparisons of the whole
    // text after each replay see every byte.
    static std::string ReplayCheck(TEditor &e, int32_t Step, bool Last)
    {
        const int32_t stride = std::max<int32_t>(1, e.LineCount() / 100);
        if (!Last && Step % stride != 0)
            return {};
        return e.InvariantProblems();
    }

    static uint8_t Next(const uint8_t *Data, size_t Size, size_t &I) { return I < Size ? Data[I++] : 0; }

    static void Press(TEditor &e, TKeystrokeMap Map, int32_t Code)
    {
        e.KeystrokeMap = Map;
        e.PendingPrefix = 0;
        TCommandCode code = Code;
        e.KeyPressed(code, 1);
        e.KeystrokeMap = kmWordStar;
    }

    void Type(TEditor &e, char Ch)
    {
        ++Typed;
        e.KeystrokeMap = kmWordStar;
        e.PendingPrefix = 0;
        e.CharTyped(Ch, 1);
    }

    static void PressCommand(TEditor &e, const char *Name, uint8_t Which)
    {
        std::vector<const FuzzKey *> found;
        for (const FuzzKey &k : FuzzKeys())
            if (std::string_view(k.command) == Name)
                found.push_back(&k);
        if (!found.empty()) {
            const FuzzKey &k = *found[Which % found.size()];
            Press(e, k.map, k.code);
        }
    }

    // The window made wider or narrower: every paragraph is wrapped again at
    // the new margin, behind an undo step that keeps only where lines broke.
    // Half of the time the way a document window on the screen does it: the
    // resize asks for a rewrap, which the editor's timer carries out at its
    // first tick after the resizing stopped.
    void NewMargin(FuzzWrapEditor &e, uint8_t Which)
    {
        static const int32_t margins[] = {250, 20, 40, 72, 12, 33};
        e.FixedMargin = margins[Which % std::size(margins)];
        if (Which & 0x80)
            ResizeWindow(e);
        else
            e.TWrapEditor::RewrapAll();
        if (e.UndoCount() == 0)
            HistoryEmptied = true;
    }

    void ResizeWindow(FuzzWrapEditor &e)
    {
        e.resize(e.width() == 800 ? 760 : 800, 600);
        e.Resize();
        if (!e.RewrapRequested)
            return;
        for (int tick = 0; tick < 8 && e.RewrapRequested; ++tick)
            e.TimerTick();
        if (e.RewrapRequested)
            PlaceProblem = "the timer never carried out the rewrap the resize asked for";
        else
            ++WindowRewraps;
    }

    // A place on line L: its column and the character it stands on (none
    // past the line's end).
    struct TPlaceSeen {
        const char *What;
        int32_t Col;
    };

    // A line's text replaced whole through one of the paths that do it: the
    // numbered line operation, its record form, the work line and the bare
    // store (the last two with the undo record their callers keep). The new
    // text has characters put in or taken out, an indent more or less, a
    // stretch upper-cased or replaced. Marker 0 and the second view's
    // places are put on the line first; each that stood on a character the
    // change left alone (in the start or the end both texts share) must
    // stand on that character after it.
    void ReplaceWholeLine(FuzzWrapEditor &e, const uint8_t *Data, size_t Size, size_t &I)
    {
        const uint8_t how = Next(Data, Size, I);
        const uint8_t where = Next(Data, Size, I);
        const uint8_t from = Next(Data, Size, I);
        const uint8_t count = Next(Data, Size, I);
        e.FlushWorkLine();
        const int32_t n = (where & 0x80) ? std::clamp(e.CursorLineNo + (where & 7) - 3, 1, e.LineCount())
                                         : 1 + where % e.LineCount();
        PLine line = e.LineByNumber(n);
        const std::string old(e.LineText(line));
        const std::size_t at = from % (old.size() + 1);
        const std::size_t k = 1 + count % 6;
        std::string text = old;
        switch ((how >> 2) % 6) {
        case 0:
            text.insert(at, k, (count & 0x80) ? ' ' : 'q');
            break;
        case 1:
            text.erase(at, k);
            break;
        case 2:
            text.insert(0, 1, ' ');
            break;
        case 3:
            if (!text.empty() && text[0] == ' ')
                text.erase(0, 1);
            break;
        case 4:
            for (std::size_t c = at; c < std::min(text.size(), at + k); ++c)
                if (text[c] >= 'a' && text[c] <= 'z')
                    text[c] = char(text[c] - 'a' + 'A');
            break;
        default:
            text.replace(at, k, std::size_t(1 + count % 3), 'z');
            break;
        }
        if (text.size() > std::size_t(MaxLineLength))
            return;

        const int32_t room = int32_t(old.size()) + 2;
        auto colOf = [&](int x) { return std::min(1 + x % room, MaxLineLength); };
        e.SetMarker(0, TEditorPos{n, colOf(from * 7 + count)});
        Other->CursorLine = line;
        Other->CursorLineNo = n;
        Other->CursorCol = colOf(count * 5 + 1);
        Other->ScreenRow = 1;
        Other->TopLineFromCursor();
        Other->SavedCursorLine = line;
        Other->SavedCursorLineNo = n;
        Other->SavedCol = colOf(from + count);
        const int32_t match = colOf(from);
        Other->SearchMatch = TICB{TLineX{line, match}, TLineX{line, std::min(match + 2, MaxBlockEndCol)}};
        TEditorPos marker;
        e.MarkerPosition(0, marker);
        const TPlaceSeen before[] = {{"marker 0", marker.Col},
                                     {"the second view's cursor", Other->CursorCol},
                                     {"the second view's jump-back place", Other->SavedCol},
                                     {"the second view's search match", Other->SearchMatch.Begin.Col}};

        switch (how & 3) {
        case 0:
            e.ReplaceLineAt(n, text);
            break;
        case 1:
            e.ReplaceLineRec(line, text);
            break;
        default:
            e.SaveLinesForUndo(line, line);
            e.SetUndoTag(ugReplaceLine);
            if ((how & 3) == 2)
                e.StoreLineThroughWorkLine(line, text);
            else
                e.SetLineText(line, text);
            e.ClearRedoList();
            e.SetModified(true);
            break;
        }

        const std::string now(e.LineText(line));
        std::size_t same = 0;
        while (same < std::min(old.size(), now.size()) && old[same] == now[same])
            ++same;
        std::size_t tail = 0;
        while (tail < std::min(old.size(), now.size()) - same
               && old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
            ++tail;
        e.MarkerPosition(0, marker);
        const int32_t after[] = {marker.Line == n ? marker.Col : 0, Other->CursorLine == line ? Other->CursorCol : 0,
                                 Other->SavedCursorLine == line ? Other->SavedCol : 0,
                                 Other->SearchMatch.Begin.Line == line ? Other->SearchMatch.Begin.Col : 0};
        for (std::size_t p = 0; p < std::size(before); ++p) {
            const std::size_t col = std::size_t(before[p].Col);
            std::size_t expected = 0;
            if (col <= same)
                expected = col;
            else if (col + tail > old.size() && col <= old.size())
                expected = col + now.size() - old.size();
            if (expected != 0 && std::size_t(after[p]) != expected)
                PlaceProblem = std::string(before[p].What) + " stood on column " + std::to_string(col) + " of \""
                               + Visible(old) + "\" and is at " + std::to_string(after[p]) + " of \"" + Visible(now)
                               + "\", not on its character at " + std::to_string(expected);
        }
    }

    void Step(FuzzWrapEditor &e, const uint8_t *Data, size_t Size, size_t &I)
    {
        const uint8_t op = Next(Data, Size, I);
        switch (op % 16) {
        case 0:
        case 1:
        case 2: { // a character, mostly letters and blanks
            const uint8_t c = Next(Data, Size, I);
            static const char common[] = "abc de fgh ij klm no pqr st uvw xyz  ";
            Type(e, (op & 0x80) ? char(c) : common[c % (sizeof common - 1)]);
            break;
        }
        case 3: { // a word and a blank
            const uint8_t n = Next(Data, Size, I);
            for (int k = 0; k < 1 + (n % 12); ++k)
                Type(e, char('a' + (n + k) % 26));
            Type(e, ' ');
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7: { // a frequent editing command
            const uint8_t which = Next(Data, Size, I);
            const auto &names = FrequentCommands();
            PressCommand(e, names[which % names.size()], uint8_t(which / names.size()));
            break;
        }
        case 8:
        case 9:
        case 10: { // any command of any map
            const uint8_t lo = Next(Data, Size, I);
            const uint8_t hi = Next(Data, Size, I);
            const auto &keys = FuzzKeys();
            const FuzzKey &k = keys[(size_t(lo) | (size_t(hi) << 8)) % keys.size()];
            Press(e, k.map, k.code);
            break;
        }
        case 11: // undo, or (rarely, so that older inputs play as they did) a line replaced whole or a new margin
            if ((op & 0xF0) == 0xF0)
                ReplaceWholeLine(e, Data, Size, I);
            else if ((op & 0xF0) == 0xE0)
                NewMargin(e, Next(Data, Size, I));
            else
                e.Undo();
            break;
        case 12: // redo
            e.Redo();
            break;
        case 13: { // a jump anywhere, as a mouse click would
            const uint8_t line = Next(Data, Size, I);
            const uint8_t col = Next(Data, Size, I);
            e.GotoPosition(TEditorPos{1 + line % std::max(e.LineCount(), 1), 1 + col});
            break;
        }
        case 14: { // a long run of one character (lines near the 255 limit)
            const uint8_t n = Next(Data, Size, I);
            const char c = (op & 0x80) ? ' ' : char('k' + (op >> 4) % 8);
            for (int k = 0; k < 20 + n; ++k)
                Type(e, c);
            break;
        }
        default: // insert or overwrite mode, block mode
            if (op & 0x40)
                e.ToggleInsertMode();
            else
                e.SetBlockMode((op & 0x80) ? smColumnBlock : smNonInclusiveBlock);
            break;
        }
    }
};

} // namespace editfuzz
