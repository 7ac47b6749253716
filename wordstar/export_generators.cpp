#include "wordstar/export_generators.h"

#include "document/rtf_generator.h"
#include "editor/safe_file_writer.h"
#include "frame/codepages.h"

#include <array>
#include <cctype>
#include <functional>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

// Chapter numbers of the heading dot lines ".1" to ".6".
class HeadingCounters {
public:
    // Counts a heading of Level (1..6) and gives its number, "2.1. ".
    std::string Next(int Level) {
        ++counters[Level - 1];
        for (int l = Level; l < 6; ++l)
            counters[l] = 0;
        std::string number;
        for (int l = 0; l < Level; ++l)
            number += std::to_string(counters[l]) + ".";
        return number + " ";
    }

private:
    std::array<long long, 6> counters{};
};

int HeadingLevel(std::string_view Text, size_t Dot) {
    if (Dot + 1 < Text.size() && Text[Dot + 1] >= '1' && Text[Dot + 1] <= '6')
        return Text[Dot + 1] - '0';
    return 0;
}

// Index just past the LF ending the line that contains Pos (or the end).
size_t PastLineEnd(std::string_view Text, size_t Pos) {
    size_t lf = Text.find(LF, Pos);
    return lf == std::string_view::npos ? Text.size() : lf + 1;
}

unsigned char ConvertByte(unsigned char C, bool FromAnsi, bool ToAnsi) {
    if (FromAnsi == ToAnsi)
        return C;
    return ToAnsi ? DosToAnsiTable[C] : AnsiToDosTable[C];
}

} // namespace

TxtExportResult TxtExportBytes(std::string_view Text, const ExportSource &Source, const TxtExportOptions &Options) {
    TxtExportResult result;
    std::string &out = result.bytes;
    out.reserve(Text.size() + 16);
    size_t i = 0;
    if (Options.ExportOwnTxt) {
        out += Options.ExportAnsi ? ".WIN\r\n" : ".IBM\r\n";
        // The document's own marker line would say the same twice (or, after
        // a conversion, the wrong thing).
        if (Source.markerLine)
            i = PastLineEnd(Text, 0);
    }
    HeadingCounters headings;
    char previous = LF;
    bool softTabWritten = false;
    while (i < Text.size()) {
        const char c = Text[i];
        if (c == '.' && previous == LF) {
            const bool comment = i + 1 < Text.size() && Text[i + 1] == '.';
            if (comment ? !Options.ExportComments : !Options.ExportDotCommands) {
                if (!comment) {
                    if (int level = HeadingLevel(Text, i))
                        out += headings.Next(level);
                }
                i = PastLineEnd(Text, i);
                previous = LF;
                softTabWritten = false;
                continue;
            }
        }
        previous = c;
        ++i;
        const auto u = static_cast<unsigned char>(c);
        if (u == Source.softChar) {
            if (softTabWritten)
                continue;
            if (Options.SnowToSpace) {
                out += ' ';
                continue;
            }
            if (Options.SnowToTilde) {
                out += '~';
                continue;
            }
            if (Options.SnowToTab) {
                out += '\t';
                softTabWritten = true;
                continue;
            }
        }
        softTabWritten = false;
        // A TAB is text, not a print control: dropping it would lose text.
        if (u > 31 || c == CR || c == LF || c == '\t') {
            if (c == '~' || c == '^')
                result.warning = true;
            const unsigned char written = u == Source.softChar && Source.softWrittenAs ? Source.softWrittenAs : u;
            out += static_cast<char>(ConvertByte(written, Source.ansi, Options.ExportAnsi));
        } else if (u >= 1 && u <= 25 && Options.ExportOwnTxt) {
            out += '^';
            out += u == 0x10 ? 'Z' : static_cast<char>(u + 64);
        }
    }
    return result;
}

