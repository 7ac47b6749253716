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
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kUnwrappedColumn = 250;
constexpr int32_t kDefaultColumn = 78;
constexpr size_t kForcedFlush = 250;
// The longest line of the editor: a hard line up to this length needs no
// forced flush, and a formatted one no break at all.
constexpr size_t kLongestLine = 255;
// Two soft hyphens before a soft return: the reader joins the lines with
// nothing between them and counts no hyphen (see the reader's soft hyphens).
constexpr const char *kJoinMark = "\x1F\x1F";

enum class PieceEnd { Soft, Hard, Final };

// Eight bytes at a time. The masks mark a byte by its top bit; the first
// byte marked is always one that is zero (below N, N <= 128), those after it
// may be marked wrongly.
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

uint64_t eightBytes(const char *p)
{
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

uint64_t zeroBytes(uint64_t w) { return (w - kOnes) & ~w & kHighs; }

uint64_t bytesBelow(uint64_t w, unsigned n) { return (w - kOnes * n) & ~w & kHighs; }

// The bytes the file may need written otherwise than the escape table has
// them, by the bytes around them: a ^T, an in-text hyphen, a superscript.
constexpr bool lookedAround(unsigned char b) { return b == 0x14 || b == 0xF0 || b == 0xFD || b == 0xFC; }
constexpr std::array<bool, 256> kLookedAround = [] {
    std::array<bool, 256> around{};
    for (int b = 0; b < 256; ++b)
        around[size_t(b)] = lookedAround(static_cast<unsigned char>(b));
    return around;
}();

// The writer copies printable ASCII eight bytes at a time without a look:
// none of it may be looked around.
static_assert([] {
    for (int b = 0x20; b < 0x80; ++b)
        if (lookedAround(static_cast<unsigned char>(b)))
            return false;
    return true;
}());

// How many of the Count bytes from P are not marked by Marks(word), which
// marks at least every byte Plain does not take; the last bytes are tested
// one by one with Plain.
template <class MarkFn>
size_t unmarkedRun(const char *p, size_t count, MarkFn marks, const std::array<bool, 256> &plain)
{
    size_t j = 0;
    for (; j + 8 <= count; j += 8) {
        const uint64_t m = marks(eightBytes(p + j));
        if (m != 0) {
            if constexpr (kLittleEndian)
                return j + size_t(std::countr_zero(m)) / 8;
            break;
        }
    }
    while (j < count && plain[static_cast<unsigned char>(p[j])])
        ++j;
    return j;
}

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

} // namespace

class WsWriter {
public:
    WsWriter(const WsWriteOptions &options, WsStreamWriter::Sink write)
        : opt(options), sink(std::move(write)), startColumn(options.unwrapped ? kUnwrappedColumn : kDefaultColumn),
          breakColumn(startColumn)
    {
        for (int b = 0; b < 256; ++b) {
            quiet[size_t(b)] = b >= 32 && b != '.' && b != options.softChar;
            copied[size_t(b)] = b > 0x1F && b < 0x80 && b != options.softChar;
        }
        escapeTables(options.softChar);
        // A soft-space character that could start a dot line, end a line
        // soft or stop the trimming of a hard end leaves every line to the
        // byte rules.
        const unsigned char S = options.softChar;
        wholeLines = options.wholeLines && S != '.' && S != ' ' && S != '\r' && S != '\n' && S != 0x10;
        lineStart = wholeLines;
    }

