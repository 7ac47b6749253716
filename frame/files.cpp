/*
 * Provides path and file helpers over POSIX calls: the per-user data folder, path splitting, mode
 * and attribute mapping, and a lossless mapping between raw file-name bytes and QString.
 * FileNameFromBytes and FileNameBytes are inverses. Bytes that are not valid UTF-8 travel as the
 * lone surrogates U+DC80 to U+DCFF, so every name bound for the system must go back through
 * FileNameBytes. FileDialogFolder and AbsoluteFileName build on that mapping. ProgramArguments
 * serves the stored list once SetProgramArguments has run, and Qt's list before that.
 */
#include "frame/files.h"

#include <QCoreApplication>

#include "frame/codepages_qt.h"
#include "frame/message_box.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <system_error>

// The default is read and write, the value SetFileModeFor gives fmInOut.
int FileMode = 2;

namespace {

std::string configHome()
{
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    // Only an absolute value is used. Otherwise the folder is ~/.config, with the home path
    // encoded back to the system's bytes.
    if (!xdg.isEmpty() && xdg.startsWith('/'))
        return xdg.toStdString();
    return QFile::encodeName(QDir::homePath()).toStdString() + "/.config";
}

} // namespace

std::string GetDataDirectory()
{
    std::string folder = configHome();
    // A '/' is added only when missing, so "/x/" and "/x" both lead to the same folder.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    folder += "morvel/";

    std::error_code error;
    // These are the error_code overloads, so a failure never throws; it only leaves is_directory
    // false.
    if (std::filesystem::is_directory(folder, error))
        return folder;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) {
        // The box takes code page 1252 text; a character the page lacks shows as "?".
        MessageBox("Creating data directory " + fromQString(QFile::decodeName(folder.c_str()), false)
                       + " failed. Please create it manually.",
                   mtError, mbOKOnly);
    }
    // The path is returned even when creation failed, so later writes into it can still fail.
    return folder;
}

void SplitPath(const std::string &path, std::string &directory, std::string &name, std::string &extension)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    directory = path.substr(0, nameStart);
    name = path.substr(nameStart);
    // The dot is searched for only in the name part, so "a.b/c" has no extension. "x.tar.gz" gives
    // name "x.tar" and extension ".gz", and ".bashrc" gives an empty name with extension
    // ".bashrc".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        extension.clear();
        return;
    }
    extension = name.substr(dot);
    name.erase(dot);
}

std::string StripTrailingSlash(const std::string &path)
{
    if (!path.empty() && path.back() == '/')
        return path.substr(0, path.size() - 1);
    return path;
}

void SetFileModeFor(int textFileMode)
{
    switch (textFileMode) {
    case fmInput: FileMode = 64; break;
    case fmOutput: FileMode = 1; break;
    case fmInOut: FileMode = 2; break;
    // Unknown values leave FileMode as it was.
    default: break;
    }
}

std::int64_t FileSizeByName(const std::string &name)
{
    struct stat info;
    if (name.empty() || ::stat(name.c_str(), &info) != 0)
        return 0;
    // A folder reports 0, the same as a missing file.
    return S_ISDIR(info.st_mode) ? 0 : std::int64_t(info.st_size);
}

int GetFileAttr(const std::string &name)
{
    struct stat info;
    if (name.empty() || ::stat(name.c_str(), &info) != 0)
        return faError;
    int attributes = 0;
    // A file counts as read-only only when no write bit is set at all; a file writable by its
    // group alone is not read-only.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        attributes |= faReadOnly;
    if (S_ISDIR(info.st_mode))
        attributes |= faDirectory;
    return attributes;
}

int SetFileAttr(const std::string &name, int attributes)
{
    struct stat info;
    if (name.empty() || ::stat(name.c_str(), &info) != 0)
        return faError;
    const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
    // Only the permission bits (setuid, setgid and sticky included) are carried; the file-type
    // bits of st_mode are left out of what chmod gets.
    mode_t mode = info.st_mode & 07777;
    if (attributes & faReadOnly)
        mode &= ~writeBits;
    else if ((mode & writeBits) == 0)
        mode |= S_IWUSR;
    // Skipping chmod when nothing changes lets a request for the attributes a file already has
    // succeed without a mode change.
    if (mode == (info.st_mode & 07777))
        return 0;
    return ::chmod(name.c_str(), mode) == 0 ? 0 : faError;
}

