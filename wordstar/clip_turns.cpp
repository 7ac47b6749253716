#include "wordstar/clip_turns.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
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

// The number the file holds: digits and a line end, as WriteNumber leaves
// them. Anything else (nothing, a sign, other bytes, more digits than a
// turn ever gets) is a damaged file: 0, as if it held none, so that the
// next turn drawn repairs it instead of believing it.
uint64_t ReadNumber(int Descriptor)
{
    char text[32] = {};
    const ssize_t n = ::pread(Descriptor, text, sizeof text, 0);
    constexpr int kMostDigits = 19;   // below 10^19: a next turn never wraps
    uint64_t number = 0;
    ssize_t digits = 0;
    while (digits < n && text[digits] >= '0' && text[digits] <= '9' && digits < kMostDigits)
        number = number * 10 + uint64_t(text[digits++] - '0');
    const bool whole = digits > 0 && (digits == n || (digits + 1 == n && text[digits] == '\n'));
    return whole ? number : 0;
}

// The text goes over the old one before the file is cut to its length: a
// program ended between the two never leaves the file empty (a turn's text
// is never shorter than the one before it, only a damaged file's may be).
bool WriteNumber(int Descriptor, uint64_t Number)
{
    const std::string text = std::to_string(Number) + "\n";
    return ::pwrite(Descriptor, text.data(), text.size(), 0) == ssize_t(text.size())
        && ::ftruncate(Descriptor, off_t(text.size())) == 0;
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

// The number of a turns file read without its lock, which a copy holds
// while it waits for a display that stopped answering: a half-written text
// reads as no number or a smaller one, and only a larger one counts.
uint64_t PeekTurnFile(const QString &Name)
{
    const int descriptor = OpenTurnFile(Name, O_RDONLY);
    if (descriptor < 0)
        return 0;
    const uint64_t number = ReadNumber(descriptor);
    ::close(descriptor);
    return number;
}

// The X server a value of DISPLAY names, one name for all the ways of
// naming it; another value comes back as it was.
QByteArray ClipXServer(const QByteArray &Display)
{
    // "[unix/]host:number[.screen]": the screens of one server share one
    // clipboard, and the host "unix" (or none) is the local socket. Another
    // host, "localhost" too, is reached over the network and may be
    // another server (a forwarded one of a remote session).
    const qsizetype colon = Display.lastIndexOf(':');
    if (colon < 0)
        return Display;
    QByteArray host = Display.left(colon);
    if (host.startsWith("unix/"))
        host.remove(0, 5);
    if (host == "unix")
        host.clear();
    QByteArray number = Display.mid(colon + 1);
    if (const qsizetype dot = number.indexOf('.'); dot >= 0)
        number.truncate(dot);
    // ":052" is ":52" too.
    bool plain = !number.isEmpty();
    for (const char c : number)
        plain = plain && c >= '0' && c <= '9';
    bool read = false;
    const qulonglong value = number.toULongLong(&read);
    if (plain && read)
        number = QByteArray::number(value);
    return host + ':' + number;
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
    const QByteArray display = ClipXServer(qgetenv("DISPLAY")) + '\n' + qgetenv("WAYLAND_DISPLAY");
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
        // No turn is drawn below one a copy took: drawn turns that were lost
        // or damaged would put every later run behind that copy.
        turn = std::max(ReadNumber(descriptor), PeekTurnFile(TakenName(Base))) + 1;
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
