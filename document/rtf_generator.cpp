// RTF and plain text from a text buffer. The RTF has no line breaks of its
// own: each paragraph's indents and tab stops come from the runs of soft-space
// characters at the start of its line.
#include "document/rtf_generator.h"

#include "frame/ascii_case.h"
#include "frame/codepages.h"

#include <array>
#include <charconv>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <vector>

namespace {

constexpr int kDefaultUnit = 120;
constexpr size_t kParagraphScan = 250;
constexpr size_t kMaxColumns = 200;

class RtfWriter {
public:
    RtfWriter(std::string_view text, const RtfOptions &options)
        : in(text), opt(options)
    {
    }

    std::string run()
    {
        out.reserve(in.size() + in.size() / 4 + 64);
        out += "{\\rtf1\\ansi\\pard\\plain ";
        paragraphSettings(0);
        unsigned char previous = 0;
        int32_t column = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            const unsigned char b = byteAt(i);
            if (i > 0)
                previous = byteAt(i - 1);
            ++column;
            if (b == 0x0A) {
                paragraphSettings(i + 1);
                column = 0;
            } else if (dotLine && b == 0x0D) {
                const int newUnit = RtfUnitFromDotLine(collected);
                if (newUnit >= 0)
                    unit = newUnit;
                dotLine = false;
            } else if (b == 0x0D) {
                // \pard resets the paragraph only: an attribute still on
                // would run into the next paragraph, and readers drop the
                // paragraph end of an open superscript with its text.
                closeAttributes();
                out += "\\par\\pard ";
                textWritten = false;
            } else if (dotLine) {
                if (collected.size() < 255)
                    collected += char(b);
            } else if (b == opt.softChar) {
                // indentation: written before the next text byte
            } else if (b == '.' && column == 1) {
                dotLine = true;
                collected.assign(1, '.');
            } else {
                textByte(i, b, previous, column);
            }
        }
        out += '}';
        return std::move(out);
    }

private:
    std::string_view in;
    RtfOptions opt;
    std::string out;
    int unit = kDefaultUnit;
    bool subscript = false, superscript = false, bold = false, underline = false, italic = false;
    bool textWritten = false;
    bool dotLine = false;
    std::string collected;

    unsigned char byteAt(size_t i) const { return i < in.size() ? static_cast<unsigned char>(in[i]) : 0; }

    void number(int64_t value) { out += std::to_string(value); }

    void paragraphSettings(size_t start)
    {
        std::vector<int64_t> columns;
        bool previousSoft = false;
        // The closing NUL (position in.size()) is scanned too.
        for (size_t k = 1; k <= kParagraphScan && start + k - 1 <= in.size(); ++k) {
            const unsigned char b = byteAt(start + k - 1);
            const bool soft = b == opt.softChar && start + k - 1 < in.size();
            if (!soft && previousSoft && columns.size() < kMaxColumns)
                columns.push_back(int64_t(k));
            previousSoft = soft;
            if (b == 0x0D)
                break;
        }
        if (columns.empty())
            return;
        const int64_t first = columns.front(), last = columns.back();
        out += "\\li";
        number(last * unit);
        out += " \\fi-";
        number(columns.size() == 1 ? first * unit : (last - first) * unit);
        out += ' ';
        for (size_t j = 1; j < columns.size(); ++j) {
            out += "\\tx";
            number(columns[j] * unit);
            out += ' ';
        }
    }

    void closeAttributes()
    {
        if (bold)
            out += "\\b0 ";
        if (underline)
            out += "\\ul0 ";
        if (italic)
            out += "\\i0 ";
        if (superscript || subscript)
            out += "\\nosupersub ";
        subscript = superscript = bold = underline = italic = false;
    }

    void attribute(bool &flag, const char *on, const char *off)
    {
        flag = !flag;
        out += flag ? on : off;
    }

    // The print control a byte stands for: the control byte itself, or in
    // marker mode the letter after a '^'.
    int printControl(unsigned char b, unsigned char previous) const
    {
        static constexpr struct {
            unsigned char control;
            char letter;
        } controls[] = {{19, 'S'}, {25, 'Y'}, {20, 'T'}, {22, 'V'}, {16, 'Z'}, {11, 'K'}};
        for (int k = 0; k < 6; ++k) {
            if (opt.markerMode ? previous == '^' && b == controls[k].letter : b == controls[k].control)
                return k;
        }
        return -1;
    }

    void textByte(size_t i, unsigned char b, unsigned char previous, int32_t column)
    {
        if (previous == opt.softChar && i > 0) {
            if (!textWritten) {
                const int64_t p = int64_t(column) * unit;
                out += "\\fi-";
                number(p);
                out += "\\li";
                number(p);
                out += "\\tx";
                number(p);
                out += "\\tab ";
            } else {
                out += "\\tab ";
            }
        }
        textWritten = true;
        if (b == 2) {
            attribute(bold, "\\b ", "\\b0 ");
            return;
        }
        switch (printControl(b, previous)) {
        case 0: attribute(underline, "\\ul ", "\\ul0 "); return;
        case 1: attribute(italic, "\\i ", "\\i0 "); return;
        case 2: attribute(superscript, "\\super ", "\\nosupersub "); return;
        case 3: attribute(subscript, "\\sub ", "\\nosupersub "); return;
        case 4: out += "\\qr "; return;
        case 5: out += "\\qc "; return;
        default: break;
        }
        // In marker mode the '^' of a print control is markup, not text.
        if (opt.markerMode && b == '^' && printControl(byteAt(i + 1), '^') >= 0 && i + 1 < in.size())
            return;
        const unsigned char c = opt.ansi ? b : DosToAnsiTable[b];
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c >= 0x80 || c == 0x7F) {
            // Any other control byte (NUL among them) is the document's own
            // byte, kept as the HTML export keeps it; raw, readers would stop
            // or stumble at it.
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\'";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
};

} // namespace