    // Bytes [From, To) of Text, which holds at least kLookAhead bytes after
    // To unless it is the end of the whole text (Final: To may then be
    // Text.size() + 1, the closing NUL that ends the last piece). The text
    // fed before ended right before Text[From]; Text starts at offset At of
    // the whole text.
    void run(std::string_view text, size_t from, size_t to, bool final, size_t at = 0)
    {
        base = at;
        // The end of the hard line found in an earlier view is not one in this.
        nextCr = std::string_view::npos;
        const size_t n = final ? text.size() + 1 : text.size();
        auto byteAt = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
        const unsigned char S = opt.softChar;
        for (size_t i = from; i < to; ++i) {
            if (lineStart) {
                const size_t cr = lineEndFrom(text, i);
                nextCr = cr;
                if (cr + 1 < std::min(to, text.size()) && text[cr + 1] == '\n' && !textCrLfWithin(i, cr)
                    && wholeLine(text.substr(i, cr - i))) {
                    i = cr + 1;
                    continue;
                }
                lineStart = false;
            }
            // A run of bytes that only add to the line, up to where a break
            // could come, is taken at once; the byte before a CR is left to
            // the rules (a blank there ends the line soft).
            const size_t limit = std::min<size_t>(size_t(std::max(breakColumn, 0)), kForcedFlush);
            if (line.size() < limit) {
                if (nextCr == std::string_view::npos || nextCr < i)
                    nextCr = lineEndFrom(text, i);
                const size_t end = std::min({to, i + (limit - line.size()), nextCr > i ? nextCr - 1 : i});
                const uint64_t dots = kOnes * '.', softs = kOnes * opt.softChar;
                const size_t j = i + unmarkedRun(
                                         text.data() + i, end > i ? end - i : 0,
                                         [&](uint64_t w) {
                                             return bytesBelow(w, 32) | zeroBytes(w ^ dots) | zeroBytes(w ^ softs);
                                         },
                                         quiet);
                if (j > i) {
                    line.append(text.data() + i, j - i);
                    printing += int64_t(j - i);
                    afterCr = false;
                    i = j;
                    if (i >= to)
                        break;
                }
            }
            const unsigned char c = byteAt(i);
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
            if (c == ' ' && i + 1 < n && byteAt(i + 1) == 0x0D && !textCr(i + 1))
                blankBeforeCR = true;
            // Formatted lines are the lines of the file: one that fits the
            // editor is written as it stands (the reader would make a break
            // in it a line end).
            const bool fits = line.size() > kForcedFlush && fitsInOneLine(text, i, final);
            if (int32_t(line.size()) > breakColumn && !dotLine && !blankBeforeCR && !(opt.unwrapped && fits))
                softBreak(text.substr(std::min(i + 1, text.size())));
            // Asked again: an indent put in front of the rest by a break
            // here may have made the line longer than a piece.
            if (line.size() > kForcedFlush && !fitsInOneLine(text, i, final))
                forcedFlush(text.substr(std::min(i + 1, text.size())));
            if (c == 0x0A && afterCr) {
                if (line.size() >= 2)
                    line.resize(line.size() - 2);
                if (!line.empty())
                    marginFromLine(line);
                piece(line, PieceEnd::Hard);
                indent = 0;
                line.clear();
                printing = 0;
                blankBeforeCR = false;
                lineStart = wholeLines;
                afterCr = false;
                continue;
            }
            afterCr = c == 0x0D && !textCr(i);
        }
    }

    bool finish()
    {
        if (!line.empty())
            piece(line, PieceEnd::Final);
        return flush();
    }

    // Hands what was made so far to the sink (when there is one).
    bool flush()
    {
        if (sink && used > 0) {
            written = written && sink(std::string_view(bytes.data(), used));
            // The bytes handed on leave the buffer: their last two stay here.
            lastTwo[0] = used >= 2 ? bytes[used - 2] : lastTwo[1];
            lastTwo[1] = bytes[used - 1];
            used = 0;
        }
        return written;
    }

    bool ok() const { return written; }
    int32_t endColumn() const { return breakColumn; }
    // Room for a file of about Size bytes, made at once.
    void expect(size_t size) { bytes.resize(size); }
    std::string takeOutput()
    {
        bytes.resize(used);
        used = 0;
        return std::move(bytes);
    }

    // What the writer may look at beyond the byte it takes: the next byte,
    // and whether the hard line ends within the editor's longest line.
    static constexpr size_t kLookAhead = 512;

private:
    // Output is handed on in pieces of about this size.
    static constexpr size_t kFlushBytes = size_t(256) << 10;

    WsWriteOptions opt;
    // Bytes that only count as printing and grow the line.
    std::array<bool, 256> quiet{};
    // Bytes the file takes as they are.
    std::array<bool, 256> copied{};
    // What each byte of the text becomes in the file (escapes[1]: in a dot
    // line, where a soft space is a blank), and how many bytes that is.
    std::array<std::array<char, 4>, 256> escapes[2]{};
    std::array<uint8_t, 256> escapeLength{};
    WsStreamWriter::Sink sink;
    // The file's next bytes are the first `used` of these; the rest is room
    // made before, written over without being cleared again.
    std::string bytes;
    size_t used = 0;
    bool written = true;
    bool wholeLines = true; // hard lines may be taken whole (see wholeLine)
    bool lineStart = true;  // the next byte starts a hard line
    // The soft pieces of the hard line being taken whole: Prefix soft
    // spaces, then bytes [From, To) of the line.
    struct Cut {
        size_t prefix, from, to;
        int64_t trigger; // the byte of the line past the break column that made the cut
    };
    std::vector<Cut> cuts;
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
    bool afterSoftPiece = false;   // the piece before ended soft: the hard line goes on
    bool cutAfterBlank = false;    // the next soft piece ends with a blank and is cut as a run without blanks
    size_t nextCr = std::string_view::npos; // where the current hard line ends in the text
    size_t base = 0; // where the text of the current run stands in the whole text
    bool afterCr = false; // the byte before was a CR
    // In the line being made (indent included): the byte whose position past
    // the break column made the last break of the hard line (npos: none, or
    // one before the line).
    size_t lastTrigger = std::string::npos;
    char lastTwo[2] = {0, 0}; // the last two bytes of the file handed on so far

