// The WordStar document writer: the editor's text (code page 850, CR LF
// lines) into a WordStar file, paragraphs broken with soft returns, bytes
// above 127 written as ESC sequences.
//
// A pure function on bytes; the caller writes the result to disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct WsWriteOptions {
    // Formatted documents: every line already ends in CR LF; a line that ends
    // in a blank or an in-text hyphen ends soft.
    bool unwrapped = false;
    // The document's soft-space character; 0: none.
    unsigned char softChar = 0xB0;
    // No soft returns: broken paragraphs stay one line in the file.
    bool noSoftReturns = false;
};

struct WsWriteResult {
    std::string bytes;
    // The break column in force when the text ended. It starts at 78 (250 for
    // formatted documents); .RM sets it, .BE and ".AW ON" set it back to the
    // start, .BA, .BD and ".AW OFF" to 250.
    int32_t breakColumn = 78;
};

// Text is the buffer without its closing NUL.
WsWriteResult WriteWordStar(std::string_view text, const WsWriteOptions &options);
