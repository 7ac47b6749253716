// The rules are those of TWrapEditor::InsertStreamText: a text inserted at the
// start of an empty document and the same text passed through here give the
// same lines with the same ends (the rewrap tests hold the two side by side).
#include "document/stream_wrapper.h"

#include "editor/line.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t UnwrappedWidth = 250;

} // namespace

TStreamWrapper::TStreamWrapper(TClient &Client, const TSettings &Settings)
    : Client(Client)
    , Margin(Settings.Margin)
    , Unwrapped(Settings.Unwrapped)
    , ExpandTabs(Settings.ExpandTabs)
    , Indent(Settings.ExpandTabs ? 0 : Settings.Indent)
{
    Pending.reserve(size_t(MaxLineLength) + 16);
}

void TStreamWrapper::Feed(std::string_view Text)
{
    if (Text.empty())
        return;
    size_t k = 0;
    if (CarriageReturnWaits) {
        CarriageReturnWaits = false;
        if (Text[0] == '\n') {
            EndLine();
            k = 1;
        } else {
            Character('\r');
        }
    }
    for (; k < Text.size(); ++k) {
        // A run of plain characters that cannot make the line wrap goes in at
        // once; line ends, TABs, indent characters and the character that
        // passes the margin take the steps one by one.
        const size_t wrapAt = Unwrapped ? UnwrappedWidth : size_t(Margin > 0 ? Margin : 1);
        if (Pending.size() < wrapAt) {
            size_t run = std::min(wrapAt - Pending.size(), Text.size() - k);
            auto stopAt = [&](char special) {
                if (const void *hit = std::memchr(Text.data() + k, special, run))
                    run = size_t(static_cast<const char *>(hit) - (Text.data() + k));
            };
            stopAt('\r');
            stopAt('\t');
            if (!ExpandTabs)
                stopAt(char(Indent));
            if (run > 0) {
                Pending.append(Text.substr(k, run));
                Previous = static_cast<unsigned char>(Text[k + run - 1]);
                k += run - 1;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(Text[k]);
        if (c == '\r') {
            if (k + 1 == Text.size()) {
                CarriageReturnWaits = true;
                return;
            }
            if (Text[k + 1] == '\n') {
                EndLine();
                ++k;
                continue;
            }
        }
        Character(c);
    }
}

void TStreamWrapper::Finish(uint32_t Ends)
{
    if (CarriageReturnWaits) {
        CarriageReturnWaits = false;
        Character('\r');
    }
    Emit(Pending, Ends);
    Pending.clear();
}

void TStreamWrapper::EndLine()
{
    // A line end is never part of the line, so it never makes it wrap.
    if (!Pending.empty())
        Margin = Client.MarginAfterLine(Pending, First);
    const bool hard = Client.HardEndAfter(Previous);
    Emit(Pending, hard ? 0u : uint32_t(lfSoftEnd));
    First = false;
    Pending.clear();
    IndentWidth = 0;
    Previous = '\n';
    if (!ExpandTabs)
        Indent = Client.IndentOfNextLine();
}

void TStreamWrapper::Character(unsigned char C)
{
    Pending += char(C);
    if (C == '\t') {
        if (ExpandTabs) {
            Pending.back() = ' ';
            while (Pending.size() % 8 != 0)
                Pending += ' ';
        } else if (Previous == '\t') {
            Pending.insert(Pending.size() - 1, 1, ' ');
        }
    } else if (!ExpandTabs && C == Indent && int32_t(Pending.size()) < Margin) {
        IndentWidth = Pending.size();
    }
    Previous = C;

    const size_t margin = size_t(Margin > 0 ? Margin : 1);
    if (!Unwrapped && Pending.size() > margin) {
        const size_t blank = Pending.rfind(' ');
        if (blank != std::string::npos) {
            std::string rest = Pending.substr(blank + 1);
            Pending.resize(blank + 1);
            Emit(Pending, lfSoftEnd);
            Pending.assign(IndentWidth, char(Indent));
            Pending += rest;
        } else {
            std::string rest = Pending.substr(margin);
            Pending.resize(margin);
            Emit(Pending, lfSoftEnd | lfForcedBreak);
            Pending = rest;
        }
        First = false;
    } else if (Unwrapped && Pending.size() > UnwrappedWidth) {
        Emit(Pending, lfSoftEnd | lfForcedBreak);
        Pending.clear();
        CutLong = true;
        First = false;
    }
}

void TStreamWrapper::Emit(std::string_view Text, uint32_t Ends)
{
    while (Text.size() > size_t(MaxLineLength)) {
        size_t cut = Unwrapped ? UnwrappedWidth + 1 : size_t(MaxLineLength);
        bool forced = true;
        if (!Unwrapped) {
            const size_t blank = Text.rfind(' ', size_t(MaxLineLength) - 1);
            if (blank != std::string_view::npos) {
                cut = blank + 1;
                forced = false;
            }
        } else {
            CutLong = true;
        }
        Client.TakeLine(Text.substr(0, cut), lfSoftEnd | (forced ? uint32_t(lfForcedBreak) : 0u));
        Text.remove_prefix(cut);
    }
    Client.TakeLine(Text, Ends & (lfSoftEnd | lfForcedBreak));
}