    // The CR at offset At of the whole text is a character of its line,
    // and so is the LF after it (see WsWriteOptions::textCrLf).
    bool textCrAt(size_t at) const
    {
        const std::vector<size_t> *pairs = opt.textCrLf;
        return pairs && !pairs->empty() && std::binary_search(pairs->begin(), pairs->end(), at);
    }
    bool textCr(size_t i) const { return textCrAt(base + i); }

    // Bytes [From, To) of the run's text hold such a CR.
    bool textCrLfWithin(size_t from, size_t to) const
    {
        const std::vector<size_t> *pairs = opt.textCrLf;
        if (!pairs || pairs->empty())
            return false;
        const auto found = std::lower_bound(pairs->begin(), pairs->end(), base + from);
        return found != pairs->end() && *found < base + to;
    }

    // Where the hard line that goes on at I ends in the run's text: its CR
    // (or the text's end).
    size_t lineEndFrom(std::string_view text, size_t i) const
    {
        size_t cr = text.find('\r', i);
        while (cr != std::string_view::npos && textCr(cr))
            cr = text.find('\r', cr + 1);
        return std::min(cr, text.size());
    }

    // The piece being built, with the rest of its hard line after byte i,
    // makes at most the editor's longest line.
    // Without a CR in the view, the view's end stands for the line's: the
    // look-ahead makes the rest too long either way.
    bool fitsInOneLine(std::string_view text, size_t i, bool final)
    {
        size_t own = line.size();
        size_t rest = 0;
        bool hardEnd = false; // a CR LF follows the own bytes and the rest
        const unsigned char c = static_cast<unsigned char>(line.back());
        if ((final && i >= text.size()) || (c == 0x0D && !textCr(i))) {
            own -= 1;
            hardEnd = c == 0x0D && i + 1 < text.size() && text[i + 1] == '\n';
        } else if (c == 0x0A && own >= 2 && line[own - 2] == '\r' && !textCrAt(base + i - 1)) {
            own -= 2;
            hardEnd = true;
        } else {
            if (nextCr == std::string_view::npos || nextCr < i)
                nextCr = lineEndFrom(text, i);
            rest = nextCr - i - 1;
            hardEnd = nextCr + 1 < text.size() && text[nextCr + 1] == '\n';
        }
        // A flush at the CR or the LF of the line end would cut the two
        // apart: the line ends here, however long it came out.
        if (hardEnd && (c == 0x0D || c == 0x0A))
            return true;
        return own + rest <= kLongestLine || (hardEnd && fitsWithoutClosingBlanks(text.substr(i + 1, rest), own));
    }

    // The hard line, the first Own bytes of the line and then Rest up to its
    // CR LF, would fit without the blanks (and soft spaces) that close it.
    // Its hard end keeps them (see piece): cut inside the text before them,
    // the line would lose them at the hard end and come back shorter, to be
    // written whole at the next save. Only a short rest is looked at, so
    // that its CR is in every view the text is fed in.
    bool fitsWithoutClosingBlanks(std::string_view rest, size_t own) const
    {
        constexpr size_t kLongestRest = 128;
        if (opt.unwrapped || rest.size() > kLongestRest)
            return false;
        const unsigned char S = opt.softChar;
        auto blank = [S](char c) { return c == ' ' || (S != 0 && static_cast<unsigned char>(c) == S); };
        size_t end = rest.size();
        while (end > 0 && blank(rest[end - 1]))
            --end;
        size_t kept = own + end;
        if (end == 0)
            while (kept > 0 && blank(line[kept - 1]))
                --kept;
        return kept > 0 && kept <= kLongestLine;
    }

    // A piece that keeps its last blank reads back without a blank added at
    // the soft return, so the text comes back as it was; only a run without
    // any blank is cut where it stands.
    void forcedFlush(std::string_view next)
    {
        const size_t blank = lastBreakableBlank(next);
        const size_t cut = blank == std::string::npos ? line.size() : blank + 1;
        // A blank that ends the piece, where none may be cut after (a soft
        // space follows), gets the mark of a cut too: after a plain soft
        // return the reader would take the soft space for an indent.
        cutAfterBlank = blank == std::string::npos && cut > 0 && line[cut - 1] == ' ';
        piece(std::string_view(line).substr(0, cut), PieceEnd::Soft);
        line.erase(0, cut);
        printing = 0;
        lastTrigger = line.empty() ? std::string::npos : line.size() - 1;
    }

