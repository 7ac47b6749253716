/*
 * Walks the lines of a PageLineSource from the top, both to number paragraphs and to find the
 * nearest valid .RM margin above a line. CountParagraphLine is the single step that
 * ParagraphNumberAtLine repeats for every line above the target. CachedParagraphNumberAtLine
 * reruns that walk only when the line or the revision differs from its last call.
 * FindParagraphLine counts in its own way: by hard line ends outside dot paragraphs, ignoring .EP.
 */
#include "wordstar/paragraph_numbers.h"

#include "frame/ascii_case.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace {

bool IsCommand(std::string_view Text, char A, char B) {
    // At least three characters are needed, so ".EP" matches but ".E" does not; the letters
    // compare without case, so ".ep" matches too.
    return Text.size() > 2 && Text[0] == '.' && UpCaseAscii(Text[1]) == A && UpCaseAscii(Text[2]) == B;
}

bool NumberingSwitchedOn(std::string_view Text) {
    // At most one blank is dropped at each end, so ".EP  ON", with two blanks, leaves " ON" and
    // switches numbering off.
    std::string argument(Text.substr(3));
    if (!argument.empty() && argument.front() == ' ')
        argument.erase(0, 1);
    if (!argument.empty() && argument.back() == ' ')
        argument.pop_back();
    for (char &c : argument)
        c = UpCaseAscii(c);
    // Any other argument, the empty one included, switches numbering off.
    return argument == "ON" || argument == "EIN" || argument == "1";
}

} // namespace

void CountParagraphLine(ParagraphCount &Count, std::string_view Text, bool SoftEnd) {
    // The .EP line itself is never counted, and a soft-ended, empty or dot line never moves the
    // number.
    if (IsCommand(Text, 'E', 'P'))
        Count.Numbering = NumberingSwitchedOn(Text);
    else if (Count.Numbering && !SoftEnd && !Text.empty() && Text[0] != '.')
        ++Count.Number;
}

int32_t ParagraphNumberAtLine(const PageLineSource &Lines, int32_t LineNo) {
    ParagraphCount count;
    for (int32_t line = 1; line < LineNo && line <= Lines.LineCount(); ++line)
        CountParagraphLine(count, Lines.LineText(line), Lines.HasSoftEnd(line));
    return count.Number;
}

int32_t CachedParagraphNumberAtLine(const PageLineSource &Lines, int32_t LineNo, uint64_t Revision,
                                    ParagraphNumberCache &Cache) {
    if (Cache.LineNo != LineNo || Cache.Revision != Revision || Cache.LineNo == 0) {
        Cache.Number = ParagraphNumberAtLine(Lines, LineNo);
        Cache.LineNo = LineNo;
        Cache.Revision = Revision;
    }
    return Cache.Number;
}

int32_t FindParagraphLine(const PageLineSource &Lines, int32_t N) {
    int32_t count = 0;
    int32_t start = 0;
    bool dotParagraph = false;
    bool beginsParagraph = true;
    if (N == 0 && Lines.LineCount() == 0)
        return 1;
    for (int32_t line = 1; line <= Lines.LineCount(); ++line) {
        const std::string_view text = Lines.LineText(line);
        const bool hardEnd = !Lines.HasSoftEnd(line);
        // A line opens a paragraph when the line before ended hard, and the whole paragraph is a
        // dot paragraph if that first line starts with '.'.
        if (beginsParagraph) {
            start = line;
            dotParagraph = !text.empty() && text[0] == '.';
        }
        if (hardEnd && !text.empty() && !dotParagraph)
            ++count;
        if (count == N)
            return start;
        beginsParagraph = hardEnd;
    }
    return 0;
}

int32_t FindRightMarginCommand(const PageLineSource &Lines, int32_t LineNo) {
    // Searches upward from the line above LineNo, clamped to the last line, and passes over .RM
    // lines whose value is rejected.
    for (int32_t line = std::min(LineNo - 1, Lines.LineCount()); line >= 1; --line) {
        const std::string_view text = Lines.LineText(line);
        if (!IsCommand(text, 'R', 'M'))
            continue;
        std::string_view value = text.substr(3);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        while (!value.empty() && value.back() == ' ')
            value.remove_suffix(1);
        int64_t margin = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), margin);
        // The trimmed value must be all digits in 30..250, so ".RM 20" or ".RM 80x" is skipped in
        // favour of one further up or the default 78.
        if (error == std::errc() && end == value.data() + value.size() && !value.empty() && margin >= 30 &&
            margin <= 250)
            return static_cast<int32_t>(margin);
    }
    return 78;
}