int RtfUnitFromDotLine(std::string_view DotLine)
{
    if (DotLine.size() < 3)
        return -1;
    const char a = UpCaseAscii(DotLine[1]), b = UpCaseAscii(DotLine[2]);
    if (!((a == 'T' && b == 'S') || (a == 'D' && b == 'E')))
        return -1;
    std::string_view value = DotLine.substr(3, 199);
    while (!value.empty() && value.front() == ' ')
        value.remove_prefix(1);
    if (value.empty())
        return -1;
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != value.data() + value.size() || !(number >= 0))
        return -1;
    if (number < 10)
        number *= 10;
    const double twips = std::nearbyint(number * 2); // halves to even
    if (twips > 100000)
        return -1;
    return int(twips);
}

std::string BlockToRtf(std::string_view Text, const RtfOptions &Options)
{
    return RtfWriter(Text, Options).run();
}

std::string BlockToPlainText(std::string_view Text, const PlainTextOptions &Options)
{
    std::string out(Text);
    BlockToPlainTextInPlace(out, Options);
    return out;
}

void BlockToPlainTextInPlace(std::string &Buffer, const PlainTextOptions &Options)
{
    // The result is never longer than the text read so far (a TAB stands for
    // at least one soft-space character), so it is written over the text from
    // the front: byte i is read before anything is written there, and the
    // byte before it is remembered, as it may be written over already.
    const std::string_view Text(Buffer);
    char *o = Buffer.data();
    const unsigned char soft = Options.softChar;
    // Code page 850 text brought into 1252 on the way.
    const bool toAnsi = !Options.ansi && !Options.ownCodePage;
    bool pendingTab = false;
    bool dotLine = false;
    unsigned char before = 0x0A; // a line starts at the beginning
    const size_t n = Text.size() + 1; // the closing NUL is looked at too
    auto at = [&](size_t i) { return i < Text.size() ? static_cast<unsigned char>(Text[i]) : 0; };
    // Bytes that only turn into one byte, whatever comes before or after them,
    // as long as no dot line or soft-space run is open and no line has just
    // begun: nearly all of a large text goes through this table in runs.
    std::array<bool, 256> plain{};
    std::array<char, 256> single{};
    for (int c = 0; c < 256; ++c) {
        const auto u = static_cast<unsigned char>(c);
        plain[size_t(c)] = (u >= 32 || u == 9 || u == 13) && u != soft;
        single[size_t(c)] = (u == 0xC4 || u == 0xCD) && toAnsi ? '-' : char(!toAnsi || u < 32 ? u : DosToAnsiTable[u]);
    }
#ifdef __SSE2__
    // Printable ASCII that stays as it is goes sixteen bytes a step.
    bool asciiSame = soft < 0x20 || soft > 0x7F;
    for (int c = 0x20; c <= 0x7F; ++c)
        asciiSame = asciiSame && single[size_t(c)] == char(c);
    const __m128i belowBlank = _mm_set1_epi8(0x1F);
#endif
    for (size_t i = 0; i < n; ++i) {
        if (!dotLine && !pendingTab && before != 0x0A) {
            const size_t start = i;
            for (;;) {
#ifdef __SSE2__
                while (asciiSame && i + 16 <= Text.size()) {
                    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Text.data() + i));
                    if (_mm_movemask_epi8(_mm_cmpgt_epi8(x, belowBlank)) != 0xFFFF)
                        break;
                    // Written at or before where it was read: all sixteen are read already.
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(o), x);
                    o += 16;
                    i += 16;
                    before = static_cast<unsigned char>(_mm_extract_epi16(x, 7) >> 8);
                }
#endif
                if (i >= Text.size() || !plain[static_cast<unsigned char>(Text[i])])
                    break;
                const auto c = static_cast<unsigned char>(Text[i++]);
                *o++ = single[c];
                before = c;
            }
            if (i > start) {
                --i; // the loop's step takes it past the run
                continue;
            }
        }
        unsigned char b = at(i);
        if (!Options.unwrapped && b == soft && i < Text.size()) {
            // Soft-space characters inside a dot line are no indent of the next line.
            if (!dotLine)
                pendingTab = true;
            before = b;
            continue;
        }
        if (b == '.' && before == 0x0A)
            dotLine = true;
        if (dotLine && i + 3 < n && at(i + 1) == '.' && at(i + 2) == ':') {
            dotLine = false;
            i += 3;
            b = at(i);
        }
        if (!dotLine && pendingTab) {
            *o++ = '\t';
            pendingTab = false;
        }
        if (!dotLine && i < Text.size()) {
            if (b == soft)
                *o++ = ' ';
            else if (b == 9 || b == 10 || b == 13 || (b == 0 && Options.keepNul))
                *o++ = char(b);
            else if (b < 32)
                ; // print controls vanish
            else
                *o++ = single[b];
        }
        if (b == 0x0A)
            dotLine = false;
        before = b;
    }
    Buffer.resize(size_t(o - Buffer.data()));
}
