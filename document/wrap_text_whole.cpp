// Whether a text inserted into the empty document comes out again as it went
// in: then a batch conversion can take the text without building the lines.
//
// Wrapping alone never changes the text: a line broken after a blank goes out
// joined with nothing in between, a forced break likewise. What does change
// it: TABs (expanded or padded), soft line ends (formatted documents), and
// the indent characters that mark a continuation line. Those are cut from
// the front of every continuation line on the way out, so a continuation
// whose own text begins with one would lose it.
#include "document/wrap_editor.h"

#include <algorithm>
#include <cstring>

namespace {

// The line of Text around Pos: from after the CR LF before it to its own CR LF
// (or the end). A CR or LF alone is text like any other.
std::string_view LineAround(std::string_view Text, size_t Pos)
{
    size_t start = Pos;
    while (start >= 2 && !(Text[start - 2] == '\r' && Text[start - 1] == '\n'))
        --start;
    if (start < 2)
        start = 0;
    size_t end = Text.find("\r\n", Pos);
    if (end == std::string_view::npos)
        end = Text.size();
    return Text.substr(start, end - start);
}

// A line holding the indent character keeps its text when no continuation
// line can begin with one: never right after a blank (where soft breaks
// fall), and no forced break at all. The indentation the continuation lines
// get is at most as wide as the last indent character's column (it is set in
// the line's first piece, which reaches past that column), and the longest
// run without a blank fits beside it within the narrowest margin: so every
// piece that overflows holds a blank to break at.
bool IndentLineKept(std::string_view Line, char Indent, int32_t Margin)
{
    size_t last = 0;
    for (size_t at = Line.find(Indent); at != std::string_view::npos; at = Line.find(Indent, at + 1)) {
        if (at > 0 && Line[at - 1] == ' ')
            return false;
        last = at + 1;
    }
    if (Line.size() <= size_t(std::max(Margin, 0)))
        return true; // never wrapped
    if (size_t(std::max(Margin, 0)) <= last + 1)
        return false;
    // Every stretch of Room bytes holds a blank: no run without one is longer.
    const size_t room = size_t(Margin) - last - 1;
    for (size_t from = 0; Line.size() - from > room;) {
        const void *blank = ::memrchr(Line.data() + from, ' ', room + 1);
        if (!blank)
            return false;
        from = size_t(static_cast<const char *>(blank) - Line.data()) + 1;
    }
    return true;
}

} // namespace

std::string TWrapEditor::IndentCharsOfText(std::string_view)
{
    const unsigned char indent = IndentChar(nullptr);
    return indent == 0 ? std::string() : std::string(1, static_cast<char>(indent));
}

bool TWrapEditor::LoadKeepsTextWhole(std::string_view Text)
{
    // Formatted documents and a document with text in it take the
    // insertion's own way.
    if (UnwrappedMode || !CursorLine || LineCount() != 1 || LineLength(CursorLine) != 0)
        return false;
    if (Text.find('\t') != std::string_view::npos || Text.find('\0') != std::string_view::npos)
        return false;
    for (int c = 0; c < 256; ++c) {
        if (!IsSoftLineEnd(static_cast<unsigned char>(c)))
            return false;
    }
    // Where the indent character depends on the line, every line is checked
    // against each character any line may have: a line kept whatever its
    // character is kept with its own.
    const std::string indents = IndentChar(nullptr) == 0 ? std::string() : IndentCharsOfText(Text);
    if (indents.empty())
        return true;
    // The margins the insertion wraps at: the one it starts with and those
    // dot lines switch to.
    CalcWindowMargin();
    UpdateRightMargin(CursorLine);
    const int32_t narrowest = std::min({WrapMargin, WindowMargin, int32_t(250)});
    for (const char mark : indents) {
        if (mark == ' ' || mark == '\r' || mark == '\n' || mark == '\0')
            return false;
        for (size_t at = Text.find(mark); at != std::string_view::npos;) {
            const std::string_view line = LineAround(Text, at);
            if (!IndentLineKept(line, mark, narrowest))
                return false;
            const size_t next = size_t(line.data() - Text.data()) + line.size();
            at = next < Text.size() ? Text.find(mark, next) : std::string_view::npos;
        }
    }
    return true;
}
