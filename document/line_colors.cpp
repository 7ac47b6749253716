/*
 * Works out the colour index and font style of each visible column of one document line, and the
 * line's class: dot command, comment, macro, page break, empty, heading text, comment text or
 * text. ColorLine settles the class from the line's leading dots and from the first line of its
 * paragraph. For plain text it feeds every character of the paragraph above, then the columns
 * before FirstCol, through a TColoring, so that toggles, index entries and HTML state carry into
 * the visible columns. Each visible character is then coloured by the state between
 * TColoring::Before and After, which run in that order for each character.
 */
#include "document/line_colors.h"

#include "frame/ascii_case.h"

#include <algorithm>
#include <array>

namespace {

// Only ASCII letters count, so a byte of 128 or more never ends a word index entry.
bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isUpperLetter(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// The state that the characters of a paragraph carry along.
struct TToggleState {
    // Each flag flips on every matching control character, so a second ^B ends bold.
    bool Underline = false, Bold = false, Italic = false;
    // Indexed by byte value; OtherCount is kept equal to the number of true slots, so a count
    // above zero means the text is inside at least one such toggle.
    std::array<bool, 256> Other{};
    int32_t OtherCount = 0;
    // Index entries.
    enum { NoEntry, WordEntry, ColonEntry } Entry = NoEntry;
    bool Marker = false; // the character just passed marks an entry
    // HTML.
    bool InTag = false, InValue = false, InInner = false, InEntity = false;
    // The quote that opened the current attribute value; only the same quote closes it, and the
    // other kind opens an inner part.
    unsigned char ValueQuote = 0;
    bool Delimiter = false; // the character just passed opens or closes a tag
    // Starts as a blank, so the first character follows neither the printer control char nor the
    // index char unless one of them is a blank.
    unsigned char Previous = ' ';

    TFontStyles Styles() const
    {
        // Only the three named toggles give a style; the Other toggles add none.
        return TFontStyles((Bold ? fsBold : 0) | (Italic ? fsItalic : 0) | (Underline ? fsUnderline : 0));
    }
};

class TColoring {
public:
    // S is held by reference, so the settings must outlive this object; ColorLine passes a local
    // copy that lasts the whole call.
    explicit TColoring(const TLineColorSettings &s) : S(s) {}

    // The state rules before a character.
    void Before(unsigned char ch)
    {
        // These two flags describe only the current character, so each call clears them first.
        T.Marker = false;
        T.Delimiter = false;
        // In marker-line mode a listed character toggles only right after PrinterControlChar: in
        // "^B" the B toggles bold, a lone B does nothing. The letter and its control code act
        // alike.
        if (S.PrinterControlChars.find(char(ch)) != std::string::npos
            && (!S.MarkerLineMode || T.Previous == S.PrinterControlChar)) {
            // The letters of a document with a marker line obey the
            // options as the control codes do.
            if ((ch == 'S' || ch == 19) && (S.SetA & hlUnderline))
                T.Underline = !T.Underline;
            else if ((ch == 'B' || ch == 2) && (S.SetA & hlBold))
                T.Bold = !T.Bold;
            else if ((ch == 'Y' || ch == 25) && (S.SetA & hlItalic))
                T.Italic = !T.Italic;
            else {
                // A listed character whose style bit is off, or that has no style, toggles its own
                // slot instead; with hlBold off, text between two ^B counts as between toggles.
                T.Other[ch] = !T.Other[ch];
                T.OtherCount += T.Other[ch] ? 1 : -1;
            }
        }
        // IndexChar 0 turns index entries off; ColorLine clears it when hlIndexEntries is off.
        if (S.IndexChar) {
            if (ch == S.IndexChar) {
                T.Marker = true;
                T.Entry = TToggleState::WordEntry;
            } else if (ch == ':' && T.Previous == S.IndexChar && T.Entry == TToggleState::WordEntry) {
                T.Marker = true;
                T.Entry = TToggleState::ColonEntry;
            } else if (T.Entry == TToggleState::ColonEntry && (ch == ':' || ch == ';')) {
                T.Marker = true;
                T.Entry = TToggleState::NoEntry;
            } else if (T.Entry == TToggleState::WordEntry && !isLetter(ch) && ch < 128) {
                T.Entry = TToggleState::NoEntry;
            }
        }
        if (S.SetB & hlHtmlTags) {
            if (!T.InTag) {
                if (ch == '<') {
                    T.InTag = true;
                    T.Delimiter = true;
                }
            } else if (!T.InValue) {
                // A quote starts a value only when hlHtmlValues is set; otherwise quotes inside a
                // tag are plain tag text.
                if ((ch == '"' || ch == '\'') && (S.SetB & hlHtmlValues)) {
                    T.InValue = true;
                    T.ValueQuote = ch;
                    // Keeps After from closing the value on the very quote that opened it.
                    OpenedValue = true;
                } else if (ch == '>') {
                    T.Delimiter = true;
                }
            } else if (!T.InInner && (ch == '"' || ch == '\'') && ch != T.ValueQuote) {
                T.InInner = true;
                OpenedInner = true;
            }
        }
        // The entity covers "&" through ";" inclusive, because the flag is cleared only in After.
        if ((S.SetB & hlHtmlEntities) && ch == '&')
            T.InEntity = true;
    }

    // The state rules after a character.
    void After(unsigned char ch)
    {
        // States close only after the current character is coloured, so a closing ">" or quote
        // still gets its tag or value colour.
        if (T.InTag) {
            if (!T.InValue) {
                if (ch == '>')
                    T.InTag = false;
            } else if (ch == T.ValueQuote && !OpenedValue) {
                T.InValue = false;
                // Closing the value also closes any inner part left open.
                T.InInner = false;
            } else if (T.InInner && ch != T.ValueQuote && (ch == '"' || ch == '\'') && !OpenedInner) {
                T.InInner = false;
            }
        }
        if (ch == ';')
            T.InEntity = false;
        // These flags only guard the character that set them.
        OpenedValue = OpenedInner = false;
        T.Previous = ch;
    }

    void Pass(unsigned char ch)
    {
        // Used for characters that take part in the state but are not painted.
        Before(ch);
        After(ch);
    }

    TToggleState T;
    bool OpenedValue = false, OpenedInner = false;

private:
    const TLineColorSettings &S;
};

// Quote level of a paragraph's first line: the leading ">" (blanks between
// skipped), not counting the line's last character.
uint8_t quoteColor(std::string_view FirstLine)
{
    // "> > hi" gives level 2 and colour 72; every level of three or more gives 73. A lone ">"
    // gives 0, because the last character is skipped.
    int level = 0;
    for (std::size_t i = 0; i + 1 < FirstLine.size(); ++i) {
        if (FirstLine[i] == '>')
            ++level;
        else if (FirstLine[i] != ' ')
            break;
    }
    return level == 0 ? 0 : level == 1 ? 71 : level == 2 ? 72 : 73;
}

bool startsWithDots(std::string_view s) { return s.size() >= 2 && s[0] == '.' && s[1] == '.'; }

} // namespace

bool IsHeadingLine(std::string_view Line)
{
    // ".3x" and ".ti" are headings (the letters in any case); ".7" and "." are not.
    if (Line.size() < 2 || Line[0] != '.')
        return false;
    if (Line[1] >= '1' && Line[1] <= '6')
        return true;
    return Line.size() >= 3 && UpCaseAscii(Line[1]) == 'T' && UpCaseAscii(Line[2]) == 'I';
}

TLineClass ColorLine(std::string_view Line, const std::vector<std::string_view> &ParagraphAbove,
                     const TLineColorSettings &S, int32_t FirstCol, int32_t LastCol, TColorArray &Colors,
                     TAttributeArray &Attrs)
{
    // Columns are 1-based and end at 255; text beyond column 255 is never looked at.
    const int32_t first = std::max<int32_t>(FirstCol, 1);
    const int32_t last = std::min<int32_t>(LastCol, 255);
    const int32_t length = int32_t(std::min<std::size_t>(Line.size(), 255));
    // The visible columns are reset before any early return, so columns past the text, and every
    // column while colouring is off, keep the default pair and no style.
    for (int32_t c = first; c <= last; ++c) {
        Colors[std::size_t(c)] = TColorIndex{0, 1};
        Attrs[std::size_t(c)] = 0;
    }
    // paint clips to the visible columns and changes only the text colour.
    const auto paint = [&](int32_t from, int32_t to, uint8_t text) {
        for (int32_t c = std::max(from, first); c <= std::min(to, last); ++c)
            Colors[std::size_t(c)].Text = text;
    };
    const bool dotCommands = S.SetA & hlDotCommands;
    // With colouring off, a line only tells empty from text; dot lines count as text.
    if (!S.ColouringOn)
        return Line.empty() ? TLineClass::Empty : TLineClass::Text;

    if (startsWithDots(Line)) {
        if (dotCommands)
            paint(1, 2, 50);
        if (S.SetA & hlComments)
            paint(3, last, 53);
        return TLineClass::Comment;
    }
    // ".ab:=x": find returns 3, so columns 1..3 get 50 and column 6 onwards 52, while the ":=" in
    // columns 4 and 5 keeps the default. Macros are coloured even when hlDotCommands is off.
    if (!Line.empty() && Line[0] == '.') {
        const std::size_t macro = Line.find(":=");
        if (macro != std::string_view::npos) {
            paint(1, int32_t(macro), 50);
            paint(int32_t(macro) + 3, last, 52);
            return TLineClass::MacroLine;
        }
        if (dotCommands) {
            paint(1, 3, 50);
            paint(4, last, 52);
        }
        // ".PA" in any case marks a page break; its pair replaces the whole visible range.
        if (Line.size() >= 3 && UpCaseAscii(Line[1]) == 'P' && UpCaseAscii(Line[2]) == 'A') {
            if (dotCommands)
                for (int32_t c = first; c <= last; ++c)
                    Colors[std::size_t(c)] = TColorIndex{56, 57};
            return TLineClass::PageBreak;
        }
        return TLineClass::DotCommand;
    }
    if (Line.empty())
        return TLineClass::Empty;

    // A paragraph's first line decides comment, heading and quote colour for all of its lines; on
    // that first line it is Line itself.
    const std::string_view firstLine = ParagraphAbove.empty() ? Line : ParagraphAbove.front();
    const uint8_t quote = (S.SetB & hlMailQuotes) ? quoteColor(firstLine) : 0;
    if (startsWithDots(firstLine)) {
        if (S.SetA & hlComments)
            paint(1, last, 53);
        return TLineClass::CommentText;
    }
    if (S.HeadingText || IsHeadingLine(firstLine)) {
        if (S.SetA & hlHeadings)
            paint(1, last, 54);
        return TLineClass::HeadingText;
    }

    // A copy, so IndexChar can be cleared without touching the caller's settings.
    TLineColorSettings settings = S;
    if (!(S.SetA & hlIndexEntries))
        settings.IndexChar = 0;
    TColoring coloring(settings);
    // No line end is passed between the lines, so the first character of Line sees the last
    // character of the line above as Previous.
    for (std::string_view above : ParagraphAbove)
        for (char ch : above)
            coloring.Pass((unsigned char)ch);
    for (int32_t c = 1; c < first && c <= length; ++c)
        coloring.Pass((unsigned char)Line[std::size_t(c - 1)]);

    const unsigned char pc = S.PrinterControlChar;
    // Columns past the text are skipped and keep the defaults set above.
    const int32_t end = std::min(last, length);
    for (int32_t c = first; c <= end; ++c) {
        const unsigned char ch = (unsigned char)Line[std::size_t(c - 1)];
        // Taken before the character changes the state; the attribute is the union of the styles
        // before and after, so a ^B that ends bold is still drawn bold.
        const TFontStyles before = coloring.T.Styles();
        coloring.Before(ch);
        const TToggleState &t = coloring.T;
        const unsigned char prev = c > 1 ? (unsigned char)Line[std::size_t(c - 2)] : 0;
        // Outside the text, prev and next are 0.
        const unsigned char next = c < length ? (unsigned char)Line[std::size_t(c)] : 0;
        const bool isControl = S.PrinterControlChars.find(char(ch)) != std::string::npos;
        // The first test that matches wins; a character that matches none keeps the quote colour,
        // which is 0 outside quotes.
        uint8_t color = quote;
        if (ch == S.SoftSpaceChar)
            color = 64;
        else if (t.Delimiter)
            color = 43;
        else if (t.InEntity)
            color = 44;
        else if (t.InInner)
            color = 42;
        else if (t.InValue)
            color = 41;
        else if (t.InTag)
            color = 40;
        else if (!S.MarkerLineMode && isControl && prev != ch && next != ch)
            color = 51;
        else if (S.MarkerLineMode && ((ch == pc && isUpperLetter(next)) || (isUpperLetter(ch) && prev == pc)))
            color = 51;
        else if ((S.SpecialChars.find(char(ch)) != std::string::npos || t.Marker) && (S.SetA & hlToggles))
            color = 51;
        else if (t.OtherCount > 0 && (S.SetA & hlBetweenToggles))
            color = 58;
        else if (t.Entry != TToggleState::NoEntry && (S.SetA & hlIndexEntries))
            color = 55;
        Colors[std::size_t(c)].Text = color;
        Attrs[std::size_t(c)] = TFontStyles(before | t.Styles());
        coloring.After(ch);
    }
    // Italic text leans into the column after it.
    if (coloring.T.Italic && end == length && length >= first && length < 255 && length + 1 <= last)
        Attrs[std::size_t(length + 1)] = Attrs[std::size_t(length)];
    return TLineClass::Text;
}
