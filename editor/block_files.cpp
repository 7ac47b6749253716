// Reading a file into the text (^KR) and writing the block to a file (^KW).
#include "editor/editor.h"
#include "frame/caption_text.h"
#include "frame/language_texts.h"
#include "frame/modal.h"

#include <QFileInfo>

namespace {

// The default extension a file dialog gets from a mask: what follows its
// first '.', nothing for "*".
QString MaskExtension(const QString &mask)
{
    const qsizetype dot = mask.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : mask.mid(dot + 1);
}

} // namespace

// The filter and default suffix come from FileMask's extension only when it names one: "*.txt"
// gives the filter "*.txt" and the suffix "txt", while "*" and "*.*" give neither.
FileDialogRequest TEditor::BlockFileDialogRequest(bool Save) const
{
    FileDialogRequest request;
    request.save = Save;
    request.title = CaptionToUTF8(LanguageTexts[Save ? 64 : 63]);
    request.fileName = FileMask;
    const QString ext = MaskExtension(FileMask);
    if (!ext.isEmpty() && ext != QLatin1String("*")) {
        request.filters << QStringLiteral("*.%1").arg(ext);
        request.defaultSuffix = ext;
    }
    return request;
}

void TEditor::ReadFileIntoText()
{
    FileDialogRequest request = BlockFileDialogRequest(false);
    PrepareOpenDialog(request);
    const FileDialogAnswer answer = modalDriver().fileDialog(request);
    // An empty answer ends here with nothing changed.
    if (answer.fileName.isEmpty())
        return;
    BlockFileName = answer.fileName;
    // A name that exists but is not a regular file, such as a directory, gets the not-found
    // message too.
    if (QFileInfo::exists(BlockFileName) && QFileInfo(BlockFileName).isFile())
        InsertFile(BlockFileName);
    else
        ErrorMessage(FileNotFoundMessage(BlockFileName));
}

void TEditor::WriteBlockToFile()
{
    FileDialogRequest request = BlockFileDialogRequest(true);
    PrepareSaveDialog(request);
    const FileDialogAnswer answer = modalDriver().fileDialog(request);
    if (answer.fileName.isEmpty())
        return;
    QString name = answer.fileName;
    const QString ext = MaskExtension(FileMask);
    // A chosen name without a suffix gets the mask's extension before the overwrite question:
    // "notes" under "*.txt" becomes "notes.txt".
    if (!ext.isEmpty() && ext != QLatin1String("*") && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + ext;
    // Any answer but 6 stops here, before BlockFileName changes.
    if (AskOverwrite(name) != 6)
        return;
    BlockFileName = name;
    std::string buffer;
    int32_t length = 0;
    bool got = false;
    {
        // The noted setting lasts only for this scope, so it covers gathering the text but not the
        // write.
        const NotedTextCrLf noted(*this, BufferTextCrLf);
        got = TextToWrite(buffer, length);
    }
    if (!got)
        return;
    // Clearing it before and after keeps the report to the losses of this one write.
    ConversionLoss = {};
    if (WriteBufferToFile(name, buffer, length))
        TellConversionLoss();
    ConversionLoss = {};
}

bool TEditor::TextToWrite(std::string &Buffer, int32_t &Length)
{
    // Without a marked block, GetBlockText is not called.
    return BlockMarked() && GetBlockText(Buffer, Length);
}
