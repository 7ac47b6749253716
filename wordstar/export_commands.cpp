// The export and import commands: the dialogs, the choice of text and
// format, and the checked writing of the generators' bytes.
#include "wordstar/wordstar_editor.h"

#include "editor/file_reader.h"
#include "frame/codepages_qt.h"
#include "frame/file_dialog_suffixes.h"
#include "frame/files.h"
#include "frame/helpers.h"
#include "frame/language_texts.h"
#include "frame/modal.h"

#include <QFileInfo>

#include <algorithm>
#include <cctype>

// Both values persist between commands: the text export options, and the code page of the last
// import.
TxtExportOptions ExportOptions;
bool ImportAnsi = true;

namespace {

bool german() { return Language == 1; }

std::string NameInText(const QString &FileName)
{
    return fromQString(QFile::decodeName(FileNameBytes(FileName)), false);
}

// The text of a buffer without its closing NUL (a NUL byte inside is text).
std::string_view BufferText(const std::string &Buffer, int32_t Length)
{
    // Length counts the closing NUL, so a Length of 0 or 1 gives empty text. The min keeps the
    // view inside the buffer.
    return std::string_view(Buffer.data(), std::min(Buffer.size(), size_t(std::max(Length - 1, 0))));
}

QString WithExtension(const QString &Name, const QString &Extension)
{
    const QFileInfo info(Name);
    // Only the last extension is replaced: "dir/a.b.WS" becomes "dir/a.b.TXT". A name like ".ws"
    // has an empty base name and becomes ".ws.TXT". A bare name gets no "./" unless it was typed
    // with one.
    const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    return (info.path() == "." && !Name.startsWith("./") ? QString() : info.path() + "/") + base + "." + Extension;
}

} // namespace

ExportSource TWordstarEditor::ExportSourceOfDocument()
{
    ExportSource source;
    source.ansi = Charset() != 0;
    source.softChar = IndentChar(nullptr);
    // When the soft byte is kept out of the text, the stored byte stands in the buffer instead of
    // the soft character.
    source.softWrittenAs = SoftByteKeptOutOfText() ? StoredSoftByte : source.softChar;
    source.markerLine = CodePageMarker() != PunktNO;
    source.unwrapped = UnwrappedMode;
    return source;
}

void TWordstarEditor::ExportDialog()
{
    const bool block = BlockMarked();
    FileDialogRequest request;
    request.save = true;
    request.title = toQString(std::string(block ? LangShort("Exportiere markierten Block", "Export Selected Text")
                                                : LangShort("Exportiere gesamten Text", "Export whole text")) +
                                  LangShort(" als TXT/RTF/HTML-Datei", " as TXT/RTF/HTML file"),
                              false);
    // The formats in the order of the filters: text, HTML, RTF.
    const QStringList suffixes = {"TXT", "HTML", "RTF"};
    request.defaultSuffix = suffixes[0];
    request.filterSuffixes = suffixes;
    request.fileName = WithExtension(FileName(), suffixes[0]);
    request.filters = {toQString(LangShort("Textdatei", "text file"), false) + " (*.TXT *.txt)",
                       toQString(LangShort("HTML-Datei", "HTML file"), false) + " (*.HTML *.html)",
                       toQString(LangShort("RTF-Datei", "RTF file"), false) + " (*.RTF *.rtf)"};
    // Overwriting is confirmed below, after the format's suffix has been added, so the check sees
    // the final name.
    request.confirmOverwrite = false;
    const FileDialogAnswer answer = modalDriver().fileDialog(request);
    if (answer.fileName.isEmpty())
        return;
    // The filter, not the name typed, decides the format; a name typed
    // without an extension gets the format's.
    const int format = answer.filterIndex == 1 || answer.filterIndex == 2 ? answer.filterIndex : 0;
    const QString name = WithDefaultSuffix(answer.fileName, suffixes[format]);
    // The existence check also catches empty files, whose size is 0.
    if (FileSizeByName(FileNameBytes(name).toStdString()) > 0 || QFileInfo::exists(name)) {
        const std::string text = german() ? "Datei " + NameInText(name) + " ist schon vorhanden. \xDC" "berschreiben?"
                                          : "File " + NameInText(name) + " already exists. Overwrite?";
        if (MessageBox(text, mtConfirmation, mbYesNo) != mrYes)
            return;
    }
    // The TXT options are reset to these defaults on each export before the dialog. Cancelling
    // that dialog aborts the export.
    if (format == 0) {
        ExportOptions.ExportAnsi = true;
        ExportOptions.ExportDotCommands = true;
        ExportOptions.ExportComments = true;
        ExportOptions.SnowToSpace = false;
        ExportOptions.SnowToTab = false;
        if (!AskTxtExportOptions(ExportOptions))
            return;
    }
    std::string buffer;
    int32_t length = 0;
    const bool got = block ? GetBlockText(buffer, length) : GetAllText(buffer, length);
    // A failed fetch that returned length 0 still exports empty text. Only a failure with content
    // aborts.
    if (!got && length != 0)
        return;
    const bool exported = format == 1   ? ExportHtml(name, buffer, length)
                          : format == 2 ? ExportRtf(name, buffer, length)
                                        : ExportTxt(name, buffer, length);
    if (!exported)
        MessageBox(LangShort("Exportieren fehlgeschlagen", "file export failed"), mtError, mbOKOnly);
    SetFocus();
}

