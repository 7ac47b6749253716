// Loading and saving WordStar documents: the editor side of the WordStar
// reader and writer (choice of path, notices, caption, the safe write).
#include "document/both_editor.h"

#include "document/wordstar_import.h"
#include "document/wordstar_reader.h"
#include "document/wordstar_writer.h"
#include "editor/code_page_buffers.h"
#include "editor/file_reader.h"
#include "editor/safe_file_writer.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"

#include <QFile>
#include <cerrno>
#include <utility>

namespace {

bool german() { return Language == 1; }

void information(const std::string &text) { MessageBox(text, mtInformation, mbOKOnly); }

// The first Count bytes of Text.
void convertKeepingSoftSpaces(std::string &text, size_t count, const tCharTable &table, unsigned char softChar)
{
    for (size_t i = 0; i < count; ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b != softChar || softChar == 0)
            text[i] = char(table[b]);
    }
}

} // namespace

bool TBothEditor::IsPlainFileType(const QString &) { return true; }
bool TBothEditor::DistinguishWsTabs() { return false; }
bool TBothEditor::MixedSnowChars() { return false; }
bool TBothEditor::NoWsSoftReturns() { return false; }

unsigned char TBothEditor::CodePageKeptChar() { return ImportMode ? 0 : IndentChar(nullptr); }

void TBothEditor::ShowWordStarNotices(int64_t Hyphens, int32_t Problems)
{
    if (Hyphens > 0 && !UnwrappedMode) {
        const std::string count = std::to_string(Hyphens);
        information(german() ? "WS-Datei enth\xE4lt " + count + " Trennzeichen. "
                                   "Die formatierte Datei wird nun in eine unformatierte Datei ohne Trennzeichen "
                                   "umgewandelt. (Um die Formatierung beizubehalten, m\xFCssen Sie die Dateiendung "
                                   "FMT verwenden.)"
                             : "This WS file has got " + count + " hyphens. "
                                   "Now this formatted file will be transformed into an unformatted file without "
                                   "hyphens. (To sustain formatting, use the file extension FMT.)");
    }
    // One notice per file, however many commands were given up.
    if (Problems > 0)
        information(german() ? "Morvel hat Probleme, diese WS5-7 Datei zu lesen. Bitte senden Sie diese Datei an den "
                               "Autor!"
                             : "Morvel has got problems in reading this WS5-7 file. Please send this file to the "
                               "author!");
}

bool TBothEditor::LoadsInPieces(const QString &FileName)
{
    return IsPlainFileType(FileName) && !ImportMode && TNotMEditor::LoadsInPieces(FileName);
}

bool TBothEditor::LoadFileBuffer(const QString &FileName, std::string &Buffer, int32_t &Length)
{
    if (IsPlainFileType(FileName) || ImportMode) {
        const bool ok = TNotMEditor::LoadFileBuffer(FileName, Buffer, Length);
        if (ok && ImportMode && Length > 0) {
            Buffer = ApplyImportMode(std::string_view(Buffer.data(), size_t(Length - 1)));
            Buffer += '\0';
            Length = int32_t(Buffer.size());
        }
        return ok;
    }
    Buffer.clear();
    Length = 0;
    std::string bytes;
    LastFileRead = readWholeFile(FileNameBytes(FileName).toStdString(), bytes);
    if (LastFileRead.status != FileReadStatus::Ok)
        return false;
    if (SoftByteKeptOutOfText()) {
        // The soft spaces get a byte no character of the text can be, chosen
        // before the one read: neither a character as read (the conversion
        // keeps the byte as it stands) nor one as converted.
        TByteSet incoming = WsTextBytes(bytes);
        if (Charset() != 0)
            for (int b = 0; b < 256; ++b)
                if (incoming.test(size_t(b)))
                    incoming.set(DosToAnsiTable[size_t(b)]);
        MakeRoomForBytes(incoming);
    }
    WsReadOptions options;
    options.unwrapped = UnwrappedMode;
    // Where the text left no byte free, soft spaces are read as blanks.
    options.softChar = IndentChar(nullptr) == 0 && SoftSpacesAsBlanks() ? ' ' : IndentChar(nullptr);
    options.distinguishTabs = DistinguishWsTabs();
    options.mixedSnowChars = MixedSnowChars();
    WsReadResult read = ReadWordStar(bytes, options);
    LoadedTextCrLf = std::move(read.textCrLf);
    LastWsReadCost = {1, bytes.capacity() + read.text.capacity()};
    std::string().swap(bytes);
    if (read.text.size() >= size_t(INT32_MAX)) {
        LastFileRead = FileReadResult{FileReadStatus::Unreadable, EFBIG};
        return false;
    }
    ShowWordStarNotices(read.hyphens, read.problems);
    if (read.text.empty())
        return true;
    // WordStar text is in code page 850; a document kept in 1252 gets it
    // converted, all but the soft-space characters, which are already the
    // document's own.
    if (Charset() != 0) {
        AddConversionLoss(TableLoss(read.text, true, IndentChar(nullptr)), false);
        convertKeepingSoftSpaces(read.text, read.text.size(), DosToAnsiTable, IndentChar(nullptr));
    }
    read.text += '\0';
    Buffer.swap(read.text);
    Length = int32_t(Buffer.size());
    return true;
}

