// Keeping the soft-space byte out of the text. The document marks soft spaces
// (the wrap indent of continuation lines, a WordStar file's soft spaces) with
// its indent character, a byte like any other: text that brings that byte
// along moves the mark to a byte the text does not hold, so that every
// character a user has keeps being text in conversions, saves and copies.
#include "document/wrap_editor.h"

#include "editor/code_page_buffers.h"
#include "frame/codepages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

bool TWrapEditor::SoftByteKeptOutOfText() { return IndentChar(nullptr) != 0; }

void TWrapEditor::SoftByteMoved(unsigned char, unsigned char) {}

void TWrapEditor::MakeRoomForText(std::string_view Text)
{
    if (SoftByteKeptOutOfText() && HoldsByte(Text, IndentChar(nullptr))) {
        TByteSet incoming;
        AddBytesOf(Text, incoming);
        MakeRoomForBytes(incoming);
    }
}

void TWrapEditor::MakeRoomForBytes(const TByteSet &Incoming)
{
    const unsigned char soft = IndentChar(nullptr);
    if (!SoftByteKeptOutOfText() || !Incoming.test(soft))
        return;
    // The choice asks about few bytes, and mostly the first one it asks
    // about is free: each is looked for on its own, a look that a byte the
    // text holds ends early. After a few, the text is read whole once.
    constexpr int LooksForOneByte = 4;
    int looks = 0;
    std::optional<TByteSet> all;
    std::array<signed char, 256> held;
    held.fill(-1);
    auto holds = [&](unsigned char b) {
        if (Incoming.test(b))
            return true;
        if (held[b] < 0) {
            if (!all && looks < LooksForOneByte) {
                ++looks;
                held[b] = TextHoldsByte(b);
            } else {
                if (!all)
                    all = TextBytesOfDocument();
                held[b] = all->test(b);
            }
        }
        return held[b] > 0;
    };
    // No byte left: the soft spaces become blanks, and no character is
    // taken for one.
    MoveSoftByte(ChooseSoftByte(holds, Charset() != 0));
}

TByteSet TWrapEditor::TextBytesOfDocument()
{
    // One table for all lines: a large document is walked once, without a
    // set made and merged for each of its lines.
    std::array<unsigned char, 256> seen{};
    auto note = [&seen](std::string_view Text) {
        for (const char c : Text)
            seen[static_cast<unsigned char>(c)] = 1;
    };
    FlushWorkLine();
    const TDocumentState &doc = Doc();
    for (PLine l = FirstLine(); l; l = l->Next)
        note(doc.LineText(l));
    ForEachTextKept(note);
    TByteSet used;
    for (size_t b = 0; b < seen.size(); ++b)
        if (seen[b])
            used.set(b);
    used.reset(IndentChar(nullptr));
    return used;
}

bool TWrapEditor::TextHoldsByte(unsigned char Byte)
{
    // The soft spaces are no text.
    if (Byte == IndentChar(nullptr))
        return false;
    FlushWorkLine();
    const TDocumentState &doc = Doc();
    for (PLine l = FirstLine(); l; l = l->Next)
        if (HoldsByte(doc.LineText(l), Byte))
            return true;
    bool held = false;
    ForEachTextKept([&](std::string_view Text) { held = held || HoldsByte(Text, Byte); });
    return held;
}

void TWrapEditor::ForEachTextKept(const std::function<void(std::string_view)> &Each)
{
    Doc().ForEachUndoRecord([&](TUndo &record) {
        PLine copy = record.FirstCopy;
        for (int32_t n = 0; copy && n < record.Count; ++n, copy = copy->Next)
            Each(copy->Text.view());
    });
    for (TEditor *view : ViewList())
        if (auto *wrap = dynamic_cast<TWrapEditor *>(view))
            wrap->KeptTextOfView(Each);
}

void TWrapEditor::KeptTextOfView(const std::function<void(std::string_view)> &) {}

bool TWrapEditor::SoftSpacesAsBlanks() { return Doc().Layer<TWrapDocument>().SoftSpacesAsBlanks; }

bool TWrapEditor::TabsExpandOnInsert()
{
    // A document whose soft spaces became blanks keeps the TABs of its kind.
    return (IndentChar(nullptr) == 0 && !SoftSpacesAsBlanks()) || ExpandTabsOnInsert();
}

