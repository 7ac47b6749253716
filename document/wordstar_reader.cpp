// WordStar reader. Every file byte passes the top-level rule: 0x1D opens an
// embedded command (versions 5 to 7), everything else goes through the
// character rules, which look back at the last three *input* bytes.
#include "document/wordstar_reader.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kFs = 0x1C;
constexpr unsigned char kCommand = 0x1D;
constexpr unsigned char kSoftReturn = 0x8D;
constexpr unsigned char kSoftHyphen = 0x1F;
constexpr unsigned char kSoftSpace = 0xA0;
constexpr unsigned char kInTextHyphen = 0xF0;

// Bytes the character rules only copy (with the top bit cleared), whatever
// came before them, as long as the bytes before were no ESC and no '.':
// printable characters, also with the top bit set, but the '.' that may
// start a dot line and the soft space.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int b = 0; b < 256; ++b) {
        const int c = b & 0x7F;
        plain[size_t(b)] = c >= 0x20 && c <= 0x7E && b != '.' && b != kSoftSpace;
    }
    return plain;
}();

class WsReader {
public:
    WsReader(std::string_view file, const WsReadOptions &options)
        : in(file), opt(options)
    {
        // Formatted files grow by a CR per soft return; most others shrink.
        result.text.reserve(file.size() + file.size() / 8 + 64);
    }

    WsReadResult run()
    {
        while (pos < in.size()) {
            if (opt.plainRuns && takePlainRun())
                continue;
            topLevel(next());
        }
        if (lineEndOpen)
            applyRule(0x0A);
        return std::move(result);
    }

private:
    std::string_view in;
    WsReadOptions opt;
    WsReadResult result;
    size_t pos = 0;

    // The last three bytes handed to the character rules.
    unsigned char previous = 0x0A, oneBefore = 0x0D, twoBefore = 0x00;
    // The next byte is dropped only when it is what the byte before waits
    // for: the FS that closes an escape sequence, or a soft return's line
    // end (LF, or CR in the files of other systems). Anything else is text.
    enum class Awaited { Nothing, Fs, SoftLineEnd };
    Awaited awaited = Awaited::Nothing;
    bool escaped = false; // the next byte is the character of ESC, character, FS
    bool firstLine = true; // no soft return has joined lines since the last hard CR
    // The line of the file (up to its hard or soft line end) holds a
    // character that is neither a blank nor a soft space: soft spaces after a
    // blank from here on pad a justified line (WordStar 3 and 4 put them
    // between words) and are no indent, and soft spaces right after text are
    // text of the paragraph also where a soft return joined its line.
    bool lineText = false;
    bool hyphenCounted = false; // the byte before was a soft hyphen counted as one
    bool cutMarked = false;     // the byte before ended a pair of soft hyphens
    // A soft return after such a pair joins a run the writer cut: soft spaces
    // after it go on as they would have without the cut (true: they are
    // text, as on the line before it).
    bool cutCarriesSoftSpaces = false;
    bool dotLine = false;
    bool version57 = false;
    bool leading = false;   // blanks starting a note's text are being skipped
    bool skipBlank = false; // the byte after a heading command is dropped when blank
    // Files from other systems end their lines with CR alone or LF alone; the
    // text needs CR LF for each. A line end (a hard CR, or a soft return read
    // as one) was written and waits for its LF:
    bool lineEndOpen = false;
    bool softLineEnd = false; // ... and it is a soft return's
    // A joining soft return drops its line end, which may be a CR LF.
    bool softReturnCr = false;
    int depth = 0;
    std::array<int32_t, kWsMaxCommandDepth + 1> counters{};

    std::string &out() { return result.text; }

    unsigned char next() { return static_cast<unsigned char>(in[pos++]); }

    // The text buffer ends at its first NUL, so no byte may become one.
    void put(unsigned char b) { out().push_back(char(b ? b : 0x10)); }
    // A soft space.
    void putSoft() { out().push_back(char(opt.softChar)); }

    // A character of the line's text (see lineText), or the LF that ends a line.
    void putText(unsigned char b)
    {
        put(b);
        lineText = lineText || (b != ' ' && b != 0x0A);
    }

    void takeBack(size_t n)
    {
        out().resize(out().size() > n ? out().size() - n : 0);
        keepTextCrLfWithin();
    }

    // An LF of the text is put next. Every CR that ends a line has its LF
    // right after it, so a CR before this LF is one of the text too: the
    // two stay in their line.
    void noteTextLf()
    {
        if (!out().empty() && out().back() == '\r')
            result.textCrLf.push_back(out().size() - 1);
    }

    // The text was cut short: its pairs go with it.
    void keepTextCrLfWithin()
    {
        while (!result.textCrLf.empty() && result.textCrLf.back() + 2 > out().size())
            result.textCrLf.pop_back();
    }

