// A block dragged with the right mouse button from one document window into
// another, of this program or of a second run of it, and the bytes the target
// file holds after ^KS. The offscreen platform runs no real drag: the steps
// of a drag inside the program are called as the drag calls them, and a drag
// from another run arrives as Qt delivers it, as events carrying no source.
#include "tests/support/key_script.h"
#include "tests/wordstar/tool_window_placeholders.h"
#include "tests/wordstar/wordstar_fixture.h"

#include "editor/clipping_file.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Between { OneProgram, TwoPrograms };

class BlockDragTest : public WordstarTest {
protected:
    QByteArray savedRuntime;
    std::vector<tEditorForm *> forms;

    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        // The clipping files go to a folder of the test's own.
        QDir(dir.path()).mkpath("runtime");
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", dir.filePath("runtime").toUtf8());
    }
    void TearDown() override
    {
        RemoveWaitingClippingFiles();
        for (tEditorForm *form : forms)
            delete form;
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        WordstarTest::TearDown();
    }

    // A document window on a file of these bytes, shown and past its start.
    TestWordstarEditor *Window(const std::string &name, const std::string &bytes)
    {
        WriteFile(Path(name).toStdString(), bytes);
        auto *form = new tEditorForm;
        forms.push_back(form);
        if (forms.size() == 1)
            setApplicationMainForm(form);
        auto *e = MakeEditor(form);
        e->LoadSettings();
        form->resize(700, 400);
        form->show();
        e->PrepareOpen();
        e->OpenDocument(Path(name), true, false);
        e->TickCount = 10;
        modal.messages.clear(); // the notice of a first run
        return e;
    }
    static QPoint Cell(TEditor &e, int row, int col) { return QPoint(e.WindowColumnX(col) + 1, e.RowTop(row) + 2); }
};

