// The workgroup lock by write bits: two editors in one process on one file.
#include "document/workgroup_lock.h"

#include "tests/document/general_editor_fixture.h"
#include "tests/document/word_doc_fixture.h"
#include "tests/editor/invariants.h"
#include "tests/support/scripted_modal.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>
#include <sys/stat.h>

namespace {

unsigned modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0xFFFF;
    return info.st_mode & 0777;
}

void setMode(const QString &path, unsigned mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// A later modification time than the file has, so that a change is seen
// whatever the file system's clock resolution.
void touchLater(const QString &path)
{
    const std::filesystem::path p = QFile::encodeName(path).toStdString();
    std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) + std::chrono::seconds(2));
}

const QColor kGrey(0xD3, 0xD3, 0xD3);
const QColor kWhite(0xFF, 0xFF, 0xFF);

} // namespace

class Workgroup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("shared.txt"));
        writeFileBytes(path, "First line\r\nSecond line\r\n");
        setMode(path, 0664);
    }
    // The lock holder saves a change: the lock is opened for the write only.
    void saveThroughTheLock(TEditor &holder)
    {
        holder.GotoPosition(TEditorPos{1, 1});
        holder.InsertText("New ", false);
        ASSERT_TRUE(holder.Save());
        EXPECT_EQ(readFileBytes(path).substr(0, 14), "New First line");
        EXPECT_EQ(modeOf(path), 0444u);
    }
    QTemporaryDir dir;
    QString path;
    ScriptedModalDriver modal;
};

TEST_F(Workgroup, SecondEditorWaitsAndTakesOverWhenTheFirstCloses)
{
    auto a = makeGeneralEditor(true);
    auto b = makeGeneralEditor(true);
    ASSERT_TRUE(a->LoadFromFile(path));
    EXPECT_FALSE(a->IsReadOnly());
    EXPECT_EQ(modeOf(path), 0444u);

    ASSERT_TRUE(b->LoadFromFile(path));
    EXPECT_TRUE(b->IsReadOnly());
    EXPECT_TRUE(b->ReadOnlyByFile);
    EXPECT_EQ(b->GetPaletteColor(1), kGrey);
    EXPECT_EQ(a->GetPaletteColor(1), kWhite);

    b->Ticks(16);
    EXPECT_TRUE(b->IsReadOnly()); // still held by A

    ASSERT_TRUE(a->CanCloseDocument());
    EXPECT_EQ(modeOf(path), 0664u);
    a.reset();

    b->Ticks(16);
    EXPECT_FALSE(b->IsReadOnly());
    EXPECT_FALSE(b->ReadOnlyByFile);
    EXPECT_EQ(b->GetPaletteColor(1), kWhite);
    EXPECT_EQ(modeOf(path), 0444u); // B holds the lock now
    EXPECT_EQ(documentText(*b), "First line\r\nSecond line\r\n");

    // B saves under its own name.
    saveThroughTheLock(*b);
    ASSERT_TRUE(b->CanCloseDocument());
    EXPECT_EQ(modeOf(path), 0664u);
    EXPECT_TRUE(modal.messages.empty());
}

// The lock belongs to the document, not to the window that opened it: the
// file stays locked while any view of it is open, and that view saves
// through the lock.
TEST_F(Workgroup, LockStaysWhileAnyViewOfTheDocumentIsOpen)
{
    auto a = makeGeneralEditor(true);
    auto b = makeGeneralEditor(true);
    ASSERT_TRUE(a->LoadFromFile(path));
    b->JoinDocumentOf(a.get());
    ASSERT_TRUE(a->CanCloseDocument());
    a.reset();
    EXPECT_EQ(modeOf(path), 0444u);

    saveThroughTheLock(*b);
    ASSERT_TRUE(b->CanCloseDocument());
    b.reset();
    EXPECT_EQ(modeOf(path), 0664u);
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(Workgroup, WaitingViewReloadsWhenTheHolderSavesAChange)
{
    auto a = makeGeneralEditor(true);
    auto b = makeGeneralEditor(true);
    ASSERT_TRUE(a->LoadFromFile(path));
    ASSERT_TRUE(b->LoadFromFile(path));
    b->Ticks(16); // the file's date is remembered
    EXPECT_EQ(b->Loads, 1);

    a->GotoPosition(TEditorPos{1, 1});
    a->InsertText("Changed ", false);
    ASSERT_TRUE(a->Save());
    touchLater(path);
    EXPECT_EQ(modeOf(path), 0444u);

    b->Ticks(16);
    EXPECT_EQ(b->Loads, 2);
    EXPECT_EQ(documentText(*b), "Changed First line\r\nSecond line\r\n");
    EXPECT_TRUE(b->IsReadOnly()); // A still holds the file
    EXPECT_EQ(b->GetPaletteColor(1), kGrey);
}

TEST_F(Workgroup, FailedReloadKeepsTheTextAndTheReadOnlyState)
{
    auto a = makeGeneralEditor(true);
    auto b = makeGeneralEditor(true);
    ASSERT_TRUE(a->LoadFromFile(path));
    ASSERT_TRUE(b->LoadFromFile(path));
    ASSERT_TRUE(a->CanCloseDocument());
    a.reset();
    // The file goes away: it has no attribute any more, which looks like
    // "released", but there is nothing to read.
    ASSERT_TRUE(QFile::remove(path));

    b->Ticks(16);
    EXPECT_EQ(documentText(*b), "First line\r\nSecond line\r\n");
    EXPECT_TRUE(b->IsReadOnly());
    EXPECT_EQ(b->GetPaletteColor(1), kGrey);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains(QStringLiteral("could not be read again")));

    // Told once, not every four seconds.
    b->Ticks(32);
    EXPECT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(documentText(*b), "First line\r\nSecond line\r\n");

    // The file is back: the view reloads and takes the lock.
    writeFileBytes(path, "Back again\r\n");
    setMode(path, 0644);
    b->Ticks(16);
    EXPECT_FALSE(b->IsReadOnly());
    EXPECT_EQ(documentText(*b), "Back again\r\n");
    EXPECT_EQ(modeOf(path), 0444u);
}

