// Replacing found text, once, with confirmation, or everywhere.
//
// Without confirmation all replacements of one command are undone in one
// step: the lines from the first to the last occurrence are saved once,
// before the first change. With confirmation each replacement is its own
// step. An occurrence whose replacement would push its line past 255
// characters breaks the line where the layers above allow it (StoreLongLine);
// otherwise it is left as it is, counted, and reported when the command ends. The loop resumes after each
// occurrence by position, so it ends whatever the texts are; and it takes no
// user input between its passes (the confirmation question aside).
#include "editor/editor.h"

#include "editor/editor_texts.h"
#include "editor/not_found_message.h"

#include <QPointer>
#include <algorithm>

bool TEditor::Replace(const std::string &FindText, const std::string &ReplaceText, TFindDirection Direction,
                      TFindOrigin Origin, TFindScope Scope, TFindOptions Options, bool Confirm, bool ReplaceAll)
{
    ReplaceSkipped = 0;
    ReplaceCount = 0;
    if (IsReadOnly())
        return false;
    AutoSaveTick();
    std::string findText, replaceText;
    if (!TextToDocument(FindText, findText, true) || !TextToDocument(ReplaceText, replaceText, true)) {
        LastFindAction = faReplace;
        return false;
    }
    // The replacement is text, whatever its bytes.
    MakeRoomForText(replaceText);
    const bool backward = Direction == fdBackward;
    const bool inBlock = Scope == fsSelection;
    const int32_t findLen = int32_t(findText.size());
    const int32_t replLen = int32_t(replaceText.size());
    const bool quiet = ReplaceAll && !Confirm;

    QPointer<TEditor> self(this);
    bool anyFound = false;
    TSearchStart resume{CursorLine, CursorLineNo, GetCursorBlockPos().Col};
    TSearchStart cursorAfter = resume;
    TFindOrigin origin = Origin;
    if (quiet)
        BeginUpdate();
    for (;;) {
        PLine line = nullptr;
        TEditorPos pos;
        if (!SearchLines(findText, backward, origin, inBlock, Options, &resume, line, pos))
            break;
        origin = foCursor;
        if (!anyFound && !Confirm) {
            PLine far = line;
            if (ReplaceAll) {
                // The far end of what can change: the outermost occurrence,
                // whatever the whole-word rule says of it.
                PLine other = nullptr;
                TEditorPos otherPos;
                if (SearchLines(findText, !backward, foEntireScope, inBlock, Options & ~foWordsOnly, nullptr, other,
                                otherPos))
                    far = other;
            }
            SaveLinesForUndo(backward ? far : line, backward ? line : far);
            SetUndoTag(ugNoGroup);
        }
        anyFound = true;
        // Forward the search goes on after the occurrence, backward before it.
        resume = TSearchStart{line, pos.Line, backward ? pos.Col : pos.Col + findLen};
        cursorAfter = TSearchStart{line, pos.Line, backward ? pos.Col : pos.Col + findLen};
        if (!quiet)
            ShowMatch(line, pos, findLen, !backward);

        if (Confirm) {
            const int answer = ConfirmReplace();
            if (!self)
                return false; // the view went while the question was open
            if (answer == 2)
                break;
            if (answer != 6) {
                if (!ReplaceAll)
                    break;
                continue;
            }
        }

        if (LineLength(line) - findLen + replLen > MaxLineLength && !BreaksLongLines()) {
            ++ReplaceSkipped;
            BeepTone(1000, 10);
        } else {
            if (Confirm) {
                SaveLinesForUndo(line, line);
                SetUndoTag(ugNoGroup);
            }
            // The block's ends move with the text behind the replaced one, so
            // a block scope neither takes in nor loses text as the loop goes on.
            const int32_t added = ReplaceInLine(line, pos.Col, findLen, replaceText);
            SetModified(true);
            ++ReplaceCount;
            SearchMatch = TICB{{line, pos.Col}, {line, pos.Col + replLen}};
            if (!backward) {
                resume.Col = pos.Col + replLen;
                // A line broken in two: the search goes on behind the
                // replacement, on the line that now holds it.
                for (int32_t k = 0; k < added && resume.Col > LineLength(resume.Line) + 1; ++k) {
                    resume.Col -= LineLength(resume.Line);
                    resume.Line = resume.Line->Next;
                    ++resume.LineNo;
                }
                cursorAfter = resume;
                line = resume.Line;
                pos.Line = resume.LineNo;
            }
            ClearRedoList();
            if (!quiet) {
                MoveCursorTo(cursorAfter);
                RedrawLineInView(line);
            }
        }
        if (!ReplaceAll)
            break;
        // Past column 255 there is nothing more to find on this line.
        if (!backward && resume.Col > MaxLineLength) {
            if (!line->Next)
                break;
            resume = TSearchStart{line->Next, pos.Line + 1, 1};
        }
    }
    if (anyFound && quiet)
        MoveCursorTo(cursorAfter);
    if (quiet) {
        EndUpdate();
        RedrawAllRows();
    }
    if (!anyFound)
        ShowNotFound(*this, findText);
    else if (ReplaceSkipped > 0)
        ErrorMessage(NotReplacedMessage(ReplaceSkipped));
    LastFindAction = faReplace;
    return anyFound;
}

void TEditor::MoveCursorTo(const TSearchStart &Where)
{
    SetCursorPos(TEditorPos{Where.LineNo, std::clamp(Where.Col, 1, MaxLineLength)});
}
