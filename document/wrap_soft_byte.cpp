// Keeping the soft-space byte out of the text. The document marks soft spaces
// (the wrap indent of continuation lines, a WordStar file's soft spaces) with
// its indent character, a byte like any other: text that brings that byte
// along moves the mark to a byte the text does not hold, so that every
// character a user has keeps being text in conversions, saves and copies.
#include "document/wrap_editor.h"

#include "editor/code_page_buffers.h"
#include "frame/codepages.h"

#include <algorithm>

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
    const unsigned char to = ChooseSoftByte(TextBytesOfDocument() | Incoming, Charset() != 0);
    if (to != 0)
        MoveSoftByte(to);
}

TByteSet TWrapEditor::TextBytesOfDocument()
{
    TByteSet used;
    for (PLine l = FirstLine(); l; l = l->Next)
        AddBytesOf(LineText(l), used);
    used.reset(IndentChar(nullptr));
    return used;
}

void TWrapEditor::TakeTextOf(std::string &Text, unsigned char Mark, bool Ansi)
{
    if (!SoftByteKeptOutOfText()) {
        // Such a document takes the text byte for byte, soft spaces as the
        // byte they always were.
        if (Mark != 0 && Mark != StoredSoftByte)
            std::replace(Text.begin(), Text.end(), char(Mark), char(StoredSoftByte));
        TEditor::TakeTextOf(Text, 0, Ansi);
        return;
    }
    const bool convert = Ansi != (Charset() != 0);
    const tCharTable *table = !convert ? nullptr : Ansi ? &AnsiToDosTable : &DosToAnsiTable;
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
    if (To == 0)
        return;
    Doc().Layer<TWrapDocument>().ViewWrap.IndentCharacter = To;
    IndentCharacter = To;
    for (TEditor *view : ViewList())
        if (auto *wrap = dynamic_cast<TWrapEditor *>(view))
            wrap->IndentCharacter = To;
}

void TWrapEditor::MoveSoftByte(unsigned char To)
{
    const unsigned char from = IndentChar(nullptr);
    if (To == 0 || from == 0 || To == from)
        return;
    const char f = char(from), t = char(To);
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
            ReplaceIndentCharInLayout(*record.Layout, from, To);
    });
    if (std::optional<TLineLayout::TWrapAt> &at = LinesWrappedAt(); at && at->Indent == from)
        at->Indent = To;
    SetSoftByte(To);
    for (TEditor *view : ViewList()) {
        if (auto *wrap = dynamic_cast<TWrapEditor *>(view))
            wrap->SoftByteMoved(from, To);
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
