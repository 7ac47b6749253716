// Box lines drawn with Ctrl+Alt+arrows (single) and Alt+Shift+arrows
// (double) in code page 850 text. Each character is read as a mask of line
// directions; a step adds the line leaving the cursor and the one arriving
// at the target, so lines that meet become corners and crossings.
#include "document/general_editor.h"
#include "editor/undo_group.h"

namespace {

// Row: vertical code, column: horizontal code (0/4 none, 1 right/down,
// 2 left/up, 3 both, 5..7 the same in double lines).
constexpr unsigned char BoxCharTable[8][8] = {
    {32, 196, 196, 196, 32, 205, 205, 205},
    {179, 218, 191, 194, 179, 213, 184, 209},
    {179, 192, 217, 193, 179, 212, 190, 207},
    {179, 195, 180, 197, 179, 198, 181, 216},
    {32, 196, 196, 196, 32, 205, 205, 205},
    {186, 214, 183, 210, 186, 201, 187, 203},
    {186, 211, 189, 208, 186, 200, 188, 202},
    {186, 199, 182, 215, 186, 204, 185, 206},
};

// Mask bits: single up, down, left, right, then the same double.
enum : uint8_t { Up = 1, Down = 2, Left = 4, Right = 8, DUp = 16, DDown = 32, DLeft = 64, DRight = 128 };

uint8_t maskOf(unsigned char Ch)
{
    int row = -1, col = -1;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            if (BoxCharTable[r][c] == Ch) {
                row = r;
                col = c;
            }
    if (row < 0)
        return 0;
    static constexpr uint8_t horizontal[8] = {0, Right, Left, Left | Right, 0, DRight, DLeft, DLeft | DRight};
    static constexpr uint8_t vertical[8] = {0, Down, Up, Up | Down, 0, DDown, DUp, DUp | DDown};
    return uint8_t(horizontal[col] | vertical[row]);
}

unsigned char charOf(uint8_t Mask)
{
    int h = 0, v = 0;
    switch (Mask & (Left | Right | DLeft | DRight)) {
    case Left: h = 2; break;
    case Right: h = 1; break;
    case Left | Right: h = 3; break;
    case DLeft: h = 6; break;
    case DRight: h = 5; break;
    case DLeft | DRight: h = 7; break;
    default: break;
    }
    switch (Mask & (Up | Down | DUp | DDown)) {
    case Up: v = 2; break;
    case Down: v = 1; break;
    case Up | Down: v = 3; break;
    case DUp: v = 6; break;
    case DDown: v = 5; break;
    case DUp | DDown: v = 7; break;
    default: break;
    }
    return BoxCharTable[v][h];
}

} // namespace

void TGeneralEditor::BoxDraw(int Direction, bool DoubleLine)
{
    if (Charset() != 0 || IsReadOnly())
        return;
    // A line added below the last one goes with the step in one undo.
    TUndoGroupScope group(*this);
    FlushWorkLine();
    const int32_t lineNo = CursorLineNo;
    const int32_t col = CursorCol;
    auto charAt = [&](int32_t n, int32_t c) -> unsigned char {
        PLine line = n >= 1 ? LineByNumber(n) : nullptr;
        if (!line || c < 1)
            return 0;
        const std::string &text = LineText(line);
        return c <= int32_t(text.size()) ? static_cast<unsigned char>(text[std::size_t(c - 1)]) : 0;
    };
    auto isDotLine = [&](int32_t n) {
        PLine line = LineByNumber(n);
        return line && !LineText(line).empty() && LineText(line)[0] == '.';
    };

    int32_t targetLine = lineNo;
    int32_t targetCol = col;
    switch (Direction) {
    case VK_LEFT: targetCol = col - 1; break;
    case VK_RIGHT: targetCol = col + 1; break;
    case VK_UP:
        targetLine = lineNo - 1;
        if (targetLine >= 1 && isDotLine(targetLine))
            --targetLine;
        break;
    case VK_DOWN:
        if (lineNo == LineCount())
            AddLine("");
        targetLine = lineNo + 1;
        if (isDotLine(targetLine))
            ++targetLine;
        break;
    default: return;
    }
    // Nothing is drawn outside the document or the columns a line may have.
    if (targetLine < 1 || targetLine > LineCount() || targetCol < 1 || targetCol > MaxLineLength)
        return;

    const unsigned char C = charAt(lineNo, col);
    uint8_t M = maskOf(C);
    const bool horizontalMove = Direction == VK_LEFT || Direction == VK_RIGHT;
    // Turning away from the middle of a straight line makes a corner.
    if ((C == 179 || C == 186) && horizontalMove) {
        const uint8_t above = maskOf(charAt(lineNo - 1, col));
        const uint8_t below = maskOf(charAt(lineNo + 1, col));
        if (!(above & (Down | DDown)))
            M &= uint8_t(~(Up | DUp));
        if (!(below & (Up | DUp)))
            M &= uint8_t(~(Down | DDown));
    }
    if ((C == 196 || C == 205) && !horizontalMove) {
        const uint8_t left = maskOf(charAt(lineNo, col - 1));
        const uint8_t right = maskOf(charAt(lineNo, col + 1));
        if (!(left & (Right | DRight)))
            M &= uint8_t(~(Left | DLeft));
        if (!(right & (Left | DLeft)))
            M &= uint8_t(~(Right | DRight));
    }

    uint8_t N = maskOf(charAt(targetLine, targetCol));
    auto step = [&](uint8_t mine, uint8_t otherStyle, uint8_t theirs) {
        if (!(M & otherStyle))
            M |= mine;
        N |= theirs;
    };
    if (!DoubleLine) {
        switch (Direction) {
        case VK_LEFT: step(Left, DLeft, Right); break;
        case VK_UP: step(Up, DUp, Down); break;
        case VK_RIGHT: step(Right, DRight, Left); break;
        default: step(Down, DDown, Up); break;
        }
    } else {
        switch (Direction) {
        case VK_LEFT: step(DLeft, Left, DRight); break;
        case VK_UP: step(DUp, Up, DDown); break;
        case VK_RIGHT: step(DRight, Right, DLeft); break;
        default: step(DDown, Down, DUp); break;
        }
    }

    const unsigned char indent = IndentChar(nullptr);
    auto put = [&](int32_t n, int32_t c, unsigned char ch) {
        std::string text = LineText(LineByNumber(n));
        if (int32_t(text.size()) < c)
            text.resize(std::size_t(c), ' ');
        text[std::size_t(c - 1)] = char(ch);
        // A vertical line after a blank keeps the wrap from taking that
        // blank as a place to break.
        if ((ch == 179 || ch == 186) && c > 1 && text[std::size_t(c - 2)] == ' ' && indent != 0)
            text[std::size_t(c - 2)] = char(indent);
        ReplaceLineAt(n, text);
    };
    put(lineNo, col, charOf(M));
    SetMultiStep(true);
    put(targetLine, targetCol, charOf(N));
    SetMultiStep(false);
    SetCursorPos(TEditorPos{targetLine, targetCol});
}