    // Copies the run of plain bytes at the reading position, as the character
    // rules would one by one; false when there is none or a rule that looks
    // back (ESC, a '.' before ".I" digits, a dropped byte) is still pending.
    bool takePlainRun()
    {
        if (awaited != Awaited::Nothing || escaped || skipBlank || lineEndOpen || softReturnCr || previous == '.'
            || oneBefore == '.')
            return false;
        size_t end = pos;
        while (end < in.size() && kPlain[static_cast<unsigned char>(in[end])])
            ++end;
        const size_t n = end - pos;
        if (n == 0)
            return false;
        std::string &text = out();
        const size_t at = text.size();
        text.append(in.substr(pos, n));
        for (size_t i = at; i < text.size(); ++i) {
            text[i] = char(text[i] & 0x7F);
            lineText = lineText || text[i] != ' ';
        }
        auto byteAt = [&](size_t back) { return static_cast<unsigned char>(in[end - back]); };
        twoBefore = n >= 3 ? byteAt(3) : n == 2 ? previous : oneBefore;
        oneBefore = n >= 2 ? byteAt(2) : previous;
        previous = byteAt(1);
        // What the byte before a run was waits no further than the run's first byte.
        hyphenCounted = false;
        cutMarked = false;
        pos = end;
        return true;
    }

    void topLevel(unsigned char b)
    {
        if (b == kCommand) {
            if (lineEndOpen) {
                lineEndOpen = false;
                softLineEnd = false;
                applyRule(0x0A);
            }
            softReturnCr = false;
            version57 = true;
            skipBlank = false;
            embeddedCommand();
            return;
        }
        if (skipBlank) {
            skipBlank = false;
            if (b == ' ')
                return;
        }
        characterRule(b);
    }

    // Blanks at the end of the output's current line.
    size_t trailingBlanks() const
    {
        size_t n = 0;
        const std::string &text = result.text;
        while (n < text.size() && text[text.size() - 1 - n] == ' ')
            ++n;
        return n;
    }

    // Every line end reaches the rules as CR LF.
    void characterRule(unsigned char b)
    {
        if (softReturnCr) {
            softReturnCr = false;
            if (b == 0x0A) {
                shiftHistory(b);
                return;
            }
        }
        if (lineEndOpen) {
            if (b == 0x0D && softLineEnd) {
                // The soft return's own line end, in the form of the file.
                softLineEnd = false;
                shiftHistory(b);
                return;
            }
            lineEndOpen = false;
            softLineEnd = false;
            if (b != 0x0A)
                applyRule(0x0A);
        } else if (b == 0x0A && awaited != Awaited::SoftLineEnd && !escaped) {
            applyRule(0x0D);
            lineEndOpen = false;
        }
        applyRule(b);
    }

    void shiftHistory(unsigned char b)
    {
        twoBefore = oneBefore;
        oneBefore = previous;
        previous = b;
    }

    // ESC, character, FS stands at the reading position (right after the ESC).
    // A 0x1D there opens a command and is no character.
    bool escapeSequenceFollows() const
    {
        return pos + 1 < in.size() && static_cast<unsigned char>(in[pos]) != kCommand
               && static_cast<unsigned char>(in[pos + 1]) == kFs;
    }