    // Whether the line may be cut after its blank at J, which the bytes of
    // After follow (a soft space of the text after it, or after the blanks
    // that follow it, would start the next line of the file after nothing
    // but blanks, where the reader takes it for the indent WordStar puts
    // there). Only so far is looked as every view of the text shows.
    bool breakableBlank(std::string_view text, size_t j, std::string_view after) const
    {
        const unsigned char S = opt.softChar;
        if (text[j] != ' ')
            return false;
        if (S == 0)
            return true;
        constexpr size_t kFarthest = 256;
        size_t k = j + 1;
        while (k < text.size() && text[k] == ' ' && k - j < kFarthest)
            ++k;
        if (k < text.size())
            return static_cast<unsigned char>(text[k]) != S;
        for (const char c : after.substr(0, kFarthest - std::min(kFarthest, k - j - 1)))
            if (c != ' ')
                return static_cast<unsigned char>(c) != S;
        return true;
    }

    // The last blank the line may be cut after (a dot line's soft spaces are
    // blanks in the file, and may be cut after too); Next follows the line.
    size_t lastBreakableBlank(std::string_view next) const
    {
        const bool dotted = (!afterSoftPiece && !line.empty() && line[0] == '.') || dotLineContinues;
        const unsigned char S = opt.softChar;
        for (size_t j = line.size(); j-- > 0;) {
            if (dotted && S != 0 && static_cast<unsigned char>(line[j]) == S)
                return j;
            if (breakableBlank(line, j, next) || (dotted && line[j] == ' '))
                return j;
        }
        return std::string::npos;
    }

    void softBreak(std::string_view next)
    {
        const size_t blank = lastBreakableBlank(next);
        if (blank == std::string::npos)
            return;
        // The piece keeps the blank: a soft return after a blank adds none
        // when it is read, so a run of blanks at the break comes back whole.
        piece(std::string_view(line).substr(0, blank + 1), PieceEnd::Soft);
        line.erase(0, blank + 1);
        // The byte that made the break is the last of the rest, if any.
        const bool rest = !line.empty();
        // A comment's pieces stay one line of the file: an indent put in
        // front of the next would be read as text.
        if (indent > 0 && !opt.noSoftReturns && !commentContinues)
            line.insert(0, size_t(indent), char(opt.softChar));
        lastTrigger = rest ? line.size() - 1 : std::string::npos;
    }

    // A dot command that switches wrapping at the window on brings the break
    // column back to where it started; one that switches it off moves it to
    // the widest line, except on the file's first line.
    void marginFromLine(std::string_view text)
    {
        if (text.empty() || text[0] != '.')
            return;
        if (DotCommandSwitch(text, true, opt.softChar))
            breakColumn = startColumn;
        else if (DotCommandSwitch(text, false, opt.softChar) && !firstLine)
            breakColumn = kUnwrappedColumn;
    }

    void rightMarginCommand(std::string_view text)
    {
        if (opt.unwrapped || text.size() < 5 || text[0] != '.' || UpCaseAscii(text[1]) != 'R' || UpCaseAscii(text[2]) != 'M')
            return;
        // Blanks after the number are none of it; a dot line's closing
        // blanks come in from the file as soft-space characters.
        // Nor are soft spaces before it: a dot line writes them as blanks.
        std::string_view number = text.substr(3, 199);
        const unsigned char S = opt.softChar;
        while (!number.empty()
               && (number.back() == ' ' || (S != 0 && static_cast<unsigned char>(number.back()) == S)))
            number.remove_suffix(1);
        while (!number.empty()
               && (number.front() == ' ' || (S != 0 && static_cast<unsigned char>(number.front()) == S)))
            number.remove_prefix(1);
        int64_t value = 0;
        if (strictInteger(number, value))
            breakColumn = int32_t(std::clamp<int64_t>(value, 35, kUnwrappedColumn));
    }

    void escapeTables(unsigned char S)
    {
        auto set = [&](int b, std::string_view file) {
            for (auto &table : escapes)
                std::copy(file.begin(), file.end(), table[size_t(b)].begin());
            escapeLength[size_t(b)] = uint8_t(file.size());
        };
        for (int b = 0; b < 256; ++b) {
            const char ch = char(b);
            if (S != 0 && b == S) {
                set(b, "\xA0");
                escapes[1][size_t(b)][0] = ' ';
            } else if (b == 0x10) {
                set(b, std::string_view("\0", 1));
            } else if (b == 0xFD) {
                set(b, "\x14" "2\x14");
            } else if (b == 0xFC) {
                set(b, "\x14" "3\x14");
            } else if (b == 0xF0) {
                set(b, "\x1F");
            } else if (b == 0xF5) {
                set(b, "\x1B\x15\x1C");
            } else if (b >= 0x80 || b == 0x1A || b == 0x1B || b == 0x1F || b == 0x0D || b == 0x0A) {
                // Also the control bytes the reader takes as an end-of-file
                // filler, an escape or a soft hyphen, and a CR or an LF that
                // ends no line (the line end of a piece is no byte of it):
                // in the text they are characters, and escaped they read
                // back as themselves.
                const char escaped[3] = {'\x1B', ch, '\x1C'};
                set(b, std::string_view(escaped, 3));
            } else if (b == 0x00 || b == 0x1D) {
                // 0x1D would open a command
                set(b, std::string_view());
            } else {
                set(b, std::string_view(&ch, 1));
            }
        }
    }