bool TWordstarEditor::ExportTxt(const QString &FileName, const std::string &Buffer, int32_t Length)
{
    const TxtExportResult result = TxtExportBytes(BufferText(Buffer, Length), ExportSourceOfDocument(), ExportOptions);
    if (!WriteWholeFile(FileNameBytes(FileName).toStdString(), result.bytes)) {
        MessageBox(german() ? "Datei " + NameInText(FileName) + " kann nicht geschrieben werden."
                            : "file " + NameInText(FileName) + " cannot be written.",
                   mtInformation, mbOKOnly);
        return false;
    }
    if (result.warning)
        MessageBox(german() ? "Warnung: Die Datei enth\xE4lt ~ und/oder ^ Zeichen, diese d\xFCrfen aber nicht verwendet "
                              "werden. (~ = Schneezeichen, ^ = Drucksteuerzeichen)"
                            : "Warning: The file contains ~ and/or ^ chars which are not allowed here. (~ = soft char, "
                              "^ = printer char)",
                   mtInformation, mbOKOnly);
    return true;
}

bool TWordstarEditor::ExportHtml(const QString &FileName, const std::string &Buffer, int32_t Length)
{
    if (!WriteWholeFile(FileNameBytes(FileName).toStdString(),
                        HtmlExportBytes(BufferText(Buffer, Length), ExportSourceOfDocument()))) {
        MessageBox(german() ? "Datei " + NameInText(FileName) + " kann nicht geschrieben werden."
                            : "file " + NameInText(FileName) + " cannot be written.",
                   mtInformation, mbOKOnly);
        return false;
    }
    return true;
}

bool TWordstarEditor::ExportRtf(const QString &FileName, const std::string &Buffer, int32_t Length)
{
    if (!WriteWholeFile(FileNameBytes(FileName).toStdString(),
                        RtfExportBytes(BufferText(Buffer, Length), ExportSourceOfDocument()))) {
        // RTF failures report through the status line and the error text, unlike the other two
        // formats.
        ShowStatusText(QString());
        ErrorMessage(LanguageTexts[173] + ": " + NameInText(FileName));
        return false;
    }
    return true;
}

void TWordstarEditor::ImportTxt()
{
    FileDialogRequest request;
    request.title = toQString(LangShort("importiere TXT-Datei", "import TXT file"), false);
    request.defaultSuffix = "TXT";
    request.filters = {toQString(LangShort("Textdatei", "text file"), false) + " (*.TXT *.txt)"};
    const FileDialogAnswer answer = modalDriver().fileDialog(request);
    if (answer.fileName.isEmpty())
        return;
    // Only the marker of the first line counts here: the text itself is read
    // once, by the insertion below.
    const std::string bytes = readFileHead(FileNameBytes(answer.fileName).toStdString(), 4);
    // Only the first line of the first 4 bytes is checked. ".WIN" means ANSI and ".IBM" means the
    // OEM page; any other start asks, with ANSI proposed.
    std::string first = bytes.substr(0, std::min(bytes.find_first_of("\r\n"), bytes.size()));
    for (char &c : first)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    if (first.rfind(".WIN", 0) == 0) {
        ImportAnsi = true;
    } else if (first.rfind(".IBM", 0) == 0) {
        ImportAnsi = false;
    } else {
        ImportAnsi = true;
        if (!AskImportCodePage(ImportAnsi))
            return;
    }
    // The document's ANSI flag is switched only for the insertion and then restored. ImportMode is
    // on only while InsertFile runs.
    const bool fileAnsi = AnsiFile();
    SetAnsiFile(ImportAnsi);
    ImportMode = true;
    InsertFile(answer.fileName);
    ImportMode = false;
    SetAnsiFile(fileAnsi);
}