    void applyRule(unsigned char b)
    {
        const bool hyphenBefore = hyphenCounted;
        hyphenCounted = false;
        const bool cutBefore = std::exchange(cutMarked, false);
        const Awaited waited = std::exchange(awaited, Awaited::Nothing);
        if ((waited == Awaited::Fs && b == kFs) || (waited == Awaited::SoftLineEnd && (b == 0x0A || b == 0x0D))) {
            // dropped; the LF of a soft return's CR LF goes too
            softReturnCr = waited == Awaited::SoftLineEnd && b == 0x0D;
        } else if (escaped) {
            // ESC, character, FS: the character as it stands, the FS dropped.
            escaped = false;
            const unsigned char c = b == 0x15 ? 0xF5 : b;
            if (c == 0x0A)
                noteTextLf();
            put(c);
            // An escaped LF ends no line: it is text, and soft spaces after
            // it stay between it and the next word.
            lineText = lineText || c != ' ';
            awaited = Awaited::Fs;
        } else if ((b & 0x7F) == kEsc && escapeSequenceFollows()) {
            escaped = true;
        } else if (b == kSoftReturn) {
            // A formatted line that ends in the in-text hyphen (also an
            // escaped one) goes on without a blank, as one that ends in a
            // soft hyphen does.
            const bool hyphenEnds =
                opt.unwrapped && !out().empty() && static_cast<unsigned char>(out().back()) == kInTextHyphen;
            if (previous != ' ' && previous != kSoftHyphen && !hyphenEnds)
                put(' ');
            if (opt.unwrapped) {
                put(0x0D);
                lineEndOpen = true;
                softLineEnd = true;
                lineText = false;
            } else {
                awaited = Awaited::SoftLineEnd;
                cutCarriesSoftSpaces = cutBefore && (firstLine || lineText || cutCarriesSoftSpaces);
                firstLine = false;
                // Across a cut the line goes on: a soft space after a blank
                // pads it as it would have without the cut.
                lineText = cutBefore && lineText;
            }
        } else if (b == kSoftHyphen) {
            if (previous == kSoftHyphen && hyphenBefore) {
                // Two in a row are no hyphen: the writer marks a cut inside
                // a run without blanks so, and the soft return after them
                // joins with nothing between.
                --result.hyphens;
                if (opt.unwrapped)
                    takeBack(1);
                cutMarked = true;
            } else {
                ++result.hyphens;
                if (opt.unwrapped)
                    putText(kInTextHyphen);
                hyphenCounted = true;
            }
        } else if (b == kSoftSpace) {
            // Justification pads after the blanks between words; soft spaces
            // right after text (a hanging indent: "1." and the indent) stay.
            // A formatted document keeps its lines as they stand, the padding
            // of justified ones too. A tab command's soft spaces after a
            // blank go too: in a file without commands they would be padding
            // (the next save's reading would drop them).
            // What stands before it in the text decides, not the bytes of the
            // file: a soft hyphen or an escape's FS between changes nothing.
            const bool padding = lineText && !opt.unwrapped && !out().empty() && out().back() == ' ';
            // Soft spaces that start a line joined by a soft return indent it
            // for WordStar alone; after text they separate what stands around
            // them (a tab, a hanging indent cut by the writer) and stay, or
            // the words on both sides would run together.
            const bool keep = !padding && (firstLine || lineText || cutCarriesSoftSpaces)
                              && (opt.mixedSnowChars || !version57 || depth > 0);
            if (keep && opt.softChar != 0)
                putSoft();
        } else if (b == 0x14 && (previous == '2' || previous == '3') && oneBefore == 0x14) {
            takeBack(2);
            putText(previous == '2' ? 0xFD : 0xFC);
        } else if (firstLine && twoBefore == 0x0A && oneBefore == '.' && (previous == 'I' || previous == 'i')
                   && b >= '1' && b <= '6') {
            // Only at the start of a line: text after a joining soft return
            // goes on with its paragraph, also where the writer cut it
            // before a '.'.
            takeBack(1);
            putText(b);
        } else if (b == 0x00) {
            putText(0x10);
        } else if (b == 0x1A) {
            // end-of-file filler
        } else if ((b & 0x7F) == kCommand) {
            // 0x1D with the top bit: no character a file can hold again (the
            // byte opens a command, also after an ESC)
        } else if (b == 0x0D) {
            if (dotLine && opt.softChar != 0) {
                const size_t n = trailingBlanks();
                for (size_t i = out().size() - n; i < out().size(); ++i)
                    out()[i] = char(opt.softChar);
            }
            firstLine = true;
            lineText = false;
            cutCarriesSoftSpaces = false;
            dotLine = false;
            if (opt.unwrapped)
                takeBack(trailingBlanks());
            put(0x0D);
            lineEndOpen = true;
        } else {
            if (b == '.' && previous == 0x0A && firstLine)
                dotLine = true;
            if (b == 0x8A)
                noteTextLf();
            putText(b & 0x7F);
            // An LF with the top bit set ends no line either (see escaped).
            lineText = lineText || b == 0x8A;
        }
        shiftHistory(b);
    }

    void giveUp() { ++result.problems; }

