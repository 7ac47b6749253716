#include "wordstar/clip_turns.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The drawn turns and the turn of the copy that last took the clipboard.
QString DrawnName(const QString &Base)
{
    return Base + ".turn";
}
QString TakenName(const QString &Base)
{
    return Base + ".lock";
}

int OpenTurnFile(const QString &Name, int Flags)
{
    // A link put in place of the file must not lead the write elsewhere.
    const QByteArray name = QFile::encodeName(Name);
    int descriptor;
    do
        descriptor = ::open(name.constData(), Flags | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

bool Lock(int Descriptor, int Operation)
{
    while (::flock(Descriptor, Operation) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// The number the file holds; 0 when it holds none.
uint64_t ReadNumber(int Descriptor)
{
    char text[32] = {};
    const ssize_t n = ::pread(Descriptor, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    return std::strtoull(text, nullptr, 10);
}

bool WriteNumber(int Descriptor, uint64_t Number)
{
    const std::string text = std::to_string(Number) + "\n";
    return ::ftruncate(Descriptor, 0) == 0
        && ::pwrite(Descriptor, text.data(), text.size(), 0) == ssize_t(text.size());
}

// The number of a turns file, read under a shared lock so that it is never
// seen half written.
uint64_t ReadTurnFile(const QString &Name)
{
    const int descriptor = OpenTurnFile(Name, O_RDONLY);
    if (descriptor < 0)
        return 0;
    const uint64_t number = Lock(descriptor, LOCK_SH) ? ReadNumber(descriptor) : 0;
    ::close(descriptor);
    return number;
}

// ":0.0" and ":0" are screens of one X server, which has one clipboard.
QByteArray XServerOf(QByteArray Display)
{
    const qsizetype colon = Display.lastIndexOf(':');
    const qsizetype dot = Display.indexOf('.', colon + 1);
    if (colon >= 0 && dot > colon)
        Display.truncate(dot);
    return Display;
}

} // namespace

QString ClipTurnsBase(const QString &Folder, const QByteArray &Display)
{
    if (Folder.isEmpty())
        return QString();
    const QByteArray digest = QCryptographicHash::hash(Display, QCryptographicHash::Sha256).toHex();
    return Folder + "/morvel-clip-" + QString::fromLatin1(digest);
}

QString ClipTurnsBase()
{
    const QByteArray display = XServerOf(qgetenv("DISPLAY")) + '\n' + qgetenv("WAYLAND_DISPLAY");
    return ClipTurnsBase(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), display);
}

uint64_t DrawClipTurn(const QString &Base)
{
    if (Base.isEmpty())
        return 0;
    const int descriptor = OpenTurnFile(DrawnName(Base), O_RDWR | O_CREAT);
    if (descriptor < 0)
        return 0;
    uint64_t turn = 0;
    if (Lock(descriptor, LOCK_EX)) {
        turn = ReadNumber(descriptor) + 1;
        if (!WriteNumber(descriptor, turn))
            turn = 0;
    }
    ::close(descriptor);
    return turn;
}

ClipTurnLock::ClipTurnLock(const QString &Base)
    : Base(Base)
{
    if (Base.isEmpty())
        return;
    Descriptor = OpenTurnFile(TakenName(Base), O_RDWR | O_CREAT);
    if (Descriptor >= 0 && !Lock(Descriptor, LOCK_EX))
        Release();
}

ClipTurnLock::~ClipTurnLock()
{
    Release();
}

bool ClipTurnLock::IsLatest(uint64_t Turn) const
{
    if (Descriptor < 0 || Turn == 0)
        return true;
    return Turn >= ReadNumber(Descriptor) && Turn >= ReadTurnFile(DrawnName(Base));
}

void ClipTurnLock::Take(uint64_t Turn)
{
    if (Descriptor >= 0 && Turn != 0)
        WriteNumber(Descriptor, Turn);
}

void ClipTurnLock::Release()
{
    if (Descriptor >= 0)
        ::close(Descriptor);
    Descriptor = -1;
}

const QString &ClipTurnLock::Place() const
{
    return Base;
}

ClipTurnWatch::ClipTurnWatch(const QString &Base, uint64_t Turn, std::function<void()> Passed)
    : Base(Base), Turn(Turn), Passed(std::move(Passed))
{
    if (Base.isEmpty() || Turn == 0)
        return;
    QObject::connect(&Watcher, &QFileSystemWatcher::fileChanged, &Watcher, [this] { Check(); });
    Watcher.addPath(TakenName(Base));
}

void ClipTurnWatch::Check()
{
    // The later copy holds the lock until the clipboard is its own: the
    // shared lock of the read waits for that.
    if (ReadTurnFile(TakenName(Base)) > Turn && Passed)
        Passed();
}
