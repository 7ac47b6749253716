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

TEST_F(ClipTurnsTest, EveryNameOfOneXServerSharesItsTurns)
{
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    ScopedVariable display("DISPLAY", ":7");
    const std::string server = ClipTurnsBase().toStdString();
    EXPECT_EQ(QFileInfo(QString::fromStdString(server)).absolutePath(), QDir(dir.path()).absolutePath());
    // One server with one clipboard: its screens, its local socket by name.
    for (const QByteArray name : {":7.1", "unix:7", "unix:7.0", ":07", "unix/:7", "unix/unix:7.2"}) {
        qputenv("DISPLAY", name);
        EXPECT_EQ(ClipTurnsBase().toStdString(), server) << name.toStdString();
    }
    // Other servers: another number, or one reached over the network (a
    // remote session's forwarded display is "localhost:10").
    for (const QByteArray name : {":8", ":70", "localhost:7", "other:7", "7"}) {
        qputenv("DISPLAY", name);
        EXPECT_NE(ClipTurnsBase().toStdString(), server) << name.toStdString();
    }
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

// Writes Bytes as the whole of the file Name.
void Spoil(const QString &Name, const QByteArray &Bytes)
{
    QFile file(Name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(Bytes), Bytes.size());
}

// A turns file emptied by a program killed in the middle of writing it, or
// holding what no turn is, is repaired by the next turn drawn instead of
// being believed: the next run takes the clipboard, an earlier copy does not.
TEST_F(ClipTurnsTest, DamagedTurnFilesAreRepairedNotBelieved)
{
    const QByteArray damages[] = {"", "\n", "garbage\n", "-1\n", "12abc\n", "7\n8\n", QByteArray("\0\0\0", 3),
                                  "18446744073709551615\n", "99999999999999999999999\n"};
    int n = 0;
    for (const char *ending : {".turn", ".lock"}) {
        for (const QByteArray &damage : damages) {
            const QString base = ClipTurnsBase(dir.path(), QByteArray::number(++n));
            const std::string what = std::string(ending) + " holding \"" + damage.toStdString() + "\"";
            DrawClipTurn(base);
            const uint64_t served = DrawClipTurn(base);
            {
                ClipTurnLock lock(base);
                ASSERT_TRUE(lock.IsLatest(served)) << what;
                lock.Take(served);
            }
            Spoil(base + ending, damage);
            const uint64_t next = DrawClipTurn(base);
            EXPECT_GT(next, served) << what;
            ClipTurnLock lock(base);
            EXPECT_TRUE(lock.IsLatest(next)) << what;
            EXPECT_FALSE(lock.IsLatest(served)) << what;
            lock.Take(next);
            lock.Release();
            // Repaired: the turns go on from there.
            EXPECT_EQ(DrawClipTurn(base), next + 1) << what;
        }
    }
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
