// Text of another document coming in: a block dragged from another window of
// this program or of another run of it. It arrives as a pasted one does: in
// this document's code page, its soft spaces as this document keeps them.
#include "document/both_editor.h"

#include "document/clipboard_formats.h"
#include "frame/codepages.h"

#include <QMimeData>

#include <cstring>
#include <utility>

namespace {

QString formatName(bool Ansi) { return QString::fromLatin1(Ansi ? kClipFormatAnsiName : kClipFormatOemName); }

} // namespace

std::string TBothEditor::TextOfOwnFormat(std::string_view Text, bool AnsiSource, unsigned char Carried)
{
    const PasteSource source = AnsiSource ? PasteSource::Ansi : PasteSource::Oem;
    const bool ansi = Charset() != 0;
    if (SoftByteKeptOutOfText())
        MakeRoomForBytes(PastedTextBytes(Text, source, ansi, IndentChar(nullptr), Carried));
    return ConvertPastedText(Text, source, ansi, IndentChar(nullptr), Carried);
}

void TBothEditor::TakeTextOf(std::string &Text, unsigned char Mark, bool Ansi)
{
    // Between the code pages the stored tables convert; what does not arrive
    // as itself is counted for the caller to tell.
    if (Ansi != (Charset() != 0))
        AddConversionLoss(TableLoss(Text, !Ansi, Mark), Ansi);
    Text = TextOfOwnFormat(Text, Ansi, Mark);
}

void TBothEditor::AddBlockDragFormats(QMimeData &Data, std::string_view Text)
{
    // What a copy puts on the clipboard, but for the RTF.
    const std::string own = OwnClipboardData(Text, SoftByteKeptOutOfText() ? IndentChar(nullptr) : 0);
    Data.setData(formatName(Charset() != 0), QByteArray(own.data(), qsizetype(own.size())));
    std::string buffer(Text);
    buffer += '\0';
    std::string plain = BlockToPlainText(buffer, int32_t(buffer.size()));
    plain += '\0';
    Cp1252ToUtf8Buffer(plain);
    Data.setText(QString::fromUtf8(plain.c_str()));
}

bool TBothEditor::CarriesDraggedBlock(const QMimeData &Data)
{
    return Data.hasFormat(formatName(false)) || Data.hasFormat(formatName(true));
}

void TBothEditor::TakeDraggedBlock(const QMimeData &Data)
{
    // As a paste, code page 850 first.
    const bool ansi = !Data.hasFormat(formatName(false));
    const QByteArray bytes = Data.data(formatName(ansi));
    const auto size = size_t(bytes.size());
    std::string text(bytes.constData(), strnlen(bytes.constData(), size));
    if (text.empty())
        return;
    InsertTextOf(std::move(text), CarriedSoftByte(bytes.constData(), size), ansi);
}
