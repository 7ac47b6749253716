// WordStar writer. The text is cut into pieces: a piece ends at a hard line
// end, at a soft break (the last blank before the break column) or, for long
// lines that are not broken there, after the last blank of their first 251
// bytes (after 251 bytes when they have none). Each piece is written with its
// line end. A line that the reader gives back as one line of the editor (at
// most 255 bytes) is only cut where the reader joins it again as it was.
#include "document/wordstar_writer.h"

#include "document/dot_command_switch.h"
#include "frame/ascii_case.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int32_t kUnwrappedColumn = 250;
constexpr int32_t kDefaultColumn = 78;
constexpr size_t kForcedFlush = 250;
// The longest line of the editor: a hard line up to this length needs no
// forced flush, and a formatted one no break at all.
constexpr size_t kLongestLine = 255;

enum class PieceEnd { Soft, Hard, Final };

// A strict decimal integer: leading blanks, an optional sign, digits, nothing after.
bool strictInteger(std::string_view s, int64_t &value)
{
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i == s.size())
        return false;
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(s.data() + i, s.data() + s.size(), magnitude);
    if (error != std::errc() || end != s.data() + s.size() || magnitude > uint64_t(INT32_MAX))
        return false;
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return true;
}

class WsWriter {
public:
    WsWriter(const WsWriteOptions &options)
        : opt(options), startColumn(options.unwrapped ? kUnwrappedColumn : kDefaultColumn), breakColumn(startColumn)
    {
    }

    WsWriteResult run(std::string_view text)
    {
        result.bytes.reserve(text.size() + text.size() / 16 + 16);
        const size_t n = text.size() + 1; // the closing NUL is the final piece
        auto at = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
        const unsigned char S = opt.softChar;
        for (size_t i = 0; i < n; ++i) {
            const unsigned char c = at(i);
            line.push_back(char(c));
            const size_t pos = line.size();
            if (c == 6 || c == 7 || c == 15 || c == 26 || c == 28 || c >= 31)
                ++printing;
            if (c == '.' && pos == 1)
                dotLine = true;
            else if (c == '.' && pos == 2)
                dotLine = false;
            if (S != 0 && c == S && breakColumn > int32_t(pos))
                indent = std::min<int64_t>(printing, 255);
            if (c == ' ' && i + 1 < n && at(i + 1) == 0x0D)
                blankBeforeCR = true;
            // Formatted lines are the lines of the file: one that fits the
            // editor is written as it stands (the reader would make a break
            // in it a line end).
            const bool fits = line.size() > kForcedFlush && fitsInOneLine(text, i);
            if (int32_t(line.size()) > breakColumn && !dotLine && !blankBeforeCR && !(opt.unwrapped && fits))
                softBreak();
            if (line.size() > kForcedFlush && !fits)
                forcedFlush();
            if (c == 0x0A && i > 0 && at(i - 1) == 0x0D) {
                if (line.size() >= 2)
                    line.resize(line.size() - 2);
                if (!line.empty())
                    marginFromLine(line);
                piece(line, PieceEnd::Hard);
                indent = 0;
                line.clear();
                printing = 0;
                blankBeforeCR = false;
            }
        }
        if (!line.empty())
            piece(line, PieceEnd::Final);
        result.breakColumn = breakColumn;
        return std::move(result);
    }

private:
    WsWriteOptions opt;
    WsWriteResult result;
    int32_t startColumn; // where wrapping at the window sets the break column back to
    int32_t breakColumn;
    std::string line;
    int64_t printing = 0; // printing bytes since the last hard end; survives soft breaks
    int64_t indent = 0;   // continuation lines get this many soft spaces
    bool dotLine = false;
    bool blankBeforeCR = false;
    bool commentContinues = false;
    bool firstLine = true; // the file's first piece
    bool dotLineContinues = false; // the pieces after the first of a long dot line
    size_t nextCr = std::string_view::npos; // where the current hard line ends in the text

    // The piece being built, with the rest of its hard line after byte i,
    // makes at most the editor's longest line.
    bool fitsInOneLine(std::string_view text, size_t i)
    {
        size_t own = line.size();
        size_t rest = 0;
        const unsigned char c = static_cast<unsigned char>(line.back());
        if (i >= text.size() || c == 0x0D) {
            own -= 1;
        } else if (c == 0x0A && own >= 2 && line[own - 2] == '\r') {
            own -= 2;
        } else {
            if (nextCr == std::string_view::npos || nextCr < i)
                nextCr = std::min(text.find('\r', i), text.size());
            rest = nextCr - i - 1;
        }
        return own + rest <= kLongestLine;
    }

