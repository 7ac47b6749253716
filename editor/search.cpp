// The search engine over the line list and the find command.
#include "editor/case_rules.h"
#include "editor/editor.h"
#include "editor/not_found_message.h"
#include "editor/search_match.h"
#include "frame/codepages.h"

#include <QString>
#include <algorithm>
#include <climits>

namespace {

// Builds each 256-entry upper-case table once, on first use, one for OEM and one for ANSI, and
// hands out the one the flag asks for.
const CaseFoldTable &UpperFold(bool ansi)
{
    static const auto build = [](bool a) {
        CaseFoldTable t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = UpperCaseOf(a, static_cast<unsigned char>(i));
        return t;
    };
    static const CaseFoldTable oem = build(false);
    static const CaseFoldTable ansiTable = build(true);
    return ansi ? ansiTable : oem;
}

// An end column that stands for no bound; INT_MAX / 2 leaves room above it, so adding to it cannot
// overflow.
constexpr int32_t Unbounded = INT_MAX / 2;

} // namespace

// Answers the 1-based column of the last occurrence of Sub in S, or 0 when there is none or Sub is
// empty: "ab" in "xabab" is found at offset 3 and gives 4.
int32_t LastPosOf(std::string_view Sub, std::string_view S)
{
    if (Sub.empty())
        return 0;
    const size_t at = S.rfind(Sub);
    return at == std::string_view::npos ? 0 : int32_t(at + 1);
}

std::string TEditor::UpCaseText(std::string_view S) const
{
    // A nonzero Charset selects the ANSI table, zero the OEM one.
    const CaseFoldTable &fold = UpperFold(Charset() != 0);
    std::string out(S);
    for (char &c : out)
        c = char(fold[static_cast<unsigned char>(c)]);
    return out;
}

char TEditor::UpCaseChar(char Ch) const
{
    return char(UpperFold(Charset() != 0)[static_cast<unsigned char>(Ch)]);
}

bool TEditor::SearchText(std::string_view Text, bool Backward, TFindOrigin Origin, bool InBlock,
                         TFindOptions Options, TEditorPos &Pos)
{
    PLine found = nullptr;
    return SearchLines(Text, Backward, Origin, InBlock, Options, nullptr, found, Pos);
}

// FoundLine is cleared at once, but Pos is written only on success. The range is first fixed as
// line numbers and columns, then cut at the start point, then walked line by line.
bool TEditor::SearchLines(std::string_view Text, bool Backward, TFindOrigin Origin, bool InBlock,
                          TFindOptions Options, const TSearchStart *Start, PLine &FoundLine, TEditorPos &Pos)
{
    FlushWorkLine();
    FoundLine = nullptr;
    if (Text.empty())
        return false;

    // The range with its ends as line records and numbers.
    const TICB &block = Block();
    // A column block bounds the columns of every line; any other block bounds only its first and
    // last lines.
    const bool columnBlock = InBlock && BlockMode() == smColumnBlock;
    PLine first, last;
    SearchRange range;
    int32_t blockBegin = 1, blockEnd = Unbounded;
    if (InBlock) {
        first = block.Begin.Line;
        last = block.End.Line;
        if (!first || !last)
            return false;
        range = SearchRange{NumberOfLineNearCursor(first), block.Begin.Col, NumberOfLineNearCursor(last),
                            block.End.Col};
        if (columnBlock) {
            // Begin and end column are ordered with min and max, because a column block's begin
            // column may lie right of its end column.
            blockBegin = std::min(block.Begin.Col, block.End.Col);
            blockEnd = std::max(block.Begin.Col, block.End.Col);
            range.beginCol = blockBegin;
            range.endCol = blockEnd;
        }
    } else {
        first = FirstLine();
        last = LastLine();
        if (!first || !last)
            return false;
        // The whole document's end column is one past the last line's length, as a range's end
        // column is the first column after it.
        range = SearchRange{1, 1, LineCount(), LineLength(last) + 1};
    }

    // Without an explicit start the cursor is the start. An end of the range is replaced by the
    // start line only when the cut moved that end, so first and last stay the records that belong
    // to the range's line numbers.
    if (Origin == foCursor) {
        const TSearchStart start = Start ? *Start : TSearchStart{CursorLine, CursorLineNo, GetCursorBlockPos().Col};
        const SearchRange whole = range;
        if (!start.Line || !cutRangeAtCursor(range, start.LineNo, start.Col, Backward))
            return false;
        if (range.beginLine != whole.beginLine)
            first = start.Line;
        if (range.endLine != whole.endLine)
            last = start.Line;
    }

    const bool ansi = Charset() != 0;
    // A soft space is no text, whatever byte marks it; the same byte in the
    // search text is a letter the text does not hold.
    const unsigned char mark = LineMarkByte();
    // A null fold table makes the match case-sensitive and a null word table turns the whole-word
    // rule off; the word table is chosen by character set like the fold table.
    const LineMatcher matcher(Text, (Options & foCaseSensitive) ? nullptr : &UpperFold(ansi),
                              (Options & foWordsOnly) ? WordChars[ansi ? 1 : 0].data() : nullptr,
                              mark != 0 ? int(mark) : LineMatcher::NoMark);

    // Returns the match column or 0. Lines that LineInSearch rejects find nothing, and only the
    // range's first and last lines are narrowed by its begin and end columns.
    const auto searchLine = [&](PLine L, int32_t lineNo) {
        if (!LineInSearch(L))
            return 0;
        int32_t from = columnBlock ? blockBegin : 1;
        int32_t to = columnBlock ? blockEnd : Unbounded;
        if (lineNo == range.beginLine)
            from = std::max(from, range.beginCol);
        if (lineNo == range.endLine)
            to = std::min(to, range.endCol);
        return matcher.find(LineText(L), from, to, Backward);
    };

    if (!Backward) {
        int32_t no = range.beginLine;
        // The walk covers first to last inclusive and also stops at a null link, keeping the line
        // number in step with the record.
        for (PLine L = first; L; L = L->Next, ++no) {
            if (const int32_t p = searchLine(L, no)) {
                FoundLine = L;
                Pos = TEditorPos{no, p};
                return true;
            }
            if (L == last)
                break;
        }
    } else {
        int32_t no = range.endLine;
        for (PLine L = last; L; L = L->Prev, --no) {
            if (const int32_t p = searchLine(L, no)) {
                FoundLine = L;
                Pos = TEditorPos{no, p};
                return true;
            }
            if (L == first)
                break;
        }
    }
    return false;
}