std::string HtmlEntity(unsigned char C, bool Ansi) {
    struct Entry {
        unsigned char c;
        const char *text;
    };
    static constexpr Entry ansiEntries[] = {
        {0x26, "&amp;"},    {0x3C, "&lt;"},     {0x3E, "&gt;"},     {0xA1, "&iexcl;"},  {0xA3, "&pound;"},
        {0xA9, "&copy;"},   {0xAE, "&reg;"},    {0xB0, "&deg;"},    {0xB1, "&plusmn;"}, {0xB2, "&sup2;"},
        {0xB3, "&sup3;"},   {0xB5, "&micro;"},  {0xB7, "&middot;"}, {0xB9, "&sup1;"},   {0xBC, "&frac14;"},
        {0xBD, "&frac12;"}, {0xBE, "&frac34;"}, {0xBF, "&iquest;"}, {0xC1, "&Aacute;"}, {0xC4, "&Auml;"},
        {0xC5, "&Aring;"},  {0xC6, "&AElig;"},  {0xC7, "&Ccedil;"}, {0xC9, "&Eacute;"}, {0xD1, "&Ntilde;"},
        {0xD5, "&Otilde;"}, {0xD6, "&Ouml;"},   {0xD8, "&Oslash;"}, {0xDA, "&Uacute;"}, {0xDB, "&Ucirc;"},
        {0xDC, "&Uuml;"},   {0xDF, "&szlig;"},  {0xE0, "&agrave;"}, {0xE1, "&aacute;"}, {0xE2, "&acirc;"},
        {0xE4, "&auml;"},   {0xE5, "&aring;"},  {0xE6, "&aelig;"},  {0xE7, "&ccedil;"}, {0xE8, "&egrave;"},
        {0xE9, "&eacute;"}, {0xEA, "&ecirc;"},  {0xEB, "&euml;"},   {0xEC, "&igrave;"}, {0xED, "&iacute;"},
        {0xEE, "&icirc;"},  {0xEF, "&iuml;"},   {0xF1, "&ntilde;"}, {0xF2, "&ograve;"}, {0xF3, "&oacute;"},
        {0xF4, "&ocirc;"},  {0xF5, "&otilde;"}, {0xF6, "&ouml;"},   {0xF8, "&oslash;"}, {0xF9, "&ugrave;"},
        {0xFA, "&uacute;"}, {0xFB, "&ucirc;"},  {0xFC, "&uuml;"},   {0xFF, "&yuml;"},
    };
    static constexpr Entry dosEntries[] = {
        {0x15, "&#167;"},   {0x26, "&amp;"},    {0x3C, "&lt;"},     {0x3E, "&gt;"},     {0x80, "&Ccedil;"},
        {0x81, "&uuml;"},   {0x82, "&eacute;"}, {0x83, "&acirc;"},  {0x84, "&auml;"},   {0x85, "&agrave;"},
        {0x86, "&aring;"},  {0x87, "&ccedil;"}, {0x88, "&ecirc;"},  {0x89, "&euml;"},   {0x8A, "&egrave;"},
        {0x8B, "&iuml;"},   {0x8C, "&icirc;"},  {0x8D, "&igrave;"}, {0x8E, "&Auml;"},   {0x8F, "&Aring;"},
        {0x90, "&Eacute;"}, {0x91, "&aelig;"},  {0x92, "&AElig;"},  {0x93, "&ocirc;"},  {0x94, "&ouml;"},
        {0x95, "&ograve;"}, {0x96, "&ucirc;"},  {0x97, "&ugrave;"}, {0x98, "&yuml;"},   {0x99, "&Ouml;"},
        {0x9A, "&Uuml;"},   {0x9B, "&oslash;"}, {0x9C, "&pound;"},  {0x9D, "&Oslash;"}, {0xA0, "&aacute;"},
        {0xA1, "&iacute;"}, {0xA2, "&oacute;"}, {0xA3, "&uacute;"}, {0xA4, "&ntilde;"}, {0xA5, "&Ntilde;"},
        {0xA8, "&iquest;"}, {0xA9, "&reg;"},    {0xAB, "&frac12;"}, {0xAC, "&frac14;"}, {0xAD, "&iexcl;"},
        {0xB5, "&Aacute;"}, {0xB8, "&copy;"},   {0xE1, "&szlig;"},  {0xE4, "&otilde;"}, {0xE5, "&Otilde;"},
        {0xE6, "&micro;"},  {0xE9, "&Uacute;"}, {0xEA, "&Ucirc;"},  {0xF1, "&plusmn;"}, {0xF5, "&#167;"},
        {0xF8, "&deg;"},    {0xFA, "&middot;"}, {0xFB, "&sup1;"},   {0xFC, "&sup3;"},   {0xFD, "&sup2;"},
        {0xB3, "|"},        {0xBA, "|"},        {0xC4, "-"},        {0xCD, "-"},        {0xB4, "+"},
        {0xB9, "+"},        {0xBC, "+"},        {0xBF, "+"},        {0xC0, "+"},        {0xC1, "+"},
        {0xC2, "+"},        {0xC3, "+"},        {0xC5, "+"},        {0xC8, "+"},        {0xC9, "+"},
        {0xCA, "+"},        {0xCB, "+"},        {0xCC, "+"},        {0xCE, "+"},        {0xD9, "+"},
        {0xDA, "+"},
    };
    if (Ansi) {
        for (const Entry &e : ansiEntries)
            if (e.c == C)
                return e.text;
    } else {
        for (const Entry &e : dosEntries)
            if (e.c == C)
                return e.text;
    }
    return {};
}

