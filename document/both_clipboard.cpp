// The clipboard exchange of documents: the program's own formats beside RTF
// and plain text, written in one clipboard transaction.
#include "document/both_editor.h"

#include "document/clipboard_formats.h"
#include "document/rtf_generator.h"
#include "frame/clipboard.h"
#include "frame/codepages.h"
#include "frame/language_texts.h"

#include <cstring>

namespace {

std::string clipboardErrorText() { return LanguageTexts[170] + "."; }

std::string_view textOf(const std::string &Buffer, int32_t Length)
{
    // The closing NUL is no text.
    const size_t n = Length > 0 ? std::min(size_t(Length - 1), Buffer.size()) : 0;
    return std::string_view(Buffer.data(), n);
}

} // namespace

bool TBothEditor::PrintControlsAsMarkers() { return false; }

std::string TBothEditor::BlockToRtf(const std::string &Buffer, int32_t Length)
{
    RtfOptions options;
    options.ansi = Charset() != 0;
    options.softChar = IndentChar(nullptr);
    options.markerMode = PrintControlsAsMarkers();
    return ::BlockToRtf(textOf(Buffer, Length), options);
}

std::string TBothEditor::BlockToPlainText(const std::string &Buffer, int32_t Length)
{
    PlainTextOptions options;
    options.ansi = Charset() != 0;
    options.unwrapped = UnwrappedMode;
    options.softChar = IndentChar(nullptr);
    // Other programs read Unicode: every character goes as itself.
    options.ownCodePage = true;
    return ::BlockToPlainText(textOf(Buffer, Length), options);
}

bool TBothEditor::BufferToClipboard(const std::string &Buffer, int32_t Length)
{
    // Nothing to copy leaves the clipboard as it was.
    if (Length <= 0 || Buffer.empty())
        return false;
    BothEdInit();
    const std::string_view text = textOf(Buffer, Length);
    if (!CreateClipboardStream()) {
        ErrorMessage(clipboardErrorText());
        return false;
    }
    ClearClipboard();
    const std::string own = OwnClipboardData(text, SoftByteKeptOutOfText() ? IndentChar(nullptr) : 0);
    bool written = ClipboardAddFormat(Charset() != 0 ? ClipFormatAnsi : ClipFormatOem, own);
    if (!UnwrappedMode)
        written = ClipboardAddFormat(ClipFormatRtf, BlockToRtf(Buffer, Length)) && written;
    std::string plain = BlockToPlainText(Buffer, Length);
    plain += '\0';
    written = SetClipboardText(plain, Charset() == 0) && written;
    FreeClipboardStream();
    if (!written) {
        ErrorMessage(clipboardErrorText());
        return false;
    }
    return true;
}

bool TBothEditor::ClipboardToBuffer(std::string &Buffer, int32_t &Length)
{
    BothEdInit();
    if (!CreateClipboardStream()) {
        ErrorMessage(clipboardErrorText());
        return false;
    }
    PasteSource source = PasteSource::PlainText;
    int format = ClipboardTextFormat();
    if (ClipboardHasFormat(ClipFormatOem)) {
        source = PasteSource::Oem;
        format = ClipFormatOem;
    } else if (ClipboardHasFormat(ClipFormatAnsi)) {
        source = PasteSource::Ansi;
        format = ClipFormatAnsi;
    }
    std::size_t size = 0;
    const char *data = GetClipboardData(format, &size);
    if (!data) {
        FreeClipboardStream();
        return false;
    }
    std::string text(data, strnlen(data, size));
    // A document whose format has no mark of its own takes the own formats
    // byte for byte, as ever.
    const unsigned char soft = IndentChar(nullptr);
    const bool keptOut = SoftByteKeptOutOfText();
    const unsigned char carried = keptOut && source != PasteSource::PlainText ? CarriedSoftByte(data, size) : soft;
    FreeClipboardStream();
    // Unicode of other programs goes straight into the document's code page;
    // between the code pages the stored tables convert the own formats.
    CodePageLoss loss;
    const bool oemDocument = Charset() == 0;
    if (source == PasteSource::PlainText) {
        text += '\0';
        loss = Utf8ToCodePageBuffer(text, oemDocument);
        text.resize(strnlen(text.data(), text.size()));
    } else if ((source == PasteSource::Oem) != oemDocument) {
        loss = TableLoss(text, source == PasteSource::Oem, carried);
    }
    if (text.empty())
        return false;
    if (source != PasteSource::PlainText) {
        text = TextOfOwnFormat(text, source == PasteSource::Ansi, carried);
    } else {
        if (keptOut)
            MakeRoomForBytes(PastedTextBytes(text, source, Charset() != 0, soft, carried));
        text = ConvertPastedText(text, source, Charset() != 0, IndentChar(nullptr), carried);
    }
    Buffer.swap(text);
    Buffer += '\0';
    Length = int32_t(Buffer.size());
    // Text of other programs may end its lines in CR or LF alone.
    if (source == PasteSource::PlainText)
        ConvertPastedLineEnds(Buffer, Length);
    TellCodePageLoss(loss, oemDocument);
    return true;
}
