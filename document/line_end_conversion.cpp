// CR-only, LF-only and Word text into the editor's CR LF lines.
#include "document/line_end_conversion.h"

#include <vector>

namespace {

constexpr unsigned char kCR = 13;
constexpr unsigned char kLF = 10;
constexpr unsigned char kVT = 11;
constexpr unsigned char kWordCellMark = 7;
constexpr unsigned char kWordPageBreak = 12;
constexpr unsigned char kWordColumnBreak = 14;
constexpr unsigned char kFieldBegin = 19;
constexpr unsigned char kFieldSeparator = 20;
constexpr unsigned char kFieldEnd = 21;
constexpr unsigned char kNonBreakingHyphen = 30;
constexpr unsigned char kNonBreakingSpace = 160;

bool passesWordFilter(unsigned char c)
{
    return c == 9 || c == kVT || c == kCR || c == kWordColumnBreak || c == kFieldBegin || c == kFieldEnd
           || c == kNonBreakingHyphen || c >= 32;
}

} // namespace

std::string ConvertLineEnds(unsigned char LineEndChar, std::string_view Source, bool WordFilter, bool VTBreaks)
{
    std::size_t kept = 0;
    return ConvertLineEnds(LineEndChar, Source, WordFilter, VTBreaks, {}, kept);
}

std::string ConvertLineEnds(unsigned char LineEndChar, std::string_view Source, bool WordFilter, bool VTBreaks,
                            std::span<const std::size_t> Marked, std::size_t &MarkedKept)
{
    MarkedKept = 0;
    size_t nextMark = 0;
    std::string out;
    out.reserve(Source.size() + Source.size() / 16 + 1);
    // The open fields, innermost last: true while in its code, false once
    // its result has begun. A byte shows when no open field is in its code
    // (a field inside a code is part of that code, its result too).
    std::vector<bool> fields;
    size_t fieldsInCode = 0;
    for (size_t i = 0; i < Source.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(Source[i]);
        const bool marked = nextMark < Marked.size() && Marked[nextMark] == i;
        if (marked)
            ++nextMark;
        if (WordFilter) {
            if (fieldsInCode > 0 && (c == kCR || c == kWordCellMark || c == kWordPageBreak)) {
                // The outermost field in its code, and every field inside
                // that code, end here.
                size_t outermost = 0;
                while (!fields[outermost])
                    ++outermost;
                fields.resize(outermost);
                fieldsInCode = 0;
            }
            if (c == kFieldBegin) {
                fields.push_back(true);
                ++fieldsInCode;
                continue;
            }
            if (c == kFieldSeparator) {
                if (!fields.empty() && fields.back()) {
                    fields.back() = false;
                    --fieldsInCode;
                }
                continue;
            }
            if (c == kFieldEnd) {
                if (!fields.empty()) {
                    if (fields.back())
                        --fieldsInCode;
                    fields.pop_back();
                }
                continue;
            }
            if (fieldsInCode > 0)
                continue;
            // A section break ends its paragraph too.
            if (c == kVT || c == kWordPageBreak || c == kWordColumnBreak)
                c = kCR;
            else if (c == kWordCellMark)
                c = 9; // where the row ends is not known here
        }
        if (c == LineEndChar || (VTBreaks && c == kVT)) {
            out += '\r';
            out += '\n';
            continue;
        }
        if (WordFilter) {
            if (!passesWordFilter(c))
                continue;
            if (c == kNonBreakingHyphen)
                c = '-';
            else if (c == kNonBreakingSpace)
                c = ' ';
        } else if (!(c == 9 || c > 31 || (c == 0 && i + 1 == Source.size()))) {
            continue;
        }
        if (marked)
            ++MarkedKept;
        out += static_cast<char>(c);
    }
    return out;
}

bool ConvertPastedLineEnds(std::string &Buffer)
{
    for (size_t i = 0; i < Buffer.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(Buffer[i]);
        if (c == kCR) {
            if (i + 1 < Buffer.size() && static_cast<unsigned char>(Buffer[i + 1]) == kLF)
                return false;
            Buffer = ConvertLineEnds(kCR, Buffer, false, false);
            return true;
        }
        if (c == kLF) {
            Buffer = ConvertLineEnds(kLF, Buffer, false, false);
            return true;
        }
    }
    return false;
}