namespace {

// The character attributes of the HTML export, switched by print controls.
struct HtmlAttributes {
    bool U = false, I = false, B = false;

    static void Switch(std::string &Out, bool &On, const char *Tag) {
        On = !On;
        Out += On ? "<" : "</";
        Out += Tag;
        Out += '>';
    }
    // The print control letter S, Y or B; false for any other.
    bool SwitchByLetter(std::string &Out, char Letter) {
        switch (Letter) {
        case 'S': Switch(Out, U, "U"); return true;
        case 'Y': Switch(Out, I, "I"); return true;
        case 'B': Switch(Out, B, "B"); return true;
        default: return false;
        }
    }
    void CloseAll(std::string &Out) {
        if (B)
            Switch(Out, B, "B");
        if (U)
            Switch(Out, U, "U");
        if (I)
            Switch(Out, I, "I");
    }
};

} // namespace

namespace {

// What a byte of the given code page becomes in the HTML file, when it is
// neither the soft-space character nor a line end: its entity, its number or
// itself. Made once, since a large file asks for it at every byte.
class HtmlByteForms {
public:
    explicit HtmlByteForms(bool Ansi) {
        for (int b = 0; b < 256; ++b) {
            const auto u = static_cast<unsigned char>(b);
            std::string form = HtmlEntity(u, Ansi);
            if (!form.empty()) {
                // a named entity (or the plain stand-in of a box character)
            } else if (u >= 0x80) {
                // Named or not, every character arrives whatever the reader's
                // character set: the file stays plain ASCII.
                const char16_t unicode = Ansi ? cp1252ToUnicode(u) : cp850ToUnicode(u);
                form = "&#" + std::to_string(static_cast<unsigned>(unicode)) + ";";
            } else if ((u < 0x20 && u != '\t' && u != LF) || u == 0x7F) {
                // A NUL or other control byte never goes out raw: readers stop or
                // stumble at it, and a reference keeps it whole.
                form = "&#" + std::to_string(static_cast<unsigned>(u)) + ";";
            } else {
                form = std::string(1, static_cast<char>(u));
            }
            itself[size_t(b)] = form == std::string(1, static_cast<char>(u)) && u != '.' && u != '^' && u != CR && u != LF;
            forms[size_t(b)] = std::move(form);
        }
    }
    const std::string &operator[](unsigned char C) const { return forms[C]; }
    // The byte is written as it stands and means nothing to the lines around
    // it (no dot, no print-control mark, no line end).
    bool Itself(unsigned char C) const { return itself[C]; }

private:
    std::array<std::string, 256> forms;
    std::array<bool, 256> itself{};
};

const HtmlByteForms &HtmlFormsOf(bool Ansi) {
    static const HtmlByteForms ansi(true), dos(false);
    return Ansi ? ansi : dos;
}

} // namespace

