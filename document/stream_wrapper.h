// Cutting a stream of text (lines joined by CR LF) into wrapped lines, byte
// for byte as the stream insertion of the word-wrap editor wraps inserted
// text: at the last blank before the right margin (the blank stays at the end
// of the line, and the rest takes the line's indent), hard at the margin where
// there is no blank, every 251 characters in unwrapped mode, and never into a
// line longer than 255 characters.
//
// The stream may come in pieces of any size (a CR at the end of one piece and
// an LF at the start of the next are one line end). Finished lines go to the
// client as they are made, so a whole document passes through without ever
// being held at once. No Qt here: the editor adapts it (wrap_rewrap_in_place.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TStreamWrapper {
public:
    // What the wrapper asks and hands over while it works.
    class TClient {
    public:
        virtual ~TClient() = default;
        // A CR LF ends the pending line Text (not empty); First while no line
        // was finished before. Answers the right margin from here on.
        virtual int32_t MarginAfterLine(const std::string &Text, bool First) = 0;
        // Whether a CR LF that follows Ch ends its line hard.
        virtual bool HardEndAfter(unsigned char Ch) = 0;
        // The indent character of the line that starts after a CR LF.
        virtual unsigned char IndentOfNextLine() = 0;
        // A finished line (at most 255 bytes) and its end bits (lfSoftEnd,
        // lfForcedBreak of editor/line.h).
        virtual void TakeLine(std::string_view Text, uint32_t Ends) = 0;
    };

    struct TSettings {
        int32_t Margin = 250;       // the right margin at the start
        bool Unwrapped = false;     // lines keep their ends; only over-long ones are cut
        bool ExpandTabs = true;     // a TAB becomes blanks up to the next multiple of 8
        unsigned char Indent = 0;   // the indent character of the first line (unused while ExpandTabs)
    };

    TStreamWrapper(TClient &Client, const TSettings &Settings);

    void Feed(std::string_view Text);
    // The pending text becomes the last line, with the end bits Ends.
    void Finish(uint32_t Ends);
    // A line longer than 250 characters was cut in unwrapped mode.
    bool CutLongLine() const { return CutLong; }

private:
    void Character(unsigned char C);
    void EndLine();
    // Hands a line over, in pieces of at most 255 characters.
    void Emit(std::string_view Text, uint32_t Ends);

    TClient &Client;
    int32_t Margin;
    const bool Unwrapped;
    const bool ExpandTabs;
    unsigned char Indent;
    std::string Pending;      // the text of the line being made
    size_t IndentWidth = 0;   // indent characters that continue the line after a wrap
    unsigned char Previous = 0;
    bool First = true;
    bool CarriageReturnWaits = false; // a piece ended with CR: the next byte tells
    bool CutLong = false;
};