void TWrapEditor::TakeTextOf(std::string &Text, unsigned char Mark, bool Ansi)
{
    if (!SoftByteKeptOutOfText()) {
        // Such a document takes the text byte for byte, soft spaces as the
        // byte they always were (as blanks where they are blanks).
        const char soft = SoftSpacesAsBlanks() ? ' ' : char(StoredSoftByte);
        if (Mark != 0 && char(Mark) != soft)
            std::replace(Text.begin(), Text.end(), char(Mark), soft);
        if (Ansi != (Charset() != 0)) {
            // The soft spaces are no characters that could fail to arrive.
            AddConversionLoss(TableLoss(Text, !Ansi, Mark != 0 && soft != ' ' ? StoredSoftByte : 0), Ansi);
            if (Ansi)
                AnsiToOemBuffer(Text, int64_t(Text.size()), 0);
            else
                OemToAnsiBuffer(Text, int64_t(Text.size()), 0);
        }
        MakeRoomForText(Text);
        return;
    }
    const bool convert = Ansi != (Charset() != 0);
    const tCharTable *table = !convert ? nullptr : Ansi ? &AnsiToDosTable : &DosToAnsiTable;
    if (convert)
        AddConversionLoss(TableLoss(Text, !Ansi, Mark), Ansi);
    auto converted = [&](char c) { return table ? char((*table)[static_cast<unsigned char>(c)]) : c; };
    TByteSet incoming;
    for (const char c : Text)
        if (static_cast<unsigned char>(c) != Mark || Mark == 0)
            incoming.set(static_cast<unsigned char>(converted(c)));
    MakeRoomForBytes(incoming);
    const char soft = char(IndentChar(nullptr));
    for (char &c : Text)
        c = Mark != 0 && static_cast<unsigned char>(c) == Mark ? soft : converted(c);
}

unsigned char TWrapEditor::LineMarkByte() { return SoftByteKeptOutOfText() ? IndentChar(nullptr) : 0; }

bool TWrapEditor::MarkByteLoadedAsText()
{
    // Every byte of the lines is text but for a wrap indent the insertion
    // made of it; only an insertion that expands TABs makes none.
    TByteSet used = TextBytesOfDocument();
    used.set(IndentChar(nullptr));
    SetSoftByte(ChooseSoftByte(used, Charset() != 0));
    return ExpandTabsOnInsert();
}

void TWrapEditor::SetSoftByte(unsigned char To)
{
    // None: the text holds every byte that could mark a soft space.
    Doc().Layer<TWrapDocument>().SoftSpacesAsBlanks = To == 0;
    Doc().Layer<TWrapDocument>().ViewWrap.IndentCharacter = To;
    IndentCharacter = To;
    for (TEditor *view : ViewList())
        if (auto *wrap = dynamic_cast<TWrapEditor *>(view))
            wrap->IndentCharacter = To;
}

void TWrapEditor::MoveSoftByte(unsigned char To)
{
    const unsigned char from = IndentChar(nullptr);
    if (from == 0 || To == from)
        return;
    // Without a byte the marks become the blanks they stand for.
    const char f = char(from), t = To != 0 ? char(To) : ' ';
    FlushWorkLine();
    TDocumentState &doc = Doc();
    // The marks change where they lie: a line keeps its length and its
    // block, and the document changes once, before the first of them.
    bool changed = false;
    for (PLine l = FirstLine(); l; l = l->Next) {
        if (!HoldsByte(l->Text.view(), from))
            continue;
        if (!std::exchange(changed, true))
            doc.Touch();
        l->Text.replaceByte(f, t);
        doc.NoteLineChanged(l);
    }
    // Older steps hold the old byte only as the mark.
    doc.ForEachUndoRecord([&](TUndo &record) {
        PLine copy = record.FirstCopy;
        for (int32_t n = 0; copy && n < record.Count; ++n, copy = copy->Next)
            copy->Text.replaceByte(f, t);
        if (record.Layout)
            ReplaceIndentCharInLayout(*record.Layout, from, static_cast<unsigned char>(t));
    });
    if (std::optional<TLineLayout::TWrapAt> &at = LinesWrappedAt(); at && at->Indent == from)
        at->Indent = To;
    SetSoftByte(To);
    for (TEditor *view : ViewList()) {
        if (auto *wrap = dynamic_cast<TWrapEditor *>(view))
            wrap->SoftByteMoved(from, static_cast<unsigned char>(t));
        view->RedrawAllRows();
    }
}

void TWrapEditor::ConvertSaveBuffer(std::string &Buffer, int32_t &Length)
{
    TEditor::ConvertSaveBuffer(Buffer, Length);
    // A plain file holds a soft space as the byte files always had for it.
    const unsigned char soft = LineMarkByte();
    if (soft == 0 || soft == StoredSoftByte || Length <= 0)
        return;
    const auto end = Buffer.begin() + std::ptrdiff_t(std::min(size_t(Length), Buffer.size()));
    std::replace(Buffer.begin(), end, char(soft), char(StoredSoftByte));
}