namespace {

// The HTML of Text into Out. With Write set, Out goes to it in pieces of a
// few MB instead of growing to the whole file; false when a write failed.
bool HtmlExport(std::string_view Text, const ExportSource &Source, std::string &out,
                const std::function<bool(std::string_view)> *Write) {
    constexpr size_t piece = size_t(4) << 20;
    const HtmlByteForms &forms = HtmlFormsOf(Source.ansi);
    out = "<HTML>\r\n";
    out.reserve(Write ? piece + 64 : Text.size() * 2 + 32);
    HeadingCounters headings;
    HtmlAttributes attributes;
    bool rawLine = false, dotLine = false, skipNext = false;
    int openHeading = 0;
    char previous = LF;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Write && out.size() >= piece) {
            if (!(*Write)(out))
                return false;
            out.clear();
        }
        if (!skipNext && !dotLine) {
            // A run of bytes that go out as they stand goes at once.
            size_t end = i;
            while (end < Text.size() && forms.Itself(static_cast<unsigned char>(Text[end]))
                   && static_cast<unsigned char>(Text[end]) != Source.softChar)
                ++end;
            if (end > i) {
                out.append(Text.substr(i, end - i));
                previous = Text[end - 1];
                i = end - 1;
                continue;
            }
        }
        const char c = Text[i];
        const char p = previous;
        previous = c;
        if (skipNext) {
            skipNext = false;
            continue;
        }
        if (c == '.' && p == LF) {
            if (i + 2 < Text.size() && Text[i + 1] == '.' && Text[i + 2] == '<') {
                rawLine = true;
                skipNext = true;
                continue;
            }
            dotLine = true;
            if (int level = HeadingLevel(Text, i)) {
                out += "<h" + std::to_string(level) + ">";
                openHeading = level;
                out += headings.Next(level);
            }
        }
        if (dotLine) {
            if (c == LF)
                dotLine = false;
            continue;
        }
        const auto u = static_cast<unsigned char>(c);
        if (Source.markerLine) {
            if (c == '^') {
                // The letter after it is a print control, never text.
                if (i + 1 < Text.size() && std::isalpha(static_cast<unsigned char>(Text[i + 1]))) {
                    attributes.SwitchByLetter(out, static_cast<char>(std::toupper(static_cast<unsigned char>(Text[i + 1]))));
                    skipNext = true;
                }
                continue;
            }
        } else if (u == 19 || u == 25 || u == 2) {
            attributes.SwitchByLetter(out, static_cast<char>(u + 64));
            continue;
        }
        if (u == Source.softChar) {
            out += ' ';
        } else if (rawLine && (c == '<' || c == '>')) {
            out += c;
        } else if (c == CR) {
            if (openHeading) {
                out += "</h" + std::to_string(openHeading) + ">";
                openHeading = 0;
            }
            attributes.CloseAll(out);
            if (!rawLine)
                out += "<br>\r";
            rawLine = false;
        } else {
            out += forms[u];
        }
    }
    if (openHeading)
        out += "</h" + std::to_string(openHeading) + ">";
    attributes.CloseAll(out);
    out += "</HTML>\r\n";
    return !Write || (*Write)(out);
}

} // namespace

std::string HtmlExportBytes(std::string_view Text, const ExportSource &Source) {
    std::string out;
    HtmlExport(Text, Source, out, nullptr);
    return out;
}

bool WriteHtmlExport(const std::string &Name, std::string_view Text, const ExportSource &Source) {
    auto produce = [&](const std::function<bool(std::string_view)> &write) {
        std::string out;
        return HtmlExport(Text, Source, out, &write);
    };
    return writeFileSafely(Name, produce).ok;
}

