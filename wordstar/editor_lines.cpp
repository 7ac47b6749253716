/*
 * Adapts a TWrapEditor to PageLineSource by forwarding the line count, the line text and the kind
 * of line end, looked up by line number.
 */
#include "wordstar/editor_lines.h"

#include "document/wrap_editor.h"

int32_t EditorPageLines::LineCount() const
{
    return editor.LineCount();
}

std::string_view EditorPageLines::LineText(int32_t LineNo) const
{
    const PLine line = editor.LineByNumber(LineNo);
    // A line number with no line yields empty text.
    return line ? std::string_view(editor.LineText(line)) : std::string_view();
}

bool EditorPageLines::HasSoftEnd(int32_t LineNo) const
{
    const PLine line = editor.LineByNumber(LineNo);
    // A soft end means the line is not a paragraph end. A missing line gives false.
    return line && !editor.IsParagraphEnd(line);
}