    // Entered after the opening 0x1D: length (2 bytes, little-endian), type,
    // data, closing 0x1D. Positions count every byte after the opening 0x1D,
    // those of nested commands included.
    void embeddedCommand()
    {
        if (depth >= kWsMaxCommandDepth) {
            giveUp();
            return;
        }
        ++depth;
        counters[size_t(depth)] = 0;
        const bool suppressed = leading;
        int32_t length = 5;
        unsigned char lengthLow = 0, lengthHigh = 0;
        unsigned char type = 0, fill = 0, level = 0;
        bool textCommand = false;
        size_t textStart = 0;      // output right after the '['
        bool closingMarked = false; // the closing CR LF and length copy have begun
        size_t closingMark = 0;
        int64_t hyphensAtClosing = 0;
        bool ended = false;

        while (pos < in.size()) {
            const unsigned char b = next();
            for (int k = 1; k <= depth; ++k)
                ++counters[size_t(k)];
            const int32_t p = counters[size_t(depth)];
            if (p > kWsCommandLimit) {
                // Given up: this byte and the rest are text again.
                --pos;
                for (int k = 1; k <= depth; ++k)
                    --counters[size_t(k)];
                giveUp();
                --depth;
                return;
            }
            if (p == 1) {
                lengthLow = b;
                continue;
            }
            if (p == 2) {
                lengthHigh = b;
                length = lengthHigh * 256 + lengthLow;
                continue;
            }
            if (b == kCommand && p >= length + 2) {
                ended = true;
                break;
            }
            if (suppressed)
                continue;
            if (p == 3) {
                type = b;
                if (type == 3 || type == 4 || type == 5) {
                    textCommand = true;
                    putText('[');
                    textStart = out().size();
                } else if (type == 21) {
                    putText(0x01);
                }
                continue;
            }
            if (type == 9) {
                if (p == 8)
                    fill = b;
                else if (p == 9)
                    tabCommand(fill, b);
                continue;
            }
            if (type == 13) {
                if (p == 6)
                    level = b;
                continue;
            }
            if (!textCommand || p < 9)
                continue;
            if (p == 9)
                leading = true;
            if (b != ' ' && b != kCommand)
                leading = false;
            if (leading && b == ' ')
                continue;
            // The closing copy of a length byte that happens to be 0x1D is no command.
            if (b == kCommand && ((p == length && lengthLow == kCommand) || (p == length + 1 && lengthHigh == kCommand)))
                continue;
            if (!closingMarked && p >= length - 2) {
                // The text's closing CR LF and the copy of the length follow;
                // what they produce is cut off when the command ends.
                closingMarked = true;
                closingMark = out().size();
                hyphensAtClosing = result.hyphens;
            }
            topLevel(b);
        }

        if (ended) {
            if (textCommand) {
                if (closingMarked) {
                    if (out().size() > closingMark) {
                        out().resize(closingMark);
                        keepTextCrLfWithin();
                    }
                    // Escapes, soft returns, line ends and hyphens in the
                    // length bytes must not reach beyond the command.
                    awaited = Awaited::Nothing;
                    escaped = false;
                    softReturnCr = false;
                    lineEndOpen = false;
                    softLineEnd = false;
                    result.hyphens = hyphensAtClosing;
                    hyphenCounted = false;
                    cutMarked = false;
                }
                // Rules that take bytes back (a pair of soft hyphens, a
                // superscript) may have reached past the '[': the note is
                // then empty, and its '[' comes back (growing the text to
                // where the note began would fill it with NUL bytes).
                if (out().size() < textStart)
                    put('[');
                putText(']');
            } else if (type == 13 && !suppressed) {
                put('.');
                // A level past the digits gives the byte '0' + level, but
                // not the byte that opens a command: no file holds that as a
                // character, so a save would lose it and the next reading
                // differ.
                if (const auto digit = static_cast<unsigned char>('0' + level); (digit & 0x7F) != kCommand)
                    put(digit);
                put(0x0D);
                put(0x0A);
                lineText = false;
                cutCarriesSoftSpaces = false;
                skipBlank = true;
            }
        }
        --depth;
    }

    void tabCommand(unsigned char fill, unsigned char width)
    {
        if (width == 0xFF) {
            put(' ');
            return;
        }
        const int count = width == 0 ? 1 : width;
        if (opt.distinguishTabs && (fill == ' ' || fill == '#')) {
            out().append(size_t(count), ' ');
            return;
        }
        for (int i = 0; i < count; ++i)
            characterRule(kSoftSpace);
    }
};

} // namespace

WsReadResult ReadWordStar(std::string_view file, const WsReadOptions &options)
{
    return WsReader(file, options).run();
}

std::bitset<256> WsTextBytes(std::string_view file)
{
    std::bitset<256> bytes;
    for (int b = 0; b < 0x80; ++b)
        bytes.set(size_t(b));
    for (const int b : {int(kInTextHyphen), 0xF5, 0xFC, 0xFD})
        bytes.set(size_t(b));
    const char *const begin = file.data();
    const char *const end = begin + file.size();
    auto each = [&](unsigned char sought, auto &&take) {
        for (const char *p = begin; p < end;) {
            p = static_cast<const char *>(std::memchr(p, sought, size_t(end - p)));
            if (!p)
                break;
            take(size_t(p - begin));
            ++p;
        }
    };
    // ESC, character, FS: the character as it stands.
    auto escaped = [&](size_t at) {
        if (at + 1 < file.size())
            bytes.set(static_cast<unsigned char>(file[at + 1]));
    };
    each(kEsc, escaped);
    each(kEsc | 0x80, escaped);
    // A heading command writes '0' + its level.
    each(kCommand, [&](size_t at) {
        if (at + 6 < file.size() && file[at + 3] == 13)
            bytes.set(static_cast<unsigned char>('0' + static_cast<unsigned char>(file[at + 6])));
    });
    return bytes;
}
