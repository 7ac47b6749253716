// The sum of the numbers in a column block, worked out after every key. It
// shows in the status text and goes onto the delete buffer, so ^U inserts it.
// Numbers are read and written by hand with the language's separators; the
// C locale of the process plays no part.
#include "document/general_editor.h"

#include <charconv>

namespace {

// A segment's number, or nothing when it does not read as one. Dec grows
// to the decimals the segment shows.
std::optional<double> segmentNumber(std::string s, char T, char D, int &Dec)
{
    // A thousands separator counts only with at least three characters
    // behind it; a later one stands further right, so the first decides.
    for (;;) {
        const std::size_t p = s.find(T);
        if (p == std::string::npos || p + 1 + 3 > s.size())
            break;
        s.erase(p, 1);
    }
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    if (D != '.') {
        const std::size_t p = s.find(D);
        if (p != std::string::npos)
            s[p] = '.';
    }
    const std::size_t point = s.find('.');
    if (point != std::string::npos)
        Dec = std::max(Dec, int(s.size() - point - 1));
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

} // namespace

void TGeneralEditor::InitNumberChars()
{
    NumberChars.fill(false);
    for (char ch = '0'; ch <= '9'; ++ch)
        NumberChars[static_cast<unsigned char>(ch)] = true;
    NumberChars[static_cast<unsigned char>('-')] = true;
    for (const std::string &separator : {ThousandSeparator(), DecimalSeparator()}) {
        if (!separator.empty())
            NumberChars[static_cast<unsigned char>(separator[0])] = true;
    }
}

void TGeneralEditor::SumBlock()
{
    SumValid = false;
    TEditorPos begin, end;
    if (BlockMode() != smColumnBlock || !BlockMarked() || !BlockBeginPos(begin) || !BlockEndPos(end))
        return;
    const std::string thousands = ThousandSeparator();
    const std::string decimal = DecimalSeparator();
    const char T = thousands.empty() ? '\0' : thousands[0];
    const char D = decimal.empty() ? '.' : decimal[0];
    FlushWorkLine();
    const unsigned char indent = IndentChar(nullptr);
    const int32_t firstCol = std::min(begin.Col, end.Col);
    const int32_t count = std::abs(end.Col - begin.Col);

    std::vector<std::string> segments;
    for (int32_t n = std::min(begin.Line, end.Line); n <= std::max(begin.Line, end.Line); ++n) {
        PLine line = LineByNumber(n);
        if (!line)
            break;
        const std::string &text = LineText(line);
        std::string segment;
        for (int32_t col = firstCol; col < firstCol + count && col <= int32_t(text.size()); ++col) {
            unsigned char ch = static_cast<unsigned char>(text[std::size_t(col - 1)]);
            if (ch < 32 || (indent != 0 && ch == indent))
                ch = ' ';
            if (ch != ' ' && !NumberChars[ch])
                return;
            segment += char(ch);
        }
        segments.push_back(std::move(segment));
    }

    double sum = 0;
    int Dec = 0;
    for (const std::string &segment : segments) {
        if (const auto value = segmentNumber(segment, T, D, Dec))
            sum += *value;
    }
    char buffer[400];
    const auto [last, error] = std::to_chars(buffer, buffer + sizeof buffer, sum, std::chars_format::fixed, Dec);
    if (error != std::errc())
        return;
    SumText.assign(buffer, last);
    if (D != '.') {
        for (char &ch : SumText) {
            if (ch == '.')
                ch = D;
        }
    }
    SumValid = true;
    UpdateStatusLine(true);
    NextEntryIsLine = false;
    if (DeleteBuffer.Empty() || PeekDeleted() != SumText)
        PushDeleted(SumText);
}
