// A word-wrap editor with a fixed margin (no fonts involved), and helpers to
// build a document from rows and read it back.
#pragma once

#include "document/wrap_editor.h"
#include "tests/support/beep_recorder.h"
#include "frame/component.h"
#include "tests/editor/invariants.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class FixedMarginEditor : public TWrapEditor {
public:
    // The margin set here replaces any margin computed from the window or the line, so wrapping
    // depends only on this number.
    int32_t FixedMargin = 20;
    void CalcWindowMargin() override { WindowMargin = FixedMargin; }
    void UpdateRightMargin(PLine) override { WrapMargin = FixedMargin; }
};

struct Row {
    std::string text;
    bool soft = false;
    bool forced = false;
    bool operator==(const Row &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Row &r)
{
    out << '"';
    for (unsigned char c : r.text) {
        if (c < 32 || c >= 127)
            out << "\\x" << std::hex << int(c) << std::dec;
        else
            out << c;
    }
    // A forced row is also soft, so the forced check comes first; otherwise forced rows would
    // print as soft.
    return out << '"' << (r.forced ? " forced" : r.soft ? " soft" : " hard");
}

inline Row Hard(std::string t) { return Row{std::move(t), false, false}; }
inline Row Soft(std::string t) { return Row{std::move(t), true, false}; }
// Forced rows are soft as well because rows() reports a forced break only on lines that do not end
// a paragraph. A row with forced set but soft clear would never compare equal to what is read
// back.
inline Row Forced(std::string t) { return Row{std::move(t), true, true}; }

using BeepCounter = BeepRecorder;

template <class Editor = FixedMarginEditor>
std::unique_ptr<Editor> makeWrapEditor(int32_t margin = 20)
{
    std::unique_ptr<Editor> e(makeComponent<Editor>());
    e->FixedMargin = margin;
    // WrapMargin is set directly, not only through FixedMargin, so the margin is already in effect
    // before either override has run.
    e->WrapMargin = margin;
    e->resize(800, 600);
    return e;
}

// Replaces the whole text by the rows, cursor at (1, 1), no undo, unmodified.
inline void setRows(TWrapEditor &e, const std::vector<Row> &rows)
{
    e.FlushWorkLine();
    PLine line = e.FirstLine();
    while (e.LineCount() > 1)
        e.DeleteLineRecord(e.LastLine());
    // The first line record is reused for row 0, and each later row gets a new record inserted
    // after the previous one.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            line = e.InsertLineAfter(line);
        e.StoreLineThroughWorkLine(line, rows[i].text);
        // Row.soft means the line continues its paragraph, so the editor's hard-end flag is its
        // negation.
        e.SetHardLineEnd(line, !rows[i].soft);
        e.SetForcedBreak(line, rows[i].forced);
    }
    e.Doc().ClearUndoHistory();
    e.SetBlock(TICB{});
    e.SetCursorPos(TEditorPos{1, 1});
    e.SetModified(false);
}

inline std::vector<Row> rows(TWrapEditor &e)
{
    e.FlushWorkLine();
    std::vector<Row> out;
    for (PLine l = e.FirstLine(); l; l = l->Next)
        out.push_back(Row{e.LineText(l), !e.IsParagraphEnd(l), e.IsParagraphEnd(l) ? false : e.IsForcedBreak(l)});
    return out;
}

// The texts of the lines, without their paragraph marks.
inline std::vector<std::string> texts(TWrapEditor &e)
{
    std::vector<std::string> out;
    for (const Row &r : rows(e))
        out.push_back(r.text);
    return out;
}

inline std::string allText(TWrapEditor &e)
{
    std::string buffer;
    int32_t length = 0;
    if (!e.GetAllText(buffer, length))
        return std::string();
    return buffer.substr(0, buffer.size() - 1); // without the closing NUL
}
