// The turns of the /CLIP copies of one display: where they are kept, their
// order, the lock under which a copy takes the clipboard and the watch that
// tells a serving copy that a later one took it.
#include "wordstar/clip_turns.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class ClipTurnsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Base() const { return ClipTurnsBase(dir.path(), ":0"); }

    // Whether another holder could take the lock of Base right now.
    bool LockFree() const
    {
        const int descriptor = ::open(QFile::encodeName(Base() + ".lock").constData(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0)
            return true;
        const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        ::close(descriptor);
        return free;
    }
};

TEST_F(ClipTurnsTest, EveryDisplayNameStaysInTheFolder)
{
    const QRegularExpression name("^morvel-clip-[0-9a-f]{64}$");
    const QByteArray names[] = {":0", "../../etc/passwd", "a/b\nc", QByteArray(1000, 'x'), QByteArray("\0/..", 4)};
    QStringList bases;
    for (const QByteArray &display : names) {
        const QFileInfo base(ClipTurnsBase(dir.path(), display));
        EXPECT_EQ(base.absolutePath(), QDir(dir.path()).absolutePath()) << display.toStdString();
        EXPECT_TRUE(name.match(base.fileName()).hasMatch()) << base.fileName().toStdString();
        bases << base.fileName();
    }
    bases.removeDuplicates();
    EXPECT_EQ(bases.size(), qsizetype(std::size(names)));
    EXPECT_TRUE(ClipTurnsBase(QString(), ":0").isEmpty());
}

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char *Name, const QByteArray &Value)
        : Name(Name), Had(qEnvironmentVariableIsSet(Name)), Old(qgetenv(Name))
    {
        qputenv(Name, Value);
    }
    ~ScopedVariable()
    {
        if (Had)
            qputenv(Name, Old);
        else
            qunsetenv(Name);
    }

private:
    const char *Name;
    bool Had;
    QByteArray Old;
};

TEST_F(ClipTurnsTest, ScreensOfOneXServerShareTheirTurns)
{
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    ScopedVariable display("DISPLAY", ":7");
    const QString server = ClipTurnsBase();
    qputenv("DISPLAY", ":7.1");
    const QString screen = ClipTurnsBase();
    qputenv("DISPLAY", ":8");
    const QString other = ClipTurnsBase();
    EXPECT_EQ(QFileInfo(server).absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(server, screen);
    EXPECT_NE(server, other);
}

TEST_F(ClipTurnsTest, TurnsAreDrawnInOrder)
{
    EXPECT_EQ(DrawClipTurn(Base()), 1u);
    EXPECT_EQ(DrawClipTurn(Base()), 2u);
    EXPECT_EQ(DrawClipTurn(ClipTurnsBase(dir.path(), ":1")), 1u);
    EXPECT_EQ(DrawClipTurn(Base()), 3u);
    EXPECT_EQ(DrawClipTurn(QString()), 0u);
}

TEST_F(ClipTurnsTest, OnlyTheLatestTurnTakesTheClipboard)
{
    const uint64_t first = DrawClipTurn(Base());
    const uint64_t second = DrawClipTurn(Base());
    {
        ClipTurnLock lock(Base());
        EXPECT_FALSE(lock.IsLatest(first));
        EXPECT_TRUE(lock.IsLatest(second));
        lock.Take(second);
    }
    // The drawn turns lost: the turn that took the clipboard still counts.
    ASSERT_TRUE(QFile::remove(Base() + ".turn"));
    ClipTurnLock lock(Base());
    EXPECT_FALSE(lock.IsLatest(first));
    EXPECT_TRUE(lock.IsLatest(second));
    // Without a place for the turns, every copy goes in its own time.
    ClipTurnLock nowhere{QString()};
    EXPECT_TRUE(nowhere.IsLatest(first));
}

TEST_F(ClipTurnsTest, OneCopyAtATimeHoldsTheLock)
{
    ClipTurnLock lock(Base());
    EXPECT_FALSE(LockFree());
    lock.Release();
    EXPECT_TRUE(LockFree());
}

TEST_F(ClipTurnsTest, AServingCopyLearnsThatALaterOneTookTheClipboard)
{
    const uint64_t first = DrawClipTurn(Base());
    ClipTurnLock lock(Base());
    lock.Take(first);
    int passed = 0;
    ClipTurnWatch watch(lock.Place(), first, [&passed] { ++passed; });
    lock.Release();

    const uint64_t second = DrawClipTurn(Base());
    ClipTurnLock later(Base());
    ASSERT_TRUE(later.IsLatest(second));
    later.Take(second);
    later.Release();
    EXPECT_TRUE(QTest::qWaitFor([&passed] { return passed > 0; }, 30000));
}

} // namespace
