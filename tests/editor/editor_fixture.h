// Small helpers for editor tests: a base-class editor filled with lines, with
// a fixed window size so that nothing depends on fonts, and a text dump.
#pragma once

#include "editor/editor.h"
#include "frame/beep.h"
#include "frame/component.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_modal.h"
#include "tests/editor/invariants.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

struct EditorDeleter {
    void operator()(TEditor *e) const { delete e; }
};
using EditorPtr = std::unique_ptr<TEditor, EditorDeleter>;

// Lines are stored as given (trailing blanks included); the editor starts
// unmodified, with empty undo lists and the cursor at line 1, column 1.
// Editor may be a test's own subclass that watches a hook.
template <class Editor = TEditor>
EditorPtr MakeEditorOf(const std::vector<std::string> &lines, int rows = 40, int cols = 80)
{
    EditorPtr e(makeComponent<Editor>(nullptr));
    e->VisibleRows = rows;
    e->VisibleCols = cols;
    e->FlushWorkLine();
    PLine l = e->FirstLine();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            l = e->InsertLineAfter(l);
        l->Text = lines[i];
    }
    e->Doc().ClearUndoHistory();
    e->SetModified(false);
    e->CursorLine = e->TopLine = e->FirstLine();
    e->CursorLineNo = e->CursorCol = e->ScreenRow = e->ScreenCol = 1;
    return e;
}

inline EditorPtr MakeEditor(const std::vector<std::string> &lines, int rows = 40, int cols = 80)
{
    return MakeEditorOf<TEditor>(lines, rows, cols);
}

// A further view of the document that Of shows; Of stays the active view.
inline EditorPtr MakeView(TEditor &Of, int rows, int cols)
{
    EditorPtr v(makeComponent<TEditor>(nullptr));
    v->VisibleRows = rows;
    v->VisibleCols = cols;
    v->JoinDocumentOf(&Of);
    Of.SetActiveView(&Of);
    return v;
}

// "line 1", "line 2", ... (or another prefix).
inline std::vector<std::string> Numbered(int count, const std::string &prefix = "line ")
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(prefix + std::to_string(i));
    return lines;
}

inline std::vector<std::string> Lines(const TEditor &e)
{
    std::vector<std::string> out;
    for (PLine l = e.FirstLine(); l; l = l->Next)
        out.push_back(e.LineText(l));
    return out;
}

inline std::string Dump(const TEditor &e)
{
    std::string s;
    int n = 0;
    for (PLine l = e.FirstLine(); l; l = l->Next) {
        s += std::to_string(++n) + (l == e.CursorLine ? ">" : ":") + (l->Flags & lfInBlock ? "#" : " ")
            + "[" + e.LineText(l) + "]\n";
    }
    const TICB &b = e.Block();
    s += "cursor " + std::to_string(e.CursorLineNo) + "," + std::to_string(e.CursorCol) + " row "
        + std::to_string(e.ScreenRow) + " col " + std::to_string(e.ScreenCol) + "; block "
        + std::to_string(e.NumberOfLine(b.Begin.Line)) + "," + std::to_string(b.Begin.Col) + " .. "
        + std::to_string(e.NumberOfLine(b.End.Line)) + "," + std::to_string(b.End.Col) + "\n";
    return s;
}

// Small files in a test's temporary folder; ReadAll gives "<missing>" for a
// file that is not there.
inline QString WriteFile(const QTemporaryDir &dir, const char *name, const std::string &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
}

// Where marker n stands; {0, 0} while it is not set.
inline TEditorPos MarkerAt(const TEditor &e, int n)
{
    TEditorPos pos;
    return e.MarkerPosition(n, pos) ? pos : TEditorPos{0, 0};
}

// Counts the signals for refused input while it lives.
struct BeepCounter {
    int count = 0;
    BeepHandler previous;
    BeepCounter() { previous = setBeepHandler([this](int, int) { ++count; }); }
    ~BeepCounter() { setBeepHandler(previous); }
};

#define EXPECT_EDITOR_OK(e) EXPECT_TRUE(CheckEditorInvariants(*(e))) << Dump(*(e))