// Reading the file again replaces the whole text, whatever block mode the
// user works in (a column left the lines behind), and a failed reading
// brings the old text back whole.
TEST_F(Workgroup, ReloadReplacesTheWholeTextInEitherBlockMode)
{
    for (const TSelectMode mode : {smNonInclusiveBlock, smColumnBlock}) {
        SCOPED_TRACE(mode);
        writeFileBytes(path, "First line\r\nSecond line\r\n");
        auto e = makeGeneralEditor(false);
        ASSERT_TRUE(e->LoadFromFile(path));
        e->SetBlockMode(mode);
        writeFileBytes(path, "Other\r\ntext\r\nhere\r\n");
        ASSERT_TRUE(e->ReloadFile());
        EXPECT_EQ(documentText(*e), "Other\r\ntext\r\nhere\r\n");
        EXPECT_EQ(e->BlockMode(), mode);
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}

// A reload keeps the cursor where it was, and that place is where ^QP goes
// back to: not a place the keys before the reload left behind.
TEST_F(Workgroup, AReloadMakesTheKeptCursorTheJumpBackPlace)
{
    writeFileBytes(path, "one\r\ntwo\r\nthree\r\nfour\r\n");
    auto e = makeGeneralEditor(false);
    ASSERT_TRUE(e->LoadFromFile(path));
    e->GotoPosition(TEditorPos{3, 3});
    e->JumpBackPos = TEditorPos{1, 2}; // as a jump before it left it
    writeFileBytes(path, "one\r\ntwo\r\nthree and more\r\nfour\r\n");
    ASSERT_TRUE(e->ReloadFile());
    EXPECT_EQ(e->CursorPos(), (TEditorPos{3, 3}));
    e->JumpBack();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{3, 3}));
}

TEST_F(Workgroup, WordDocumentIsNeverReloadedInALoop)
{
    const QString docPath = dir.filePath(QStringLiteral("report.doc"));
    writeFileBytes(docPath, makeWordFileWithText("Word text\r"));
    setMode(docPath, 0644);
    auto b = makeGeneralEditor(true);
    b->ReadWordDocuments = true;
    ASSERT_TRUE(b->LoadFromFile(docPath));
    EXPECT_TRUE(b->IsWordDocument());
    EXPECT_TRUE(b->IsReadOnly());
    EXPECT_FALSE(b->WaitingForFile);
    EXPECT_EQ(modeOf(docPath), 0644u); // a read-only view takes no lock
    EXPECT_EQ(documentText(*b), "Word text\r\n");
    EXPECT_EQ(b->Charset(), 1);

    b->Ticks(64);
    EXPECT_EQ(b->Loads, 1);
    EXPECT_TRUE(b->IsReadOnly());

    // Saving under its own name is refused with the Word text.
    EXPECT_FALSE(b->SaveToFile(docPath));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("This editor can only read and not write MS DOC files."));
    EXPECT_EQ(modal.messages[0].type, mtError);

    // Under another name it is saved as text and becomes an ordinary file.
    const QString txtPath = dir.filePath(QStringLiteral("report.txt"));
    ASSERT_TRUE(b->SaveAs(txtPath));
    EXPECT_FALSE(b->IsReadOnly());
    EXPECT_FALSE(b->IsWordDocument());
    EXPECT_EQ(readFileBytes(txtPath), "Word text\r\n");
    EXPECT_EQ(b->GetPaletteColor(1), kWhite);
}