    // Room for Count more bytes of the file.
    char *room(size_t count)
    {
        if (bytes.size() - used < count)
            bytes.resize(std::max(bytes.size() * 2, used + count + 4096));
        return bytes.data() + used;
    }

    // Text into the file at P, each byte as the file takes it; P has room
    // for three bytes per byte and eight more (bytes are copied eight at a
    // time, and those past the text written over later).
    // HeadingStart: the text starts a line of the file where the reader
    // takes ".I" and a digit for a heading command.
    char *escaped(std::string_view text, bool dotted, char *p, bool headingStart) const
    {
        const auto &table = escapes[dotted ? 1 : 0];
        const char *s = text.data();
        const size_t n = text.size();
        size_t i = 0;
        if (n >= 3 && s[0] == '.' && headingStart && (s[1] == 'I' || s[1] == 'i') && s[2] >= '1' && s[2] <= '6') {
            // ".I" and a digit at the start of a line of the file would read
            // back as a heading command: the I goes escaped.
            p = watched(table, s, n, 0, p);
            const char escapedByte[3] = {'\x1B', s[1], '\x1C'};
            p = std::copy_n(escapedByte, 3, p);
            i = 2;
        }
        // A soft-space character above 127 or below 32 is marked as such.
        const unsigned char S = opt.softChar;
        return S >= 0x20 && S < 0x80 ? escapedRest<true>(table, s, n, i, p) : escapedRest<false>(table, s, n, i, p);
    }

    // The marked bytes of W: those that are no printable ASCII, and with
    // Soft the soft spaces (Softs: eight of them). A mark after the first
    // may be wrong.
    template <bool Soft>
    static uint64_t markedBytes(uint64_t w, [[maybe_unused]] uint64_t softs)
    {
        uint64_t marks = w | (w - kOnes * 0x20);
        if constexpr (Soft)
            marks |= zeroBytes(w ^ softs);
        return marks & kHighs;
    }

    // Bytes [I, N) of S into the file at P, eight at a time: they are
    // copied at once, and those marked (every byte looked around is one)
    // go by the table after. The last bytes of a piece of eight or more
    // are the top of the eight that end it.
    template <bool Soft>
    char *escapedRest(const std::array<std::array<char, 4>, 256> &table, const char *s, size_t n, size_t i,
                      char *p) const
    {
        const uint64_t softs = kOnes * opt.softChar;
        for (; i + 8 <= n; i += 8) {
            const uint64_t w = eightBytes(s + i);
            const uint64_t marks = markedBytes<Soft>(w, softs);
            std::memcpy(p, &w, 8);
            p = marks == 0 ? p + 8 : escapedMarks(table, s, n, i, w, marks, 8, p);
        }
        if (i < n) {
            if (kLittleEndian && n >= 8) {
                const uint64_t w = eightBytes(s + n - 8) >> (8 * (8 - (n - i)));
                const uint64_t marks = markedBytes<Soft>(w, softs) & ((uint64_t(1) << (8 * (n - i))) - 1);
                std::memcpy(p, &w, 8);
                return marks == 0 ? p + (n - i) : escapedMarks(table, s, n, i, w, marks, n - i, p);
            }
            for (; i < n; ++i)
                p = watched(table, s, n, i, p);
        }
        return p;
    }

    // The Count bytes of S from I, the low bytes of W, which have been
    // copied into the file at P: each byte Marks marks goes by the table
    // over the copy, with the bytes after it copied again behind it (a
    // byte marked wrongly is one the table keeps as it is).
    char *escapedMarks(const std::array<std::array<char, 4>, 256> &table, const char *s, size_t n, size_t i,
                       uint64_t w, uint64_t marks, size_t count, char *p) const
    {
        if constexpr (!kLittleEndian) {
            for (size_t k = 0; k < count; ++k)
                p = watched(table, s, n, i + k, p);
            return p;
        }
        size_t done = 0; // bytes of the Count in the file
        while (marks != 0) {
            const size_t at = size_t(std::countr_zero(marks)) / 8;
            p = watched(table, s, n, i + at, p + (at - done));
            done = at + 1;
            if (done == count)
                return p;
            const uint64_t rest = w >> (8 * done);
            std::memcpy(p, &rest, 8);
            marks &= ~uint64_t(0) << (8 * done);
        }
        return p + (count - done);
    }