// Each code point maps to one byte of CP850 when Charset is 0, otherwise of CP1252. The first
// unmappable one shows an error and answers false, leaving in Out the bytes converted before it.
bool TEditor::TextToDocument(const std::string &Utf8, std::string &Out, bool Decode)
{
    // Converted first and decoded afterwards: the notation itself is ASCII,
    // and a code it spells ("#132") is a byte of the document's code page,
    // which no conversion may touch.
    const bool oem = Charset() == 0;
    Out.clear();
    const QString q = QString::fromUtf8(Utf8.data(), qsizetype(Utf8.size()));
    for (char32_t cp : q.toUcs4()) {
        const int byte = oem ? unicodeToCp850(cp) : unicodeToCp1252(cp);
        if (byte < 0) {
            ErrorMessage(SearchTextUnmappableMessage(Utf8));
            return false;
        }
        Out.push_back(char(byte));
    }
    if (Decode)
        DecodeCaretNotation(Out);
    return true;
}

void TEditor::DecodeCaretNotation(std::string &)
{
}

bool TEditor::Find(bool Decode, const std::string &Text, TFindDirection Direction, TFindOrigin Origin,
                   TFindScope Scope, TFindOptions Options)
{
    std::string text = Text;
    if (Decode && !TextToDocument(Text, text, true)) {
        LastFindAction = faFind;
        return false;
    }
    const bool incremental = LastFindAction == faIncSearch;
    const bool backward = Direction == fdBackward;
    PLine line = nullptr;
    TEditorPos pos;
    // The incremental search stands on its match's begin and may extend
    // that match in either direction.
    TSearchStart start{CursorLine, CursorLineNo, GetCursorBlockPos().Col};
    // Moving the start past the current match lets a backward incremental search find that same
    // match again: at column 5 with text "abc" the start becomes column 8.
    if (incremental && backward)
        start.Col += int32_t(text.size());
    const bool found = SearchLines(text, backward, Origin, Scope == fsSelection, Options, &start, line, pos);
    // Only a forward, non-incremental find leaves the cursor after the match; a failed incremental
    // search shows no message.
    if (found)
        ShowMatch(line, pos, int32_t(text.size()), !backward && !incremental);
    else if (!incremental)
        ShowNotFound(*this, text);
    LastFindAction = faFind;
    return found;
}

void TEditor::ShowMatch(PLine Line, const TEditorPos &Pos, int32_t Length, bool CursorAtEnd)
{
    // A cursor undo entry is pushed only if the last action was not already a cursor move, and the
    // tag is set after the move so that following finds merge into it.
    if (UndoTag() != ugCursorMove)
        PushCursorUndo();
    SearchMatch = TICB{{Line, Pos.Col}, {Line, Pos.Col + Length}};
    const int32_t col = CursorAtEnd ? Pos.Col + Length : Pos.Col;
    // The cursor column is clamped into 1 to MaxLineLength even when the match ends at the last
    // column.
    SetCursorPos(TEditorPos{Pos.Line, std::clamp(col, 1, MaxLineLength)});
    SetUndoTag(ugCursorMove);
    RedrawAllRows();
}