TEST_F(Workgroup, ReadOnlyFileIsRefusedUnderItsOwnName)
{
    setMode(path, 0444);
    auto e = makeGeneralEditor(false);
    ASSERT_TRUE(e->LoadFromFile(path));
    EXPECT_TRUE(e->IsReadOnly());
    EXPECT_FALSE(e->Save());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("The file is write-protected !"));
    EXPECT_FALSE(e->Modified());
    // Without workgroup mode nothing polls.
    e->Ticks(32);
    EXPECT_EQ(e->Loads, 1);
}

TEST_F(Workgroup, SaveAsGivesTheOldLockFree)
{
    auto a = makeGeneralEditor(true);
    ASSERT_TRUE(a->LoadFromFile(path));
    EXPECT_EQ(modeOf(path), 0444u);
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    ASSERT_TRUE(a->SaveAs(other));
    EXPECT_EQ(modeOf(path), 0664u);
    EXPECT_EQ(a->FileName(), other);

    // A save-as that fails (no such folder) takes the lock again.
    auto b = makeGeneralEditor(true);
    ASSERT_TRUE(b->LoadFromFile(path));
    EXPECT_EQ(modeOf(path), 0444u);
    EXPECT_FALSE(b->SaveAs(dir.filePath(QStringLiteral("missing/folder.txt"))));
    EXPECT_EQ(modeOf(path), 0444u);
    EXPECT_EQ(b->FileName(), path);
}

TEST_F(Workgroup, ReleasedFileIsWaitedForLikeAnyOther)
{
    auto a = makeGeneralEditor(true);
    ASSERT_TRUE(a->LoadFromFile(path));
    a->ReleaseFile();
    EXPECT_TRUE(a->IsReadOnly());
    EXPECT_TRUE(a->ReleasedByThisView);
    EXPECT_EQ(modeOf(path), 0664u);
    // Free, but this view gave it free itself: it does not take it back.
    a->Ticks(32);
    EXPECT_TRUE(a->IsReadOnly());
    // Another editor takes it, then gives it free: now this view takes it.
    auto b = makeGeneralEditor(true);
    ASSERT_TRUE(b->LoadFromFile(path));
    a->Ticks(16);
    EXPECT_FALSE(a->ReleasedByThisView);
    ASSERT_TRUE(b->CanCloseDocument());
    b.reset();
    a->Ticks(16);
    EXPECT_FALSE(a->IsReadOnly());
    EXPECT_EQ(modeOf(path), 0444u);
}

TEST(WorkgroupLock, UnlockGivesBackExactlyTheBitsTaken)
{
    QTemporaryDir dir;
    for (unsigned mode : {0600u, 0664u, 0666u, 0620u}) {
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        writeFileBytes(path, "x");
        setMode(path, mode);
        TWorkgroupLock lock;
        ASSERT_TRUE(lock.Lock(QFile::encodeName(path).toStdString()));
        EXPECT_EQ(modeOf(path), mode & 0555u) << std::oct << mode;
        EXPECT_TRUE(HasReadOnlyAttr(QFile::encodeName(path).toStdString()));
        ASSERT_TRUE(lock.Unlock());
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
        EXPECT_FALSE(lock.Held());
    }
}

TEST(WorkgroupLock, LinkAndTargetAreOneFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    writeFileBytes(target, "x");
    setMode(target, 0644);
    ASSERT_TRUE(QFile::link(target, link));
    TWorkgroupLock lock;
    ASSERT_TRUE(lock.Lock(QFile::encodeName(link).toStdString()));
    EXPECT_EQ(modeOf(target), 0444u);
    EXPECT_TRUE(lock.IsLockOn(QFile::encodeName(target).toStdString()));
    EXPECT_TRUE(lock.IsLockOn(QFile::encodeName(link).toStdString()));
    ASSERT_TRUE(lock.Unlock());
    EXPECT_EQ(modeOf(target), 0644u);
}

TEST(WorkgroupLock, LockThatCannotBeTakenIsReportedAndNotClaimed)
{
    QTemporaryDir dir;
    ScriptedModalDriver modal;
    TWorkgroupLock lock;
    EXPECT_FALSE(lock.Lock(QFile::encodeName(dir.filePath(QStringLiteral("gone.txt"))).toStdString()));
    EXPECT_FALSE(lock.Held());
    EXPECT_NE(lock.Error, 0);

    auto e = makeGeneralEditor(true);
    EXPECT_FALSE(e->SetReadOnlyAttr(dir.filePath(QStringLiteral("gone.txt")), true));
    EXPECT_FALSE(e->GeneralDoc().WorkgroupLock.Held());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains(QStringLiteral("could not be locked")));
    // Clearing a lock this document does not hold changes nothing.
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    writeFileBytes(other, "x");
    setMode(other, 0444);
    EXPECT_FALSE(e->SetReadOnlyAttr(other, false));
    EXPECT_EQ(modeOf(other), 0444u);
}