    // The byte C at P as the table has it.
    char *tabled(const std::array<std::array<char, 4>, 256> &table, char c, char *p) const
    {
        const auto b = static_cast<unsigned char>(c);
        std::memcpy(p, table[b].data(), 4);
        return p + escapeLength[b];
    }

    // The byte at K of S (N bytes) into the file at P: a ^T or an in-text
    // hyphen looks at the bytes around it (those before the buffer are in
    // lastTwo).
    char *watched(const std::array<std::array<char, 4>, 256> &table, const char *s, size_t n, size_t k, char *p) const
    {
        const auto b = static_cast<unsigned char>(s[k]);
        if (!kLookedAround[b])
            return tabled(table, s[k], p);
        // Text that would read back as a superscript ("^T2" before a ^T or
        // a superscript) has its ^T escaped.
        if (b == 0x14 && k + 2 < n && (s[k + 1] == '2' || s[k + 1] == '3')
            && (s[k + 2] == '\x14' || s[k + 2] == '\xFD' || s[k + 2] == '\xFC'))
            return std::copy_n("\x1B\x14\x1C", 3, p);
        // A ^T that would close ^T, '2' or '3', ^T in the file would read
        // back as the superscript; the text has the three characters.
        // Two in-text hyphens in a row would be the mark of a cut, which
        // reads back as nothing: the second goes escaped.
        // The bytes before P in the buffer, then those handed on before.
        const size_t made = size_t(p - bytes.data());
        const char one = made >= 1 ? p[-1] : lastTwo[1];
        const char two = made >= 2 ? p[-2] : made == 1 ? lastTwo[1] : lastTwo[0];
        if (b == 0x14 && two == '\x14' && (one == '2' || one == '3'))
            return std::copy_n("\x1B\x14\x1C", 3, p);
        // So would the ^T that opens a superscript: the '2' or '3' before it
        // goes escaped instead (a superscript closing with the ^T before it,
        // "\xFC" "3" "\xFC").
        if ((b == 0xFD || b == 0xFC) && made >= 1 && two == '\x14' && (one == '2' || one == '3')) {
            const char escapedDigit[3] = {'\x1B', one, '\x1C'};
            p = std::copy_n(escapedDigit, 3, p - 1);
        }
        if (b == 0xF0 && one == '\x1F')
            return std::copy_n("\x1B\xF0\x1C", 3, p);
        return tabled(table, s[k], p);
    }

    void piece(std::string_view text, PieceEnd end) { piece(0, text, end); }

    // The last piece of a hard line holds nothing but the rest of a run of
    // blanks (and soft spaces) that went on past a soft break. The pieces
    // before keep their part of the run; trimming this part would cut the
    // run shorter at every save (a paragraph of blanks would shrink away).
    bool blanksGoOn(std::string_view text) const
    {
        if (!afterSoftPiece || text.empty())
            return false;
        const unsigned char S = opt.softChar;
        return std::all_of(text.begin(), text.end(),
                           [S](char c) { return c == ' ' || (S != 0 && static_cast<unsigned char>(c) == S); });
    }