// The clipping file's bytes; its name is the system's bytes.
std::string ClippingBytes(const TEditor &source)
{
    std::ifstream file(source.ClippingFile, std::ios::binary);
    EXPECT_TRUE(file.good()) << source.ClippingFile;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The right button pressed and moved in the source (its block already
// written to the clipping file), the drop on the target's first cell; what
// lay in the clipping file meanwhile is returned.
std::string DragInOneProgram(TEditor &source, TEditor &target)
{
    EXPECT_TRUE(source.DoStartDrag());
    const std::string clipping = ClippingBytes(source);
    source.DraggedOver = true; // the drag began over the source
    const QPoint at(target.WindowColumnX(1) + 1, target.RowTop(1) + 2);
    EXPECT_TRUE(target.DragOver(&source, at.x(), at.y()));
    target.DragDrop(&source, at.x(), at.y());
    source.DoEndDrag(&target, 0, 0);
    return clipping;
}

// The same drag when the target is a window of another run of the program:
// the data reaches the widget under the pointer first and then, when it
// refuses, its parents, as Qt delivers a drag from outside.
std::string DragIntoAnotherProgram(TEditor &source, TEditor &target)
{
    EXPECT_TRUE(source.DoStartDrag());
    const std::string clipping = ClippingBytes(source);
    std::unique_ptr<QMimeData> data(source.BlockDragData());
    const QPointF at(target.WindowColumnX(1) + 1, target.RowTop(1) + 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), actions, data.get(), Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), actions, data.get(), Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QDropEvent drop(at, actions, data.get(), Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    source.DoEndDrag(nullptr, 0, 0);
    return clipping;
}

// A leading soft space, an umlaut and a degree sign that is text: the line
// "Grün 25°" in a WordStar file (code page 850) and in a Windows text file
// (code page 1252, whose soft space comes from a pasted TAB).
const std::string kWordStarLine = "\xA0Gr\x1B\x81\x1Cn 25\x1B\xF8\x1C\r\n";
const std::string kTextLine = "Gr\xFCn 25\xB0\r\n";

TEST_F(BlockDragTest, TheBlockArrivesInTheTargetsCodePageAndFormat)
{
    struct Case {
        const char *id;
        Between run;
        const char *sourceName;
        std::string sourceBytes;
        bool softSpaceTyped;    // a soft space put before the source's text
        std::string clipping;   // the clipping file while the drag runs
        const char *targetName;
        std::string expected;   // the target file after the drop and ^KS
    } const cases[] = {
        {"one program, .ws to .txt", Between::OneProgram, "a1.ws", kWordStarLine, false,
         "\xA0Gr\x1B\x81\x1Cn 25\x1B\xF8\x1C", "b1.txt", " Gr\xFCn 25\xB0x\r\n"},
        {"one program, .txt to .ws", Between::OneProgram, "c1.txt", kTextLine, true,
         "\xB0Gr\xFCn 25\xB0", "d1.ws", "\xA0Gr\x1B\x81\x1Cn 25\x1B\xF8\x1Cx\r\n"},
        {"one program, .ws to .ws", Between::OneProgram, "a2.ws", kWordStarLine, false,
         "\xA0Gr\x1B\x81\x1Cn 25\x1B\xF8\x1C", "e2.ws", "\xA0Gr\x1B\x81\x1Cn 25\x1B\xF8\x1Cx\r\n"},
        {"two programs, .ws to .txt", Between::TwoPrograms, "a3.ws", kWordStarLine, false,
         "\xA0Gr\x1B\x81\x1Cn 25\x1B\xF8\x1C", "b3.txt", " Gr\xFCn 25\xB0x\r\n"},
        {"two programs, .txt to .ws", Between::TwoPrograms, "c3.txt", kTextLine, true,
         "\xB0Gr\xFCn 25\xB0", "d3.ws", "\xA0Gr\x1B\x81\x1Cn 25\x1B\xF8\x1Cx\r\n"},
        {"two programs, .ws to .ws", Between::TwoPrograms, "a4.ws", "Gr\x1B\x81\x1Cn\r\n", false,
         "Gr\x1B\x81\x1Cn", "e4.ws", "Gr\x1B\x81\x1Cnx\r\n"},
        {"two programs, .ws to .ws with soft space and degree", Between::TwoPrograms, "a5.ws", kWordStarLine, false,
         "\xA0Gr\x1B\x81\x1Cn 25\x1B\xF8\x1C", "e5.ws", "\xA0Gr\x1B\x81\x1Cn 25\x1B\xF8\x1Cx\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        TestWordstarEditor *source = Window(c.sourceName, c.sourceBytes);
        if (c.softSpaceTyped)
            source->InsertText(std::string(1, char(source->IndentChar(nullptr))), false);
        PlayKeys(*source, "Home S-End");
        ASSERT_TRUE(source->BlockMarked());
        TestWordstarEditor *target = Window(c.targetName, "x\r\n");
        const std::string clipping =
            c.run == Between::OneProgram ? DragInOneProgram(*source, *target) : DragIntoAnotherProgram(*source, *target);
        EXPECT_EQ(clipping, c.clipping);
        PlayKeys(*target, "^KS");
        EXPECT_EQ(Bytes(c.targetName), c.expected);
        EXPECT_EQ(Bytes(c.sourceName), c.sourceBytes);
        EXPECT_TRUE(modal.messages.empty());
    }
}

// Letters code page 850 lacks cannot arrive in a DOS text: they come as
// blanks, as every conversion into that code page writes them, and the user
// is told how many, once, whichever way the block came.
TEST_F(BlockDragTest, LettersCodePage850LacksAreToldOnce)
{
    for (const Between run : {Between::OneProgram, Between::TwoPrograms}) {
        SCOPED_TRACE(run == Between::OneProgram ? "one program" : "two programs");
        const std::string sourceName = run == Between::OneProgram ? "dash1.txt" : "dash2.txt";
        const std::string targetName = run == Between::OneProgram ? "dash1.ws" : "dash2.ws";
        TestWordstarEditor *source = Window(sourceName, "a\x96" "b\x85 \xFC\r\n");
        PlayKeys(*source, "S-End");
        TestWordstarEditor *target = Window(targetName, "x\r\n");
        if (run == Between::OneProgram)
            DragInOneProgram(*source, *target);
        else
            DragIntoAnotherProgram(*source, *target);
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text,
                  QStringLiteral("2 characters of this text have no form in code page 850 and were written as blanks."));
        modal.messages.clear();
        PlayKeys(*target, "^KS");
        EXPECT_EQ(Bytes(targetName), "a b  \x1B\x81\x1Cx\r\n");
        EXPECT_TRUE(modal.messages.empty());
    }
}

// Files that other programs drag in are no blocks of the program: they are
// still read into the text where they fall.
TEST_F(BlockDragTest, AFileFromAnotherProgramIsStillReadIntoTheText)
{
    TestWordstarEditor *target = Window("f.ws", "x\r\n");
    WriteFile(Path("part.txt").toStdString(), "Gr\xFC\xDF" "e\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path("part.txt"))});
    data.setText(QStringLiteral("something else"));
    const QPointF at = Cell(*target, 1, 1);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    PlayKeys(*target, "^KS");
    EXPECT_EQ(Bytes("f.ws"), "Gr\x1B\x81\x1C\x1B\xE1\x1C" "e\r\nx\r\n");
}

} // namespace