std::string RtfExportBytes(std::string_view Text, const ExportSource &Source) {
    RtfOptions options;
    options.ansi = Source.ansi;
    options.softChar = Source.softChar;
    options.markerMode = Source.markerLine;
    return BlockToRtf(Text, options);
}

namespace {

// The plain text of the batch, in place, still in the document's code page:
// each output takes the characters from there in one step.
void PlainBatchText(std::string &Text, const ExportSource &Source)
{
    PlainTextOptions options;
    options.ansi = Source.ansi;
    options.softChar = Source.softChar;
    options.unwrapped = Source.unwrapped;
    options.keepNul = true;
    options.ownCodePage = true;
    BlockToPlainTextInPlace(Text, options);
}

// Plain text into the code page of a /OEMTEXT or /ANSITEXT output, character
// for character; what did not arrive as itself.
CodePageLoss IntoOutputCodePage(std::string &Text, const ExportSource &Source, BatchTextKind Kind)
{
    if (Kind == BatchTextKind::Utf8 || (Kind == BatchTextKind::Oem) == !Source.ansi)
        return {};
    return ToOtherCodePage(Text, !Source.ansi);
}

void Utf8Form(char *&Out, const std::array<tUtf8Form, 256> &Forms, unsigned char C)
{
    const tUtf8Form &form = Forms[C];
    for (int k = 0; k < form.length; ++k)
        *Out++ = char(form.bytes[k]); // (1252's undefined bytes: nothing)
}

} // namespace

std::string BatchTextBytes(std::string_view Text, const ExportSource &Source, BatchTextKind Kind,
                           CodePageLoss *Loss) {
    std::string text(Text);
    PlainBatchText(text, Source);
    const CodePageLoss loss = IntoOutputCodePage(text, Source, Kind);
    if (Loss)
        *Loss = loss;
    return Kind == BatchTextKind::Utf8 ? CodePageToUtf8(text, !Source.ansi) : text;
}

bool WriteBatchText(const std::string &Name, std::string &Text, const ExportSource &Source, BatchTextKind Kind,
                    CodePageLoss *Loss)
{
    PlainBatchText(Text, Source);
    const CodePageLoss loss = IntoOutputCodePage(Text, Source, Kind);
    if (Loss)
        *Loss = loss;
    if (Kind != BatchTextKind::Utf8)
        return WriteWholeFile(Name, Text);
    const std::array<tUtf8Form, 256> &forms = Source.ansi ? Cp1252Utf8Table : Cp850Utf8Table;
    // UTF-8 in pieces, so that a whole file never needs a second buffer.
    auto produce = [&Text, &forms](const std::function<bool(std::string_view)> &write) {
        constexpr size_t piece = 1 << 20;
        std::string out(piece * 3, '\0');
        for (size_t at = 0; at < Text.size(); at += piece) {
            char *o = out.data();
            const size_t end = std::min(Text.size(), at + piece);
            for (size_t i = at; i < end; ++i) {
#ifdef __SSE2__
                // ASCII is its own UTF-8: sixteen bytes a step.
                while (i + 16 <= end) {
                    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Text.data() + i));
                    if (_mm_movemask_epi8(x) != 0)
                        break;
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(o), x);
                    o += 16;
                    i += 16;
                }
                if (i >= end)
                    break;
#endif
                const auto c = static_cast<unsigned char>(Text[i]);
                if (c < 0x80)
                    *o++ = char(c);
                else
                    Utf8Form(o, forms, c);
            }
            if (!write(std::string_view(out.data(), size_t(o - out.data()))))
                return false;
        }
        return true;
    };
    return writeFileSafely(Name, produce).ok;
}

std::string Cp1252ToUtf8(std::string_view Text)
{
    std::string out(Text.size() * 3, '\0');
    char *o = out.data();
    for (const char c : Text)
        Utf8Form(o, Cp1252Utf8Table, static_cast<unsigned char>(c));
    out.resize(size_t(o - out.data()));
    return out;
}

bool WriteWholeFile(const std::string &Name, std::string_view Bytes) {
    return writeFileSafely(Name, Bytes).ok;
}
