// Deleting and moving a stream block across soft and hard line ends: the
// lines at the seams end the way the text they received ended, and the
// paragraphs touched are filled again.
#include "document/wrap_editor.h"

#include <algorithm>
#include <functional>
#include <vector>

void TWrapEditor::DeleteBlock()
{
    const bool saved = ChangedDuringKey;
    ChangedDuringKey = false;
    TEditor::DeleteBlock();
    const bool changed = ChangedDuringKey;
    ChangedDuringKey = saved || changed;
    if (changed && Block().Begin.Line)
        FormatParagraph(NumberOfLineNearCursor(Block().Begin.Line));
}

void TWrapEditor::MoveBlock()
{
    if (IsReadOnly() || !BlockMarked() || BlockMode() == smColumnBlock) {
        TEditor::MoveBlock();
        return;
    }
    FlushWorkLine();
    const TICB before = Block();
    PLine target = CursorLine;
    PLine beginLine = before.Begin.Line;
    PLine endLine = before.End.Line;
    const uint32_t targetEnds = LineEndFlagsOf(target);
    const uint32_t beginEnds = LineEndFlagsOf(beginLine);
    const uint32_t endEnds = LineEndFlagsOf(endLine);
    PLine firstRelinked = beginLine->Next;
    const TEditorPos from{NumberOfLineNearCursor(beginLine), before.Begin.Col};

    const bool saved = ChangedDuringKey;
    ChangedDuringKey = false;
    TEditor::MoveBlock();
    const bool changed = ChangedDuringKey;
    ChangedDuringKey = saved || changed;
    if (!changed)
        return;
    LastMovedBlockPos = from;

    if (beginLine != endLine && target->Next == firstRelinked) {
        // The block's inner lines now follow the target line. The target
        // line goes on with the block's first line, so it ends the way that
        // did; the block's last line takes the rest of the target line and
        // its end; the begin line keeps what followed the block.
        SetLineEndFlags(target, beginEnds);
        SetLineEndFlags(endLine, targetEnds);
        SetLineEndFlags(beginLine, endEnds);
        InvalidateRows(0, 0);
    }

    // The paragraphs at the target, where the block was and where it now
    // ends are filled again, each from its start (a seam line may have room
    // for words of its neighbours), from the bottom up, so that a reformat
    // never shifts a line number that is still to be used.
    std::vector<int32_t> lines;
    for (PLine l : {target, beginLine, Block().End.Line}) {
        if (l)
            lines.push_back(NumberOfLineNearCursor(ParagraphStart(l)));
    }
    std::sort(lines.begin(), lines.end(), std::greater<int32_t>());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (int32_t n : lines) {
        if (n >= 1)
            FormatParagraph(n);
    }
}

bool TWrapEditor::LastMovedBlockPosition(TEditorPos &Pos) const
{
    if (LastMovedBlockPos.Line < 1)
        return false;
    Pos.Line = std::min(LastMovedBlockPos.Line, LineCount());
    Pos.Col = std::clamp(LastMovedBlockPos.Col, 1, MaxLineLength);
    return true;
}

void TWrapEditor::ForgetLastMovedBlock()
{
    Doc().TellViews(&TDocumentWatcher::TextReloaded);
}

void TWrapEditor::TextReloaded()
{
    TEditor::TextReloaded();
    LastMovedBlockPos = TEditorPos{};
}

bool TWrapEditor::LoadFromFile(const QString &FileName)
{
    ForgetLastMovedBlock();
    ForgetLoadedWrap();
    FlushWorkLine();
    const bool empty = LineCount() == 1 && LineLength(FirstLine()) == 0;
    if (!TEditor::LoadFromFile(FileName))
        return false;
    // Where the text held TABs, wrapping the lines again may break the
    // blanks they became elsewhere than reading did.
    LinesWrappedAt().reset();
    if (empty && !UnwrappedMode && !LastFileReadTabs) {
        LoadedWrap = CurrentWrapMargins();
        // Read as a rewrap at these margins wraps the text.
        const bool expandTabs = IndentChar(nullptr) == 0 || ExpandTabsOnInsert();
        LinesWrappedAt() = TLineLayout::TWrapAt{LoadedWrap.WindowMargin, LoadedWrap.WrapMargin, false, expandTabs,
                                                expandTabs ? uint8_t(0) : IndentChar(FirstLine())};
    }
    return true;
}
