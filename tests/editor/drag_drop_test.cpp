// Dragging the block and dropping files, with the drop steps called directly
// (the offscreen platform runs no real drag).
#include "view_fixture.h"

#include "editor/clipping_file.h"
#include "frame/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace {

// Each override records the action a drop chose in Calls instead of doing it, so a test can check
// which action was picked while the text stays as it was.
class DropEditor : public LoggingEditor {
public:
    using LoggingEditor::LoggingEditor;
    std::vector<std::string> Calls;
    TShiftState Keyboard = 0;
    TEditor *CopiedTo = nullptr;

    void MoveBlock() override { Calls.push_back("MoveBlock"); }
    void CopyBlock() override { Calls.push_back("CopyBlock"); }
    void CopyBlockToEditor(TEditor *Target) override
    {
        Calls.push_back("CopyBlockToEditor");
        // CopiedTo keeps the target so a test can check that the copy went to the editor it was
        // dropped on.
        CopiedTo = Target;
    }
    void InsertText(std::string_view Text, bool Mark) override
    {
        Calls.push_back("InsertText " + std::string(Text) + (Mark ? " marked" : ""));
    }
    bool InsertFile(const QString &Name) override
    {
        Calls.push_back("InsertFile " + Name.toStdString());
        return true;
    }

protected:
    // The drop code reads the modifier keys through this, so a test sets Keyboard instead of
    // holding real keys.
    TShiftState CurrentKeyboardShift() const override { return Keyboard; }
};

