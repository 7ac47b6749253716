// Classifying inserted text by its shape.
#include "document/paste_check.h"

// Counts CR as line ends; the first non-empty line sets the reference length, and any later
// non-empty line of another length makes a normal block at once.
tBlockType CountPasteLines(std::string_view Text)
{
    int lineEnds = 0;
    std::size_t reference = 0;
    std::size_t length = 0;
    for (const char c : Text) {
        if (c == '\r') {
            ++lineEnds;
            if (length > 0) {
                if (reference == 0)
                    reference = length;
                else if (length != reference)
                    return bt_NormalBlock;
            }
            length = 0;
        } else if (c == '\n') {
            length = 0;
        } else {
            ++length;
        }
    }
    if (lineEnds == 0)
        return bt_SingleLine;
    // "ab\r\ncd" gives a column (the last line has length 2); "ab\r\n" gives a normal block, since
    // its last line is empty.
    return reference > 0 && length == reference ? bt_ColumnBlock : bt_NormalBlock;
}
