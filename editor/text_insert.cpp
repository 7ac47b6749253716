// Inserting text at the cursor: as a column block or as a stream of lines.
#include "editor/editor.h"

#include "editor/line_split.h"

#include <algorithm>
#include <string>
#include <utility>

void TEditor::InsertColumnText(std::string_view Text)
{
    if (IsReadOnly())
        return;
    // The closing NUL of a text buffer is not text.
    if (!Text.empty() && Text.back() == '\0')
        Text.remove_suffix(1);
    std::vector<std::string_view> segments = SplitTextLines(Text);
    if (segments.size() > 1 && segments.back().empty())
        segments.pop_back();

    FlushWorkLine();
    const int32_t col = CursorCol;
    PLine first = CursorLine;

    // Existing text is never pushed past the line's end: refuse the whole
    // insertion when any line would have to give up characters (the layers
    // that break long lines take it all).
    const bool breaks = BreaksLongLines();
    bool cut = false;
    if (!breaks) {
        PLine l = first;
        for (std::string_view seg : segments) {
            const int32_t len = l ? LineLength(l) : 0;
            const int32_t grown = std::max(len, col - 1) + int32_t(seg.size());
            if (grown > MaxLineLength) {
                if (len >= col) {
                    RefuseLongLine();
                    return;
                }
                cut = true; // only new text runs past the end
            }
            l = l ? l->Next : nullptr;
        }
    }

    BeginUpdate();
    PLine line = first;
    PLine lastUsed = first;
    int32_t lastWidth = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (!line) {
            AddLine({});
            line = LastLine();
        }
        std::string_view seg = breaks ? segments[i] : segments[i].substr(0, size_t(MaxLineLength - (col - 1)));
        const int32_t length = LineLength(line);
        lastUsed = line;
        lastWidth = int32_t(seg.size());
        // The segment goes in as text into the line, so that the places
        // right of the column move along; into a line shorter than that it
        // goes in behind the blanks that pad it out (places past the text's
        // end go along).
        auto insert = [&] {
            if (length >= col - 1)
                return ReplaceInLine(line, col, 0, seg);
            std::string padded(size_t(col - 1 - length), ' ');
            padded.append(seg);
            return ReplaceInLine(line, length + 1, 0, padded);
        };
        if (std::max(length, col - 1) + int32_t(seg.size()) > MaxLineLength) {
            SaveLinesForUndo(line, line);
            SetUndoTag(ugReplaceLine);
            SetModified(true);
            for (int32_t added = insert(); added > 0; --added)
                line = line->Next;
        } else {
            AutoSaveTick();
            SaveLinesForUndo(line, line);
            SetUndoTag(ugReplaceLine);
            insert();
            ClampBlockColumns();
            ClearRedoList();
            SetModified(true);
            for (TEditor *view : ViewList())
                view->RedrawLineInView(line);
        }
        line = line->Next;
    }
    // The block is the pasted columns, whatever broke the lines they are on.
    ClearBlockFlags();
    SetBlock(TICB{TLineX{first, col}, TLineX{lastUsed, std::min(col + lastWidth, MaxBlockEndCol)}});
    SetBlockVisible(true);
    SetBlockFlags();
    EndUpdate();
    if (cut)
        BeepTone(100, 1000);
}

void TEditor::InsertStreamText(std::string_view Text, bool Mark, TLineX &EndPos)
{
    bool given = false;
    InsertStreamPieces([&]() { return std::exchange(given, true) ? std::string_view() : Text; }, Mark, EndPos);
}

void TEditor::InsertStreamPieces(const TTextPieces &Next, bool Mark, TLineX &EndPos)
{
    // The lines are made from the whole text at once here.
    std::string whole;
    for (std::string_view piece = Next(); !piece.empty(); piece = Next())
        whole.append(piece);
    const std::string_view Text = whole;
    EndPos = TLineX{};
    if (Text.empty() || IsReadOnly())
        return;
    if (BlockMode() == smColumnBlock)
        Mark = false;
    FlushWorkLine();
    PLine start = CursorLine;
    const int32_t col = CursorCol;
    const bool paragraphEnd = IsParagraphEnd(start);
    if (Mark) {
        ClearBlockFlags();
        SetBlock(TICB{TLineX{start, col}, TLineX{nullptr, Block().End.Col}});
    }

    const std::string &current = LineText(start);
    std::string head = current.substr(0, std::min(current.size(), size_t(col - 1)));
    head.resize(size_t(col - 1), ' ');
    const std::string tail = current.size() >= size_t(col) ? current.substr(size_t(col - 1)) : std::string();

    // Build the new lines; a line that would run past the end continues on
    // the next line, so nothing is lost.
    std::vector<std::string> lines;
    bool split = false;
    int32_t endCol = 1;
    auto addLine = [&](std::string text) {
        while (text.size() > size_t(MaxLineLength)) {
            lines.push_back(text.substr(0, size_t(MaxLineLength)));
            text.erase(0, size_t(MaxLineLength));
            split = true;
        }
        lines.push_back(std::move(text));
    };
    const std::vector<std::string_view> segments = SplitTextLines(Text);
    for (size_t i = 0; i < segments.size(); ++i) {
        std::string text = i == 0 ? head : std::string();
        text.append(segments[i]);
        addLine(std::move(text));
    }
    // Where the inserted text ends; the old tail of the line follows it, on a
    // line of its own when it no longer fits.
    const size_t endIndex = lines.size() - 1;
    endCol = int32_t(lines.back().size()) + 1;
    if (lines.back().size() + tail.size() <= size_t(MaxLineLength)) {
        lines.back() += tail;
    } else {
        addLine(tail);
        split = true;
    }

    BeginUpdate();
    PLine line = start;
    // The places on the cursor line move below, with what went in.
    StoreLineThroughWorkLine(line, lines[0], TLinePlaces::Put);
    PLine endLine = line; // the line where the inserted text ends
    for (size_t i = 1; i < lines.size(); ++i) {
        SetHardLineEnd(line, true);
        line = InsertLineAfter(line);
        StoreLineThroughWorkLine(line, lines[i], TLinePlaces::Put);
        if (i == endIndex)
            endLine = line;
    }
    SetHardLineEnd(line, paragraphEnd);
    // The places on the rest of the cursor line go along with it, to the
    // end of what went in (on the last line, which holds the rest).
    if (!tail.empty()) {
        const int32_t tailCol = int32_t(lines.back().size() - tail.size()) + 1;
        if (line == start)
            Positions().TextChanged(start, col, tailCol - col, 1);
        else
            Positions().LineSplit(start, col, line, tailCol - col, false);
    }
    EndPos = TLineX{endLine, std::min(endCol, MaxLineLength)};
    if (Mark)
        Doc().SetBlockEnd(EndPos);
    ClampBlockColumns();
    SetBlockFlags();
    SetBlockVisible(true);
    SetModified(true);
    CursorLine = start;
    UpdateAllScrollBars();
    LinesReplaced(start, line);
    EndUpdate();
    if (split)
        BeepTone(100, 1000);
}
