// The WordStar document writer: the editor's text (code page 850, CR LF
// lines) into a WordStar file, paragraphs broken with soft returns, bytes
// above 127 written as ESC sequences.
//
// Functions on bytes; the caller writes the result to disk, whole or, through
// WsStreamWriter, piece by piece as it is made.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct WsWriteOptions {
    // Formatted documents: every line already ends in CR LF; a line that ends
    // in a blank or an in-text hyphen ends soft.
    bool unwrapped = false;
    // The document's soft-space character; 0: none.
    unsigned char softChar = 0xB0;
    // No soft returns: broken paragraphs stay one line in the file.
    bool noSoftReturns = false;
    // A hard line that none of the rules for single bytes touches is cut
    // and written at once rather than byte by byte; the bytes are the same
    // (a test writes both ways to show it).
    bool wholeLines = true;
    // A CR right before an LF that are two characters of a line, not its
    // end: the offsets of such CRs in the text (counted over all pieces
    // fed), ascending; the list may grow while pieces are fed. Each of the
    // two is written escaped. Null: none.
    const std::vector<size_t> *textCrLf = nullptr;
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

class WsWriter;

// The same writer for a text that comes in pieces, cut anywhere: the file's
// bytes go to Write as they are made, a few hundred KB at a time, so that a
// large document is never held a second time as its file. The bytes are
// exactly those WriteWordStar makes of the whole text.
class WsStreamWriter {
public:
    // Write takes the next bytes of the file; false: a write failed.
    using Sink = std::function<bool(std::string_view)>;
    WsStreamWriter(const WsWriteOptions &options, Sink Write);
    ~WsStreamWriter();
    WsStreamWriter(const WsStreamWriter &) = delete;
    WsStreamWriter &operator=(const WsStreamWriter &) = delete;
    // Text goes on from the pieces fed before. False once a write failed.
    bool Feed(std::string_view Text);
    // The text has ended: the rest of the file is written.
    bool Finish();
    // After Finish: the break column in force at the end of the text.
    int32_t BreakColumn() const;

private:
    std::unique_ptr<WsWriter> writer;
    // The last bytes fed, not yet written: the writer looks ahead in the text.
    std::string carry;
    size_t carryAt = 0; // where the carried bytes stand in the text
};
