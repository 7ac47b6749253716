// Helpers shared by the tests of the line-editing, cursor and marker commands.
#pragma once

#include "tests/editor/editor_fixture.h"

#include <string>

inline void PlaceCursor(TEditor &e, int line, int col)
{
    e.SetCursorPos(TEditorPos{line, col});
}

inline void MarkBlock(TEditor &e, int beginLine, int beginCol, int endLine, int endCol)
{
    e.SetBlockBeginAt(e.LineByNumber(beginLine), beginCol);
    e.SetBlockEndAt(e.LineByNumber(endLine), endCol);
}

// "line,col .. line,col" of the block, 0 for an unset end.
inline std::string BlockText(const TEditor &e)
{
    const TICB &b = e.Block();
    return std::to_string(e.NumberOfLine(b.Begin.Line)) + "," + std::to_string(b.Begin.Col) + " .. "
        + std::to_string(e.NumberOfLine(b.End.Line)) + "," + std::to_string(b.End.Col);
}

inline TEditorPos Cursor(const TEditor &e)
{
    return TEditorPos{e.CursorLineNo, e.CursorCol};
}

inline std::string Repeat(char c, int n)
{
    return std::string(std::size_t(n), c);
}
