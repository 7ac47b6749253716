// Reading a file into the document a piece at a time: each piece gets its
// line ends and code page as the whole buffer would, and goes straight into
// the lines. A large file then costs its lines and one small buffer, not a
// buffer of its size besides (whose fresh pages the system must clear first).
#include "editor/editor.h"

#include "editor/code_page_buffers.h"
#include "editor/file_reader.h"
#include "editor/line_ends.h"
#include "editor/line_storage.h"
#include "frame/codepages.h"
#include "frame/files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <QWindow>

namespace {

// The file's bytes as the text wants them, piece by piece. A CR at the end
// of a piece waits for the next one, where an LF may make it a CR LF.
class LoadedPieces {
public:
    LoadedPieces(FilePieces &File, bool FileAnsi, bool MemoryOem, unsigned char Kept)
        : File(File)
        , FileAnsi(FileAnsi)
        , MemoryOem(MemoryOem)
        , Kept(Kept)
    {
    }

    // The next piece; empty at the end, and also when reading failed (then
    // Failure is set).
    std::string_view Next()
    {
        size_t size = 0;
        while (size == 0) {
            if (Failure.status != FileReadStatus::Ok)
                return {};
            const size_t carried = CrWaits ? 1 : 0;
            Piece.resize(carried + TEditor::LoadPieceBytes);
            if (CrWaits)
                Piece[0] = '\r';
            const long n = File.read(Piece.data() + carried, TEditor::LoadPieceBytes);
            if (n < 0) {
                Failure = File.failure();
                return {};
            }
            if (n == 0 && !CrWaits)
                return {};
            Total += size_t(n);
            // The file grew while it was read: what comes beyond its size
            // must still find room, or the load stops as for a file too large.
            if (Total > File.expectedSize() && (Total >= size_t(INT32_MAX) || !LineTextRoomFor(size_t(n)))) {
                Failure = FileReadResult{FileReadStatus::Unreadable, Total >= size_t(INT32_MAX) ? EFBIG : ENOMEM};
                return {};
            }
            size = carried + size_t(n);
            CrWaits = n > 0 && Piece[size - 1] == '\r';
            if (CrWaits)
                --size; // a piece of a lone CR reads on
        }
        Piece.resize(size);
        // Lines from other systems end in LF or CR alone; the text keeps CR LF.
        normalizeLineEnds(Piece);
        if (FileAnsi && MemoryOem) {
            Loss += TableLoss(Piece, false, Kept);
            AnsiToOemBuffer(Piece, int64_t(Piece.size()), Kept);
        } else if (!FileAnsi && !MemoryOem) {
            Loss += TableLoss(Piece, true, Kept);
            OemToAnsiBuffer(Piece, int64_t(Piece.size()), Kept);
        }
        if (std::memchr(Piece.data(), '\t', Piece.size())) {
            Tabs = true;
            // The blanks a TAB becomes need room too: a file of TABs that
            // fits as bytes would run out of it half way.
            if (!LineTextRoomForText(Piece)) {
                Failure = FileReadResult{FileReadStatus::Unreadable, ENOMEM};
                return {};
            }
        }
        return Piece;
    }

    FileReadResult Failure{FileReadStatus::Ok, 0};
    // What the conversion into the memory's code page did not bring over.
    CodePageLoss Loss;
    bool Tabs = false;

private:
    FilePieces &File;
    const bool FileAnsi;
    const bool MemoryOem;
    const unsigned char Kept;
    std::string Piece;
    size_t Total = 0;
    bool CrWaits = false;
};

} // namespace

bool TEditor::LoadsInPieces(const QString &)
{
    // A block the text overwrites is deleted first, as the whole text does it.
    return !TextOnlyTarget && LineCount() == 1 && LineLength(FirstLine()) == 0
           && !(HasOption(eoOverwriteBlock) && BlockMarked());
}

bool TEditor::LoadTextInPieces(const QString &FileName)
{
    FilePieces file;
    LastFileRead = file.open(FileNameBytes(FileName).toStdString());
    if (LastFileRead.status != FileReadStatus::Ok)
        return false;
    if (file.expectedSize() >= size_t(INT32_MAX)) {
        LastFileRead = FileReadResult{FileReadStatus::Unreadable, EFBIG};
        return false;
    }
    // Refused whole, as a file that cannot be read: nothing is lost half way.
    if (!LineTextRoomFor(file.expectedSize())) {
        LastFileRead = FileReadResult{FileReadStatus::Unreadable, ENOMEM};
        return false;
    }
    // A plain file holds text only: every byte is converted as a character.
    LoadedPieces pieces(file, FileCodePageAnsi(FileName), Charset() == 0, 0);
    const unsigned char mark = LineMarkByte();
    bool markRead = false;
    // The block and markers of the empty document, on its one line or
    // nowhere, for a load that fails half way.
    const TICB block = GetBlock();
    const bool blockVisible = BlockVisible();
    constexpr int markerCount = 10;
    TEditorPos markers[markerCount] = {};
    for (int n = 0; n < markerCount; ++n)
        MarkerPosition(n, markers[n]);
    TLineX end;
    {
        // Every line comes new: the caches that follow changes line by line
        // are told once, not for each line read.
        const TWholeTextChange wholeText(Doc());
        bool startShown = !ShowStartWhileLoading || file.expectedSize() <= LoadPieceBytes;
        bool firstGiven = false;
        InsertStreamPieces(
            [&]() {
                if (firstGiven && !startShown) {
                    startShown = true;
                    ShowLoadedStart();
                }
                firstGiven = true;
                const std::string_view piece = pieces.Next();
                markRead = markRead || (mark != 0 && !piece.empty() && std::memchr(piece.data(), mark, piece.size()));
                return piece;
            },
            false, end);
    }
    if (pieces.Failure.status == FileReadStatus::Ok) {
        LastFileReadTabs = pieces.Tabs;
        if (markRead && !MarkByteLoadedAsText()) {
            // The lines took the byte as the mark: they are made again.
            DeleteWholeText();
            return LoadTextInPieces(FileName);
        }
        AddConversionLoss(pieces.Loss, Charset() == 0);
        return true;
    }
    // Part of the file is no document: the text read so far goes again, and
    // the document stays as empty as it was. As a stream: a column would
    // also copy its text for undo when there may be no room left for it.
    LastFileRead = pieces.Failure;
    DeleteWholeText();
    ClearBlockFlags();
    SetBlock(TICB{TLineX{block.Begin.Line ? FirstLine() : nullptr, block.Begin.Col},
                  TLineX{block.End.Line ? FirstLine() : nullptr, block.End.Col}});
    SetBlockFlags();
    SetBlockVisible(blockVisible);
    for (int n = 0; n < markerCount; ++n)
        SetMarker(n, markers[n]);
    return false;
}

void TEditor::ShowLoadedStart()
{
    // Only a window the user already sees: a paint before that is never shown.
    const QWindow *window = this->window() ? this->window()->windowHandle() : nullptr;
    if (!FirstShown || !isVisible() || !window || !window->isExposed())
        return;
    const int32_t held = std::exchange(UpdateCount, 0);
    repaint();
    UpdateCount = held;
}