bool TBothEditor::WriteWordStarFile(const QString &FileName, const std::function<bool(WsStreamWriter &, bool &)> &Feed,
                                    const TTextCrLf *TextCrLf)
{
    WsWriteOptions options;
    options.textCrLf = TextCrLf;
    options.unwrapped = UnwrappedMode;
    options.softChar = IndentChar(nullptr);
    options.noSoftReturns = NoWsSoftReturns();
    const std::string backup =
        PendingBackupName.isEmpty() ? std::string() : FileNameBytes(PendingBackupName).toStdString();
    bool refused = false;
    auto produce = [&](const std::function<bool(std::string_view)> &write) {
        WsStreamWriter writer(options, write);
        return Feed(writer, refused) && writer.Finish();
    };
    // A temporary file renamed into place: a failed write leaves the old file.
    if (writeFileSafely(FileNameBytes(FileName).toStdString(), produce, backup).ok)
        return true;
    if (refused)
        return false;
    ShowStatusText(QString());
    const std::string name = fromQString(FileName, false);
    information(german() ? "Datei " + name + " kann nicht geschrieben werden" : "file " + name + " cannot be written.");
    SetFocus();
    return false;
}

bool TBothEditor::WriteBufferToFile(const QString &FileName, std::string &Buffer, int32_t &Length)
{
    if (IsPlainFileType(FileName))
        return TNotMEditor::WriteBufferToFile(FileName, Buffer, Length);
    const TTextCrLf textCrLf = std::exchange(BufferTextCrLf, {});
    if (Length < 0) {
        std::string().swap(Buffer);
        return false;
    }
    const size_t count = std::min(size_t(Length > 0 ? Length - 1 : 0), Buffer.size());
    // WordStar text is in code page 850.
    if (Charset() != 0) {
        AddConversionLoss(TableLoss(std::string_view(Buffer.data(), count), false, IndentChar(nullptr)), true);
        convertKeepingSoftSpaces(Buffer, count, AnsiToDosTable, IndentChar(nullptr));
    }
    const bool ok = WriteWordStarFile(
        FileName, [&](WsStreamWriter &writer, bool &) { return writer.Feed(std::string_view(Buffer.data(), count)); },
        &textCrLf);
    std::string().swap(Buffer);
    return ok;
}

std::string TBothEditor::FileFormOfBuffer(const QString &FileName, std::string &Buffer, int32_t &Length)
{
    if (IsPlainFileType(FileName))
        return TNotMEditor::FileFormOfBuffer(FileName, Buffer, Length);
    const size_t count = Length > 0 ? std::min(size_t(Length - 1), Buffer.size()) : 0;
    // As WriteBufferToFile writes it.
    if (Charset() != 0)
        convertKeepingSoftSpaces(Buffer, count, AnsiToDosTable, IndentChar(nullptr));
    WsWriteOptions options;
    options.unwrapped = UnwrappedMode;
    options.softChar = IndentChar(nullptr);
    options.noSoftReturns = NoWsSoftReturns();
    std::string bytes = WriteWordStar(std::string_view(Buffer.data(), count), options).bytes;
    std::string().swap(Buffer);
    return bytes;
}

bool TBothEditor::StreamTextToFile(const QString &FileName)
{
    if (IsPlainFileType(FileName))
        return TNotMEditor::StreamTextToFile(FileName);
    const bool convert = Charset() != 0;
    const unsigned char softChar = IndentChar(nullptr);
    TTextCrLf textCrLf;
    const NotedTextCrLf noted(*this, textCrLf);
    return WriteWordStarFile(
        FileName,
        [&](WsStreamWriter &writer, bool &refused) {
        return TextInPieces(
            [&](std::string &piece, int32_t &length, bool last) {
                // The closing NUL of the buffer is not text.
                const size_t count = std::min(size_t(std::max(length - (last ? 1 : 0), 0)), piece.size());
                if (convert) {
                    AddConversionLoss(TableLoss(std::string_view(piece.data(), count), false, softChar), true);
                    convertKeepingSoftSpaces(piece, count, AnsiToDosTable, softChar);
                }
                return writer.Feed(std::string_view(piece.data(), count));
            },
            refused);
        },
        &textCrLf);
}

bool TBothEditor::LoadFromFile(const QString &FileName)
{
    const QString before = GetCaption();
    const QString shown = toQString(german() ? "Laden von " : "loading ", false) + FileName;
    SetCaption(shown);
    const bool result = TNotMEditor::LoadFromFile(FileName);
    if (GetCaption() == shown)
        SetCaption(before);
    UpdateCaption();
    // The status starts over with the new text: its page is reported even
    // when it bears the number the old text showed, and ^QP goes to the
    // cursor of the new text, not to a place in the one it replaced.
    StatusPage = 0;
    UpdateStatusLine(true);
    JumpBackPos = CursorPos();
    return result;
}

bool TBothEditor::SaveToFile(const QString &FileName)
{
    const QString before = GetCaption();
    const QString shown = toQString(german() ? "Speichern von " : "saving ", false) + FileName;
    SetCaption(shown);
    ConversionLoss = {};
    const bool result = TNotMEditor::SaveToFile(FileName);
    if (GetCaption() == shown)
        SetCaption(before);
    UpdateCaption();
    UpdateStatusLine(true);
    // Said once for the whole text.
    if (result)
        TellConversionLoss();
    ConversionLoss = {};
    return result;
}