    // Prefix soft spaces before Text: the indent of a continuation line
    // taken whole (the soft-space character is then none that piece treats
    // apart at the start or the end of a line, see the constructor).
    void piece(size_t prefix, std::string_view text, PieceEnd end)
    {
        if (prefix == 0)
            rightMarginCommand(text);
        const unsigned char S = opt.softChar;
        if (end == PieceEnd::Hard && !opt.unwrapped && (prefix > 0 || !text.empty())
            && text.find('\x10') == std::string_view::npos && !blanksGoOn(text)) {
            size_t keep = text.size();
            while (keep > 0 && (text[keep - 1] == ' ' || (S != 0 && static_cast<unsigned char>(text[keep - 1]) == S)))
                --keep;
            // The blank before the CR kept this line from a break at the
            // break column; without it, the next save would break the line
            // there (its CR LF count), so a save of the file as written
            // would change it again. Such a line keeps its blanks.
            const bool breakWithout = keep > 0 && keep < text.size()
                                      && int64_t(prefix + keep + 2) > int64_t(breakColumn);
            // A line of nothing but blanks that reaches the break column with
            // its line end is a paragraph of blanks, as one the save breaks
            // across lines is (the blank before the CR only kept it whole).
            const bool blankParagraph =
                keep == 0 && int64_t(prefix + text.size() + 2) > int64_t(breakColumn);
            // The closing blanks (or their line end) reached past the break
            // column and made the last break: without them the line would
            // have been broken elsewhere, so the next save would break it
            // otherwise. They stay, as those a break cuts across lines do.
            const bool closingRunBroke =
                afterSoftPiece && lastTrigger != std::string::npos && lastTrigger >= prefix + keep;
            if (!breakWithout && !blankParagraph && !closingRunBroke)
                text = text.substr(0, keep);
            if (text.empty())
                prefix = 0;
        }
        // A '.' that starts a hard line starts a dot line; after a soft
        // return the paragraph goes on.
        const bool dotted = (!afterSoftPiece && prefix == 0 && !text.empty() && text[0] == '.') || dotLineContinues;
        char *p = room(prefix + 3 * text.size() + 16);
        if (prefix > 0) {
            std::memset(p, dotted ? ' ' : '\xA0', prefix);
            p += prefix;
        }
        // The reader's heading rule holds at the start of a hard line, and
        // in a formatted document after a soft return too.
        const bool headingStart = prefix == 0 && (!afterSoftPiece || opt.unwrapped);
        p = escaped(text, dotted, p, headingStart);
        unsigned char last = !text.empty() ? static_cast<unsigned char>(text.back()) : prefix > 0 ? S : 0;
        if (dotted && S != 0 && last == S)
            last = ' ';
        if (end == PieceEnd::Hard) {
            // A formatted line that ends in a blank or a hyphen continues its paragraph.
            if (opt.unwrapped && (last == ' ' || last == 0xF0))
                p = std::copy_n("\x8D\x0A", 2, p);
            else
                p = std::copy_n("\r\n", 2, p);
            commentContinues = false;
        } else if (end == PieceEnd::Soft) {
            if (prefix == 0 && text.size() >= 2 && text[0] == '.' && text[1] == '.')
                commentContinues = true;
            const bool softReturn = !commentContinues && !opt.noSoftReturns;
            // A piece that does not end with a blank was cut inside a run
            // without blanks. Read back, a soft return after it would add a
            // blank that the line never had, so it gets the mark that joins
            // with nothing; without a soft return the pieces stay one line
            // of the file and need nothing between them. A formatted
            // document reads the blank as its line's last character and
            // writes it back as it stands.
            const bool cutMarked = std::exchange(cutAfterBlank, false) && !opt.unwrapped;
            if ((last != ' ' || cutMarked) && softReturn) {
                if (opt.unwrapped)
                    *p++ = ' ';
                else
                    p = std::copy_n(kJoinMark, 2, p);
            }
            if (softReturn)
                p = std::copy_n("\x8D\x0A", 2, p);
        }
        used = size_t(p - bytes.data());
        // A long dot line stays one dot line: its next piece is not broken
        // at the margin either.
        dotLineContinues = end == PieceEnd::Soft && dotted;
        afterSoftPiece = end == PieceEnd::Soft;
        if (end != PieceEnd::Soft)
            lastTrigger = std::string::npos;
        firstLine = false;
        dotLine = dotLineContinues;
        if (sink && used >= kFlushBytes)
            flush();
    }

