// The editor's adapters of the pure conversions: Word text on load, pasted
// line ends, the code-page marker of a file.
#include "document/general_editor.h"
#include "editor/file_reader.h"
#include "frame/codepages.h"
#include "frame/files.h"

#include "document/code_page_marker.h"
#include "document/line_end_conversion.h"
#include "document/word_doc_import.h"

#include <QFile>

void TGeneralEditor::ConvertLoadedBuffer(std::string &Buffer, int32_t &Length)
{
    // What the last load found stays while a file is put into its text.
    if (!InsertingFile) {
        LoadedFromWord = false;
        WordCharactersReplaced = 0;
    }
    TWrapEditor::ConvertLoadedBuffer(Buffer, Length);
    if (!ReadWordDocuments || Length < 1)
        return;
    // Code page 850 writes what it has no form for as a blank: a letter
    // code page 1252 lacks is one too, not a "?" beside the blanks.
    const bool intoOem = InsertingFile && Charset() == 0;
    // The buffer ends in the NUL that the file does not hold.
    std::optional<WordDocumentText> text =
        ReadWordDocumentText(std::string_view(Buffer.data(), size_t(Length - 1)), intoOem ? ' ' : '?');
    if (!text)
        return;
    if (InsertingFile) {
        // The insert takes it from code page 1252 into the text's own
        // (FileCodePageAnsi); the document stays as it is.
        InsertedWordText = true;
        // Into code page 850 the letters Word had no 1252 form for are
        // blanks, counted with what the table into 850 loses afterwards.
        if (intoOem)
            AddConversionLoss(CodePageLoss{text->Replaced, false}, true);
        else
            InsertedCharactersLost = text->Replaced;
    }
    text->Text += '\0';
    Buffer.swap(text->Text);
    Length = int32_t(Buffer.size());
    if (InsertingFile)
        return;
    LoadedFromWord = true;
    WordCharactersReplaced = text->Replaced;
    if (WordTextIsAnsi)
        SetCharset(true);
    SetAnsiFile(true);
}

bool TGeneralEditor::LoadsInPieces(const QString &FileName)
{
    if (!TWrapEditor::LoadsInPieces(FileName))
        return false;
    // A Word document shows in its first two bytes.
    return !ReadWordDocuments || !LooksLikeWordDocumentStart(readFileHead(FileNameBytes(FileName).toStdString(), 2));
}

void TGeneralEditor::ConvertPastedLineEnds(std::string &Buffer, int32_t &Length)
{
    if (Length < 0 || size_t(Length) > Buffer.size())
        return;
    Buffer.resize(size_t(Length));
    if (::ConvertPastedLineEnds(Buffer))
        Length = int32_t(Buffer.size());
}

int TGeneralEditor::FileCodePageMarker(const QString &Name)
{
    return ::FileCodePageMarker(FileNameBytes(Name).toStdString());
}
