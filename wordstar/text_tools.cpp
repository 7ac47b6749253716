// Tools over the whole text or the block: the conversions between soft and
// hard line ends, the search for a hard end that looks like a slip, the
// count of characters and words, the list of unused special characters and
// the horizontal scroll-bar rule.
#include "wordstar/wordstar_editor.h"

#include "document/dot_command_switch.h"
#include "document/if_conditions.h"
#include "frame/language_texts.h"

#include <charconv>
#include <functional>

namespace {

// A hard end after any byte of this set (sentence punctuation and a few control bytes) is kept by
// HardToSoftReturns.
bool KeepsHardEnd(unsigned char Last)
{
    static constexpr std::string_view kKeep("\x02\x13\x19!,.:;?");
    return kKeep.find(char(Last)) != std::string_view::npos;
}

std::string OneDecimal(double Value)
{
    // Whatever the locale: "2.0", never "2,0".
    char buffer[32];
    // Fixed notation with one decimal, rounded: 5000 characters at 3000 per page give 1.666…,
    // written "1.7".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}


// After the question, Convert goes over the block's lines (or all lines) in
// one update and says of each line whether it changed the line's end.
void ConvertLineEnds(TWordstarEditor &Editor, const char *Question, const std::function<bool(PLine)> &Convert)
{
    // A read-only document, or any answer but Yes, leaves everything untouched.
    if (Editor.IsReadOnly() || Editor.MessageBox(Question, mtConfirmation, mbYesNo) != mrYes)
        return;
    // By default all lines; a visible marked block narrows the range to the whole lines from its
    // first to its last line, even when it starts or ends mid-line.
    int32_t first = 1, last = Editor.LineCount();
    TEditorPos begin{}, end{};
    if (Editor.BlockMarked() && Editor.BlockVisible() && Editor.BlockBeginPos(begin) && Editor.BlockEndPos(end)) {
        first = begin.Line;
        last = end.Line;
    }
    bool changed = false;
    Editor.BeginUpdate();
    PLine line = Editor.LineByNumber(first);
    for (int32_t n = first; n <= last && line; ++n, line = line->Next)
        changed = Convert(line) || changed;
    Editor.LineEndsConverted(changed);
    Editor.EndUpdate();
    Editor.RedrawAllRows();
}

} // namespace

void TWordstarEditor::SoftToHardReturns()
{
    ConvertLineEnds(*this,
                    Language == 1 ? "Sollen wirklich alle Softreturns in Hardreturns umgewandelt werden (Undo nicht "
                                    "m\xF6glich!)?"
                                  : "Do you really want to change all Softreturns in Hardreturns (undo not possible)?",
                    [this](PLine line) {
                        // Only lines flagged with lfSoftEnd change; a hard-ended line reports no
                        // change.
                        if (!(line->Flags & lfSoftEnd))
                            return false;
                        SetHardLineEnd(line, true);
                        return true;
                    });
}

void TWordstarEditor::HardToSoftReturns()
{
    ConvertLineEnds(*this,
                    Language == 1 ? "Sollen wirklich zahlreiche Hardreturns in Softreturns umgewandelt werden?"
                                  : "Do you really want to change a lot of Hardreturns to Softreturns?",
                    [this](PLine line) {
                        const std::string_view text = LineText(line);
                        // Empty lines, dot-command lines and lines that already end soft stay as
                        // they are.
                        if (text.empty() || text[0] == '.' || (line->Flags & lfSoftEnd))
                            return false;
                        // The last line has nothing to continue into.
                        if (!line->Next || KeepsHardEnd(static_cast<unsigned char>(text.back())))
                            return false;
                        // The next line starts a paragraph of its own: empty, or a dot
                        // command that a reformat would otherwise pull into the text.
                        const std::string_view next = LineText(line->Next);
                        if (next.empty() || next[0] == '.')
                            return false;
                        SetHardLineEnd(line, false);
                        return true;
                    });
}

void TWordstarEditor::LineEndsConverted(bool Changed)
{
    // Without a change the undo history and the modified flag stay as they were.
    if (!Changed)
        return;
    // No undo may run over line ends it did not record.
    Doc().ClearUndoHistory();
    SetModified(true);
}

void TWordstarEditor::GotoQuestionableHardReturn()
{
    bool searching = true;
    // Starts after the cursor line, so each call finds the next case further down; without a
    // cursor line nothing is searched and the cursor stays.
    for (PLine line = CursorLine ? CursorLine->Next : nullptr; line; line = line->Next) {
        const std::string_view text = LineText(line);
        if ((line->Flags & lfSoftEnd) || text.empty())
            continue;
        // A dot line that DotCommandSwitch accepts with true resumes the search, and one accepted
        // with false pauses it; other dot lines change nothing.
        if (text[0] == '.') {
            if (DotCommandSwitch(text, true, IndentChar(nullptr)))
                searching = true;
            else if (DotCommandSwitch(text, false, IndentChar(nullptr)))
                searching = false;
            continue;
        }
        // Lines ending in . : ? or !, the last line and lines inside a paused stretch are not
        // reported.
        if (!searching || std::string_view(".:?!").find(text.back()) != std::string_view::npos || !line->Next)
            continue;
        const std::string_view next = LineText(line->Next);
        const char indent = char(IndentChar(line));
        // The next line is skipped when it is empty, a dot line, or contains the line's indent
        // character (when that is not 0).
        if (next.empty() || next[0] == '.' || (indent != 0 && next.find(indent) != std::string_view::npos))
            continue;
        // Columns start at 1, so text.size() + 1 puts the cursor just past the line's last
        // character.
        GotoPosition(TEditorPos{NumberOfLine(line), int32_t(text.size()) + 1});
        return;
    }
}

std::string TWordstarEditor::CountMessage(bool Block, bool Conditions, int64_t Chars, int64_t Words, int Lang)
{
    const bool german = Lang == 1;
    std::string text = german ? (Block ? "Markierter Block" : "Dokument") : (Block ? "Marked block" : "Document");
    if (Conditions)
        text += german ? " mit derzeit aktiven If-Bedingungen" : " with currently valid if conditions";
    text += (german ? " hat " : " has got ") + std::to_string(Chars) + (german ? " Zeichen, " : " characters, ") +
            std::to_string(Words) + (german ? " W\xF6rter." : " words.") + "\n\n";
    const char *pages = german ? " Seiten" : " pages";
    // Page estimates for three page sizes: 5000 characters give 2.5, 2.0 and 1.7 pages; only the
    // last row has no line break after it.
    for (const int perPage : {2000, 2500, 3000}) {
        text += std::to_string(perPage) + (german ? " Zeichen pro Seite: " : " letters per page: ") +
                OneDecimal(double(Chars) / perPage) + pages;
        if (perPage != 3000)
            text += "\n";
    }
    return text;
}

void TWordstarEditor::CountCharsAndWords()
{
    TEditorPos begin{}, end{};
    const bool block = BlockMarked() && BlockVisible() && BlockBeginPos(begin) && BlockEndPos(end);
    // A column block clips every line to its columns, and a stream block clips only its first and
    // last lines.
    const bool column = block && BlockMode() == smColumnBlock;
    const int32_t first = block ? begin.Line : 1;
    const int32_t last = block ? end.Line : LineCount();
    // The if-conditions take part only once the condition chooser has made its name list: dot
    // lines then feed the state and lines it hides are skipped.
    const bool conditions = ConditionNamesMet != nullptr;
    tIfRec state;
    InitIfState(state);
    int64_t chars = 0, words = 0;
    BeginUpdate();
    PLine line = LineByNumber(first);
    for (int32_t n = first; n <= last && line; ++n, line = line->Next) {
        const std::string_view text = LineText(line);
        // Dot-command lines are never counted.
        if (!text.empty() && text[0] == '.') {
            if (conditions)
                ProcessIfLine(text, state);
            continue;
        }
        if (conditions && !IfStateVisible(state))
            continue;
        int32_t from = 1, to = int32_t(text.size());
        if (block && (n == first || column))
            from = std::max(from, begin.Col);
        // end.Col is exclusive: a one-line block from column 3 to column 8 counts columns 3 to 7,
        // five characters.
        if (block && (n == last || column))
            to = std::min(to, end.Col - 1);
        const unsigned char indent = IndentChar(line);
        bool inWord = false;
        for (int32_t c = from; c <= to; ++c) {
            const auto ch = static_cast<unsigned char>(text[std::size_t(c - 1)]);
            // The indent character is left out of the character count but still takes part in the
            // word test.
            if (indent == 0 || ch != indent)
                ++chars;
            const bool word = IsWordChar(ch);
            // A word is counted at the start of each run of word characters; inWord restarts on
            // every line, so a word continued on the next line counts twice.
            if (word && !inWord)
                ++words;
            inWord = word;
        }
    }
    CheckIfBalance(state);
    EndUpdate();
    MessageBox(CountMessage(block, conditions, chars, words, Language), mtInformation, mbOKOnly);
}

std::string TWordstarEditor::UnusedSpecialChars()
{
    std::array<bool, 256> used{};
    for (PLine line = Doc().FirstLine(); line; line = line->Next) {
        const std::string_view text = LineText(line);
        // Lines starting with ".." are skipped, so a list inserted earlier does not mark its own
        // characters as used.
        if (text.size() >= 2 && text[0] == '.' && text[1] == '.')
            continue;
        for (const char c : text)
            used[static_cast<unsigned char>(c)] = true;
    }
    std::string unused;
    // Only bytes 32 to 255 are listed; control bytes never are.
    for (int c = 32; c <= 255; ++c)
        if (!used[std::size_t(c)])
            unused += char(c);
    return unused;
}

void TWordstarEditor::InsertUnusedCharsList()
{
    if (IsReadOnly() || !CursorLine)
        return;
    const std::string unused = UnusedSpecialChars();
    std::vector<std::string> lines{Language == 1 ? "..Nicht benutzte Sonderzeichen: "
                                                 : "..Unused special characters: ",
                                   ".."};
    for (std::size_t i = 0; i < unused.size(); ++i) {
        // The heading line gets no characters; each ".." line takes 59. Example: 130 unused
        // characters give lines of 59, 59 and 12 after the heading; with none, only the heading
        // and a bare "..".
        if (i > 0 && i % 59 == 0)
            lines.push_back("..");
        lines.back() += unused[i];
    }
    // Whole lines above the paragraph: neither overwrite mode nor the word
    // wrap can touch the text around them.
    MakeRoomForText(unused);
    FlushWorkLine();
    // The list goes above the start of the cursor's paragraph.
    int32_t at = NumberOfLine(ParagraphStart(CursorLine));
    BeginUpdate();
    for (const std::string &line : lines) {
        // Each line goes in at the current position, which then moves one down, so the lines keep
        // their order.
        InsertLineAt(at, line);
        SetHardLineEnd(LineByNumber(at), true);
        ++at;
    }
    // The cursor lands on the first line after the list, where the paragraph now starts.
    GotoPosition(TEditorPos{at, 1});
    EndUpdate();
    RedrawAllRows();
}

bool TWordstarEditor::MarginBeyondWindow()
{
    // Unwrapped mode, or a cursor column at least one past ScreenCol, always counts as beyond the
    // window; TimerTick compares this answer with ScrollBarsMode (3 when true, 2 when false).
    if (UnwrappedMode || CursorCol - ScreenCol + 1 >= 2)
        return true;
    // Profile setting 1 forces true and 2 forces false; any other value leaves the choice to
    // TBothEditor.
    switch (Profile().HorizontalScrollBar()) {
    case 1: return true;
    case 2: return false;
    default: return TBothEditor::MarginBeyondWindow();
    }
}

void TWordstarEditor::ScrollBarMoved(TScrollBar *Sender, TScrollCode Code, int &Pos)
{
    // Passes the scroll-bar event on unchanged.
    TBothEditor::ScrollBarMoved(Sender, Code, Pos);
}