TEST(WorkgroupLock, AttributeOfAMissingFileIsNotReadOnly)
{
    QTemporaryDir dir;
    EXPECT_FALSE(HasReadOnlyAttr(QFile::encodeName(dir.filePath(QStringLiteral("none"))).toStdString()));
}

TEST(WorkgroupLock, EditorThatGoesAwayGivesItsLockBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    writeFileBytes(path, "x\r\n");
    setMode(path, 0640);
    {
        auto e = makeGeneralEditor(true);
        ASSERT_TRUE(e->LoadFromFile(path));
        EXPECT_EQ(modeOf(path), 0440u);
    }
    EXPECT_EQ(modeOf(path), 0640u);
}

// A waiting view that holds changes of its own (made before it had to wait)
// asks before the other editor's version replaces them, whether the file
// was given free or saved by the other editor meanwhile.
struct ReloadQuestionCase {
    const char *name;
    bool holderCloses; // else the holder saves a change and keeps the file
    int answer;
    bool reloaded;
    bool writable;
};

void PrintTo(const ReloadQuestionCase &c, std::ostream *out) { *out << c.name; }

class WorkgroupReloadQuestion : public Workgroup, public ::testing::WithParamInterface<ReloadQuestionCase> {};

TEST_P(WorkgroupReloadQuestion, AsksBeforeOwnChangesGo)
{
    const ReloadQuestionCase &c = GetParam();
    auto a = makeGeneralEditor(true);
    auto b = makeGeneralEditor(true);
    ASSERT_TRUE(a->LoadFromFile(path));
    ASSERT_TRUE(b->LoadFromFile(path));
    b->Ticks(16); // the file's date is remembered
    b->SetModified(true);
    a->GotoPosition(TEditorPos{1, 1});
    a->InsertText("Other ", false);
    ASSERT_TRUE(a->Save());
    touchLater(path);
    if (c.holderCloses) {
        ASSERT_TRUE(a->CanCloseDocument());
        a.reset();
    }
    modal.messages.clear();
    modal.messageAnswers = {c.answer};
    b->Ticks(16);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(), b->AskReloadText());
    EXPECT_EQ(documentText(*b), c.reloaded ? "Other First line\r\nSecond line\r\n" : "First line\r\nSecond line\r\n");
    EXPECT_EQ(b->IsReadOnly(), !c.writable);
    b->Ticks(16); // asked once
    EXPECT_EQ(modal.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkgroupReloadQuestion,
    ::testing::Values(ReloadQuestionCase{"FreedYes", true, mrYes, true, true},
                      ReloadQuestionCase{"FreedNoKeepsOwnTextAndTakesTheFile", true, mrNo, false, true},
                      ReloadQuestionCase{"SavedYes", false, mrYes, true, false},
                      ReloadQuestionCase{"SavedNo", false, mrNo, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The question box runs an event loop of its own, in which the view's timer
// goes on ticking: the file is polled again while the first question is open.
class TickingModal : public ScriptedModalDriver {
public:
    std::function<void()> whileAsking;
    int messageBox(const MessageRequest &r) override
    {
        // Once: a test that fails must not recurse without end.
        if (std::function<void()> tick = std::exchange(whileAsking, nullptr))
            tick();
        return ScriptedModalDriver::messageBox(r);
    }
};

TEST_F(Workgroup, TheReloadQuestionIsAskedOnceWhileTheTimerTicksBehindIt)
{
    for (const bool holderCloses : {false, true}) {
        TickingModal asking;
        auto a = makeGeneralEditor(true);
        auto b = makeGeneralEditor(true);
        ASSERT_TRUE(a->LoadFromFile(path));
        ASSERT_TRUE(b->LoadFromFile(path));
        b->Ticks(16);
        b->SetModified(true);
        a->GotoPosition(TEditorPos{1, 1});
        a->InsertText("Other ", false);
        ASSERT_TRUE(a->Save());
        touchLater(path);
        if (holderCloses) {
            ASSERT_TRUE(a->CanCloseDocument());
            a.reset();
        }
        asking.messageAnswers = {mrNo, mrNo, mrNo};
        asking.whileAsking = [&b] { b->Ticks(16); };
        b->Ticks(16);
        EXPECT_EQ(asking.messages.size(), 1u) << (holderCloses ? "freed" : "saved");
        a.reset();
        b.reset();
        setMode(path, 0664);
        writeFileBytes(path, "First line\r\nSecond line\r\n");
    }
}