    // A piece that keeps its last blank reads back without a blank added at
    // the soft return, so the text comes back as it was; only a run without
    // any blank is cut where it stands.
    void forcedFlush()
    {
        const size_t blank = line.rfind(' ');
        const size_t cut = blank == std::string::npos ? line.size() : blank + 1;
        piece(std::string_view(line).substr(0, cut), PieceEnd::Soft);
        line.erase(0, cut);
        printing = 0;
    }

    void softBreak()
    {
        const size_t blank = line.rfind(' ');
        if (blank == std::string::npos)
            return;
        // The piece keeps the blank: a soft return after a blank adds none
        // when it is read, so a run of blanks at the break comes back whole.
        piece(std::string_view(line).substr(0, blank + 1), PieceEnd::Soft);
        line.erase(0, blank + 1);
        if (indent > 0 && !opt.noSoftReturns)
            line.insert(0, size_t(indent), char(opt.softChar));
    }

    // A dot command that switches wrapping at the window on brings the break
    // column back to where it started; one that switches it off moves it to
    // the widest line, except on the file's first line.
    void marginFromLine(const std::string &text)
    {
        if (text.empty() || text[0] != '.')
            return;
        if (DotCommandSwitch(text, true))
            breakColumn = startColumn;
        else if (DotCommandSwitch(text, false) && !firstLine)
            breakColumn = kUnwrappedColumn;
    }

    void rightMarginCommand(std::string_view text)
    {
        if (opt.unwrapped || text.size() < 5 || text[0] != '.' || UpCaseAscii(text[1]) != 'R' || UpCaseAscii(text[2]) != 'M')
            return;
        int64_t value = 0;
        if (strictInteger(text.substr(3, 199), value))
            breakColumn = int32_t(std::clamp<int64_t>(value, 35, kUnwrappedColumn));
    }

    void piece(std::string_view text, PieceEnd end)
    {
        rightMarginCommand(text);
        const unsigned char S = opt.softChar;
        if (end == PieceEnd::Hard && !opt.unwrapped && !text.empty() && text.find('\x10') == std::string_view::npos) {
            size_t keep = text.size();
            while (keep > 0 && (text[keep - 1] == ' ' || (S != 0 && static_cast<unsigned char>(text[keep - 1]) == S)))
                --keep;
            text = text.substr(0, keep);
        }
        std::string &out = result.bytes;
        const bool dotted = (!text.empty() && text[0] == '.') || dotLineContinues;
        for (const char ch : text) {
            const unsigned char b = static_cast<unsigned char>(ch);
            if (S != 0 && b == S) {
                out += dotted ? ' ' : '\xA0';
            } else if (b == 0x10) {
                out += '\0';
            } else if (b == 0xFD) {
                out += "\x14"
                       "2\x14";
            } else if (b == 0xFC) {
                out += "\x14"
                       "3\x14";
            } else if (b == 0xF0) {
                out += '\x1F';
            } else if (b == 0xF5) {
                out += "\x1B\x15\x1C";
            } else if (b >= 0x80) {
                out += '\x1B';
                out += ch;
                out += '\x1C';
            } else if (b == 0x00 || b == 0x0D || b == 0x0A || b == 0x1D) {
                // line ends are written below; 0x1D would open a command
            } else {
                out += ch;
            }
        }
        const unsigned char last = text.empty() ? 0 : static_cast<unsigned char>(text.back());
        if (end == PieceEnd::Hard) {
            // A formatted line that ends in a blank or a hyphen continues its paragraph.
            if (opt.unwrapped && (last == ' ' || last == 0xF0))
                out += "\x8D\x0A";
            else
                out += "\r\n";
            commentContinues = false;
        } else if (end == PieceEnd::Soft) {
            if (text.size() >= 2 && text[0] == '.' && text[1] == '.')
                commentContinues = true;
            if (last != ' ')
                out += ' ';
            if (!commentContinues && !opt.noSoftReturns)
                out += "\x8D\x0A";
        }
        // A long dot line stays one dot line: its next piece is not broken
        // at the margin either.
        dotLineContinues = end == PieceEnd::Soft && dotted;
        firstLine = false;
        dotLine = dotLineContinues;
    }
};

} // namespace

WsWriteResult WriteWordStar(std::string_view text, const WsWriteOptions &options)
{
    return WsWriter(options).run(text);
}
