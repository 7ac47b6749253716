// The word-wrap algorithm, the one copy of it: cutting a stream of text
// (lines joined by CR LF) into wrapped lines. A line wraps at the last blank
// before the right margin (the blank stays at the end of the line, and the
// rest takes the line's indent), hard at the margin where there is no blank
// (after it where a run of indent characters of the text reaches back to the
// line's first character: at the run's end), every 251 characters in
// unwrapped mode, and never into a line longer than 255 characters.
//
// The stream may come in pieces of any size (a CR at the end of one piece and
// an LF at the start of the next are one line end). Finished lines go to the
// client as they are made, so a whole document passes through without ever
// being held at once. Text inserted into a line has that line's text before
// it (the head) and after it (the tail): they join the first and the last
// line made, do not count towards the margin, and the client is told where
// the inserted text begins and ends among the lines.
//
// No Qt here. Its clients: the stream insertion of the word-wrap editor
// (wrap_insert.cpp: loading, pasting, rebuilding) and the rewrap in place
// (wrap_rewrap_in_place.cpp).
#pragma once

#include "editor/line_ends.h"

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
        // After a line end: the fed text before Next will not be read again.
        virtual void ReadUpTo(const char *) {}
        // The fed text begins (Begin) or ends (!Begin) at the 1-based column
        // Col of the line just taken.
        virtual void EdgeAt(bool, int32_t) {}
    };

    struct TSettings {
        int32_t Margin = 250;       // the right margin at the start
        bool Unwrapped = false;     // lines keep their ends; only over-long ones are cut
        bool ExpandTabs = true;     // a TAB becomes blanks up to the next multiple of 8
        unsigned char Indent = 0;   // the indent character of the first line (unused while ExpandTabs)
        std::string_view Head;      // the text before the stream in its first line
        // The CR LF pairs of the stream (counted over every piece fed) that
        // are characters of a line; the list may grow as pieces come. Null: none.
        const TTextCrLf *TextCrLf = nullptr;
    };

    TStreamWrapper(TClient &Client, const TSettings &Settings);

    void Feed(std::string_view Text);
    // The pending text and then Tail become the last line, with the end bits Ends.
    void Finish(uint32_t Ends, std::string_view Tail = {});
    // A line longer than 250 characters was cut in unwrapped mode.
    bool CutLongLine() const { return CutLong; }

private:
    // A place in the text that the client is told about once the line that
    // holds it is taken.
    struct TEdge {
        bool Open = false;
        size_t Offset = 0; // characters before the place in the text being handed over
    };

    void Character(unsigned char C);
    void EndLine();
    // Hands a line over (after the head, while that waits), in pieces of at
    // most 255 characters.
    void Emit(std::string_view Text, uint32_t Ends);
    void Place(TEdge &Edge, bool Begin, size_t Cut, bool Last);

    TClient &Client;
    int32_t Margin;
    const bool Unwrapped;
    const bool ExpandTabs;
    unsigned char Indent;
    const TTextCrLf *TextCrLf;
    size_t Fed = 0;           // bytes of the stream fed before
    std::string Head;         // joins the first line handed over
    std::string Pending;      // the text of the line being made
    std::string Composed;     // the head and a line joined; reused
    std::string Rest;         // what a wrap carries to the next line; reused
    size_t IndentWidth = 0;   // indent characters that continue the line after a wrap
    unsigned char Previous = 0;
    bool First = true;
    bool CarriageReturnWaits = false; // a piece ended with CR: the next byte tells
    bool CutLong = false;
    TEdge TextBegin, TextEnd;
};