namespace {

// Length of the valid UTF-8 sequence at s[i] (0 when none) and its code point.
int utf8Sequence(const QByteArray &s, qsizetype i, char32_t &cp)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = at(i);
    int n;
    char32_t min;
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        // The lead byte fixes the sequence length and gives its payload bits. min is the smallest
        // value that length may encode.
        n = 2, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4, cp = b & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (int k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // This rejects overlong forms (C0 80 decodes to 0, below min 0x80), values past U+10FFFF and
    // surrogate code points, so only strict UTF-8 is accepted.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

QString FileNameFromBytes(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int n = utf8Sequence(bytes, i, cp);
        if (n == 0) {
            // A byte that starts no valid sequence becomes U+DC00 plus the byte, and only that
            // byte is consumed, so decoding starts again at the next one. For example, a lone 0xE9
            // becomes U+DCE9, which FileNameBytes turns back into 0xE9.
            name.append(QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i]))));
            ++i;
            continue;
        }
        name.append(QString::fromUcs4(&cp, 1));
        i += n;
    }
    return name;
}

QString FileDialogFolder(const QString &folder)
{
    QByteArray bytes = FileNameBytes(folder);
    // Each pass drops the last path component until the rest decodes as UTF-8. For example,
    // "/a/bX/c", where X is an invalid byte, is tried, then "/a/bX", then "/a". Each pass gets a
    // fresh decoder.
    for (;;) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
        const qsizetype slash = bytes.lastIndexOf('/');
        if (slash < 0)
            return QString();
        // A cut at the root slash keeps "/" rather than an empty string. A name with no decodable
        // prefix and no slash gives an empty result.
        bytes.truncate(slash > 0 ? slash : 1);
    }
}

QByteArray FileNameBytes(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        if (u >= 0xDC80 && u <= 0xDCFF) { // an escaped byte (a pair's low half is taken below)
            bytes.append(char(u - 0xDC00));
            continue;
        }
        qsizetype end = i + 1;
        // A surrogate pair is converted as one unit so toUtf8 sees the whole character. Setting i
        // = end - 1 then skips its low half.
        if (QChar::isHighSurrogate(u) && end < name.size() && QChar::isLowSurrogate(name[end].unicode()))
            ++end;
        bytes.append(name.mid(i, end - i).toUtf8());
        i = end - 1;
    }
    return bytes;
}

QString AbsoluteFileName(const QString &name)
{
    if (name.isEmpty())
        return name;
    if (name.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(name);
    std::string folder;
    // getcwd gives the raw bytes. The buffer doubles from 256 to 65536 while the call fails with
    // ERANGE, and any other error stops the loop.
    for (std::size_t size = 256; size <= 65536; size *= 2) {
        std::string buffer(size, '\0');
        if (::getcwd(buffer.data(), buffer.size())) {
            folder.assign(buffer.c_str());
            break;
        }
        if (errno != ERANGE)
            break;
    }
    if (folder.empty())
        return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + name);
    return QDir::cleanPath(FileNameFromBytes(QByteArray::fromStdString(folder)) + QLatin1Char('/') + name);
}

namespace {
QStringList &StoredProgramArguments()
{
    static QStringList arguments;
    return arguments;
}
bool ProgramArgumentsSet = false;
} // namespace

void SetProgramArguments(int argc, char **argv)
{
    QStringList &arguments = StoredProgramArguments();
    arguments.clear();
    // Index 0, the program's own name, is skipped, and a null entry ends the copy early.
    for (int i = 1; i < argc && argv[i]; ++i)
        arguments.append(FileNameFromBytes(QByteArray(argv[i])));
    ProgramArgumentsSet = true;
}

QStringList ProgramArguments()
{
    if (ProgramArgumentsSet)
        return StoredProgramArguments();
    // Before SetProgramArguments runs, Qt's arguments are used, minus the program name.
    return QCoreApplication::arguments().mid(1);
}
