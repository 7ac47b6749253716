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
    // No byte left: the soft spaces become blanks, and no character is
    // taken for one.
    MoveSoftByte(ChooseSoftByte(TextBytesOfDocument() | Incoming, Charset() != 0));
}

TByteSet TWrapEditor::TextBytesOfDocument()
{
    // One table for all lines: a large document is walked once, without a
    // set made and merged for each of its lines.
    std::array<unsigned char, 256> seen{};
    FlushWorkLine();
    for (PLine l = FirstLine(); l; l = l->Next)
        for (const char c : LineText(l))
            seen[static_cast<unsigned char>(c)] = 1;
    TByteSet used;
    for (size_t b = 0; b < seen.size(); ++b)
        if (seen[b])
            used.set(b);
    used.reset(IndentChar(nullptr));
    return used;
}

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
    std::string text;
    for (PLine l = FirstLine(); l; l = l->Next) {
        const TTextRef now = LineText(l);
        if (!HoldsByte(now, from))
            continue;
        text.assign(now);
        std::replace(text.begin(), text.end(), f, t);
        doc.StoreLineText(l, text);
    }
    // Older steps hold the old byte only as the mark.
    doc.ForEachUndoRecord([&](TUndo &record) {
        PLine copy = record.FirstCopy;
        for (int32_t n = 0; copy && n < record.Count; ++n, copy = copy->Next) {
            std::string saved(copy->Text.view());
            if (!HoldsByte(saved, from))
                continue;
            std::replace(saved.begin(), saved.end(), f, t);
            copy->Text = saved;
        }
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