struct DragDropTest : ::testing::Test {
    void SetUp() override
    {
        // Clipping files are made under XDG_RUNTIME_DIR, so pointing it at a fresh temporary
        // folder keeps them apart and lets the tests check their path. TearDown puts back the
        // value saved here.
        ASSERT_TRUE(runtime.isValid());
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        editor.reset(MakeShownEditor<DropEditor>());
        SetLines(*editor, {"Hello world, this is a test", "second line", "third line"});
        editor->SetBlockBeginAt(editor->LineByNumber(1), 1);
        editor->SetBlockEndAt(editor->LineByNumber(1), 28);
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", savedRuntime); }

    QPoint CellPoint(int row, int col) const
    {
        // The +1 and +2 put the point just inside the cell, past its left and top edges, so it
        // maps to that row and column and not the one before.
        return QPoint(editor->WindowColumnX(col) + 1, editor->RowTop(row) + 2);
    }
    QTemporaryDir runtime;
    QByteArray savedRuntime;
    std::unique_ptr<DropEditor> editor;
};

TEST_F(DragDropTest, TheDraggedBlockLivesInAPrivateClippingFileUntilTheDragEnds)
{
    ASSERT_TRUE(editor->DoStartDrag());
    const QString path = QString::fromStdString(editor->ClippingFile);
    ASSERT_FALSE(path.isEmpty());
    // The file sits under the runtime folder and is named after the block's text, so a receiver
    // sees a readable name.
    EXPECT_TRUE(path.startsWith(runtime.path()));
    EXPECT_TRUE(path.endsWith("/Hello_world_this^is_a_test.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Hello world, this is a test"));
    file.close();
    struct stat st {};
    ASSERT_EQ(stat(QFileInfo(path).absolutePath().toLocal8Bit().constData(), &st), 0);
    // Only the owner may enter the folder that holds the clipping file.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    editor->DoEndDrag(nullptr, 0, 0); // dropped outside the program
    // Ending the drag forgets the path at once, although the file itself stays for now.
    EXPECT_TRUE(editor->ClippingFile.empty());
    // A moment's grace for a receiver that still reads it, then it goes.
    EXPECT_TRUE(QFile::exists(path));
    // Removing the waiting files deletes the one this drag left.
    RemoveWaitingClippingFiles();
    EXPECT_FALSE(QFile::exists(path));
}

// Names that are not UTF-8 (a runtime folder, a document's extension) reach
// the clipping file and its removal byte for byte.
TEST_F(DragDropTest, TheClippingFileKeepsTheSystemsBytes)
{
    const std::string folder = runtime.path().toStdString() + "/run\xE4";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
    editor->SetFileName(FileNameFromBytes(QByteArray::fromStdString(runtime.path().toStdString() + "/doc.w\xE9")));
    ASSERT_TRUE(editor->DoStartDrag());
    const std::string path = editor->ClippingFile;
    // An rfind at position 0 is a starts-with test: the clippings folder lies directly inside the
    // non-UTF-8 runtime folder.
    EXPECT_EQ(path.rfind(folder + "/morvel-clippings-", 0), 0u) << path;
    // The last three bytes are the document's extension, copied without conversion.
    EXPECT_EQ(path.substr(path.size() - 3), ".w\xE9");
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    editor->DoEndDrag(nullptr, 0, 0);
    RemoveWaitingClippingFiles();
    // stat now fails, so the removal found the file by the same bytes.
    EXPECT_NE(::stat(path.c_str(), &st), 0);
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing.
    std::filesystem::remove_all(std::filesystem::path(folder), ignored);
}

TEST_F(DragDropTest, NoBlockNoDrag)
{
    editor->UnmarkBlock();
    // With no marked block there is nothing to drag, and no clipping file is made.
    EXPECT_FALSE(editor->DoStartDrag());
    EXPECT_TRUE(editor->ClippingFile.empty());
}

TEST_F(DragDropTest, ADropOnTheSameViewMovesTheBlockOrCopiesItWithCtrl)
{
    const QPoint target = CellPoint(3, 4);
    ASSERT_TRUE(editor->DragOver(editor.get(), target.x(), target.y()));
    // DragDrop puts the cursor where the block was dropped. Only DoEndDrag then moves the block,
    // because the drop landed on the dragging view itself.
    editor->DragDrop(editor.get(), target.x(), target.y());
    EXPECT_EQ(editor->CursorLineNo, 3);
    editor->DoEndDrag(editor.get(), target.x(), target.y());
    EXPECT_EQ(editor->Calls, std::vector<std::string>{"MoveBlock"});

    editor->Calls.clear();
    // The test sets DraggedOver itself, as a DragOver would, and marks Ctrl as held at the last
    // mouse event, so the same drop copies instead of moving.
    editor->DraggedOver = true;
    editor->LastMouseShift = ssCtrl;
    editor->DoEndDrag(editor.get(), target.x(), target.y());
    EXPECT_EQ(editor->Calls, std::vector<std::string>{"CopyBlock"});
}

TEST_F(DragDropTest, ADropInsideTheBlockDoesNothing)
{
    const QPoint inside = CellPoint(1, 5);
    editor->DragOver(editor.get(), inside.x(), inside.y());
    editor->DoEndDrag(editor.get(), inside.x(), inside.y());
    EXPECT_TRUE(editor->Calls.empty());
}

TEST_F(DragDropTest, ADropOnAnotherEditorCopiesIntoIt)
{
    std::unique_ptr<DropEditor> other(MakeShownEditor<DropEditor>());
    editor->DraggedOver = true;
    // The coordinates do not matter here: the target is another editor, so the block is copied
    // into it.
    editor->DoEndDrag(other.get(), 5, 5);
    EXPECT_EQ(editor->Calls, std::vector<std::string>{"CopyBlockToEditor"});
    EXPECT_EQ(editor->CopiedTo, other.get());
}

TEST_F(DragDropTest, AReadOnlyDocumentRefusesTheDrop)
{
    editor->SetReadOnly(true);
    const QPoint target = CellPoint(3, 4);
    // A read-only document turns the drag away while it is still over the view, so no drop can
    // follow.
    EXPECT_FALSE(editor->DragOver(editor.get(), target.x(), target.y()));
}

TEST_F(DragDropTest, ADroppedFileInsertsItsTextNameOrPath)
{
    editor->DroppedFileName = "a/b/notes.txt";
    const QPoint at = CellPoint(2, 1);

    editor->Keyboard = ssShift;
    // With no source editor the drop uses DroppedFileName. Shift inserts only the name, Shift with
    // Ctrl inserts the path as given, both marked, and no modifier inserts the file's content
    // through InsertFile.
    editor->DragDrop(nullptr, at.x(), at.y());
    editor->Keyboard = ssShift | ssCtrl;
    editor->DragDrop(nullptr, at.x(), at.y());
    editor->Keyboard = 0;
    editor->DragDrop(nullptr, at.x(), at.y());
    EXPECT_EQ(editor->Calls, (std::vector<std::string>{"InsertText notes.txt marked",
                                                       "InsertText a/b/notes.txt marked",
                                                       "InsertFile a/b/notes.txt"}));
}

} // namespace