    // The hard line Line (without its CR LF) at once, as the byte rules of
    // run would write it, when it starts in the state a hard end leaves.
    // False, with nothing written, for a line where those rules could do
    // more than break at blanks: a dot line, a piece that would start with
    // a dot, a flush of a long run without blanks.
    bool wholeLine(std::string_view line)
    {
        if (opt.unwrapped) {
            // A formatted line the editor holds as one line is written as it stands.
            if (line.size() > kLongestLine)
                return false;
            if (!line.empty())
                marginFromLine(line);
            piece(line, PieceEnd::Hard);
            return true;
        }
        const int64_t n = int64_t(line.size());
        if (n > 0 && line[0] == '.')
            return false;
        const unsigned char S = opt.softChar;
        const int64_t B = breakColumn;
        // A blank before the CR stops breaks at itself, the CR and the LF
        // (indexes n and n + 1 here).
        const int64_t lastTry = n > 0 && line[n - 1] == ' ' ? n - 2 : n + 1;
        const int64_t longest = int64_t(kLongestLine), flushAt = int64_t(kForcedFlush);
        cuts.clear();
        // The current piece is `prefix` soft spaces and line[from, next).
        int64_t from = 0, prefix = 0, next = 0;
        int64_t ownIndent = 0, printingTo = 0, printingCount = 0;
        const char *softAt = S != 0 ? static_cast<const char *>(std::memchr(line.data(), S, size_t(n))) : nullptr;
        for (;;) {
            // A soft-space character before the break column sets the
            // indent from the printing bytes up to it.
            const int64_t indentEnd = std::min(from + B - prefix - 1, n);
            while (softAt && softAt - line.data() < indentEnd) {
                const int64_t at = softAt - line.data();
                if (at >= next) {
                    for (; printingTo <= at; ++printingTo) {
                        const auto c = static_cast<unsigned char>(line[size_t(printingTo)]);
                        printingCount += c == 6 || c == 7 || c == 15 || c == 26 || c == 28 || c >= 31;
                    }
                    ownIndent = std::min<int64_t>(printingCount, 255);
                }
                softAt = static_cast<const char *>(std::memchr(softAt + 1, S, size_t(n - at - 1)));
            }
            // Breaks are tried from the first byte past the break column;
            // the first that finds a blank in its piece cuts after that blank.
            const int64_t over = std::max(next, from + std::max<int64_t>(B - prefix, 0));
            int64_t cutAt = -1, blank = -1;
            if (over <= lastTry) {
                for (int64_t j = std::min(over, n - 1); j >= from; --j)
                    if (line[size_t(j)] == ' ' && breakableBlank(line, size_t(j), "\r")) {
                        blank = j;
                        cutAt = over;
                        break;
                    }
                for (int64_t j = over + 1; blank < 0 && j <= std::min(lastTry, n - 1); ++j)
                    if (line[size_t(j)] == ' ' && breakableBlank(line, size_t(j), "\r"))
                        blank = cutAt = j;
            }
            const bool fits = prefix + n - from <= longest;
            if (cutAt < 0) {
                // The rest grows past the forced flush unless it fits.
                if (!fits)
                    return false;
                // An indented last piece that comes near the forced flush
                // with its line end is left to the byte rules, which may
                // flush it before the CR.
                if (prefix > 0 && prefix + n - from + 2 > flushAt)
                    return false;
                break;
            }
            if (!fits && prefix + cutAt - from + 1 > flushAt)
                return false;
            cuts.push_back({size_t(prefix), size_t(from), size_t(blank + 1), cutAt});
            from = blank + 1;
            prefix = ownIndent > 0 && !opt.noSoftReturns ? ownIndent : 0;
            next = cutAt + 1;
            if (prefix == 0 && from < n && line[size_t(from)] == '.')
                return false;
            // An indent that reaches the break column makes every piece
            // after it a flush of the byte rules rather than a break.
            if (prefix + 1 >= B)
                return false;
        }
        for (const Cut &cut : cuts)
            piece(cut.prefix, line.substr(cut.from, cut.to - cut.from), PieceEnd::Soft);
        // As the byte rules have it: the trigger of the last cut, counted in
        // the last piece with its indent.
        if (!cuts.empty() && cuts.back().trigger >= from)
            lastTrigger = size_t(prefix + cuts.back().trigger - from);
        piece(size_t(prefix), line.substr(size_t(from)), PieceEnd::Hard);
        return true;
    }
};

WsWriteResult WriteWordStar(std::string_view text, const WsWriteOptions &options)
{
    WsWriter writer(options, nullptr);
    // Escapes and soft returns make the file up to an eighth longer than
    // the text: room made once, never grown (each growth clears its bytes).
    writer.expect(text.size() + text.size() / 8 + 64);
    writer.run(text, 0, text.size() + 1, true);
    writer.finish();
    WsWriteResult result;
    result.bytes = writer.takeOutput();
    result.breakColumn = writer.endColumn();
    return result;
}

WsStreamWriter::WsStreamWriter(const WsWriteOptions &options, Sink Write)
    : writer(std::make_unique<WsWriter>(options, std::move(Write)))
{
}

WsStreamWriter::~WsStreamWriter() = default;

bool WsStreamWriter::Feed(std::string_view Text)
{
    constexpr size_t K = WsWriter::kLookAhead;
    if (!writer->ok())
        return false;
    if (carry.size() + Text.size() < 2 * K) {
        carry.append(Text);
        if (carry.size() > K) {
            writer->run(carry, 0, carry.size() - K, false, carryAt);
            carryAt += carry.size() - K;
            carry.erase(0, carry.size() - K);
        }
        return writer->ok();
    }
    // Here Text holds at least K bytes: the carried ones are taken with
    // enough of it behind them to look ahead.
    const size_t textAt = carryAt + carry.size();
    if (!carry.empty()) {
        const std::string joint = carry + std::string(Text.substr(0, K));
        writer->run(joint, 0, carry.size(), false, carryAt);
        carry.clear();
    }
    writer->run(Text, 0, Text.size() - K, false, textAt);
    carry.assign(Text.substr(Text.size() - K));
    carryAt = textAt + Text.size() - K;
    return writer->ok();
}

bool WsStreamWriter::Finish()
{
    if (!writer->ok())
        return false;
    writer->run(carry, 0, carry.size() + 1, true, carryAt);
    std::string().swap(carry);
    return writer->finish();
}

int32_t WsStreamWriter::BreakColumn() const { return writer->endColumn(); }
