// Files and paths: the per-user data directory, path splitting, file modes,
// sizes and the read-only attribute. Paths are the platform's UTF-8 bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

// The per-user data directory ($XDG_CONFIG_HOME/morvel/, else
// ~/.config/morvel/), ending in "/", created with its parents when missing.
// When it cannot be created the user is told so, and the path is returned
// all the same.
std::string GetDataDirectory();

// directory = up to and including the last "/" (empty when there is none);
// name = the rest without its extension; extension = from the name's last
// "." on, dot included. Only "/" separates folders: "\" and ":" are ordinary
// characters in Linux file names.
void SplitPath(const std::string &path, std::string &directory, std::string &name, std::string &extension);

// Removes one "/" at the end.
std::string StripTrailingSlash(const std::string &path);

// The open mode for the next typed or untyped file open, kept as the
// run-time library numbers it: 64 read only (shared), 1 write only, 2 read
// and write.
inline constexpr int fmInput = 0xD7B1;
inline constexpr int fmOutput = 0xD7B2;
inline constexpr int fmInOut = 0xD7B3;
extern int FileMode;
void SetFileModeFor(int textFileMode);

// File names are the system's bytes, which need not be UTF-8. Inside the
// program a name is a QString that keeps every byte: valid UTF-8 decodes as
// usual, every other byte b becomes the lone surrogate U+DC00 + b, which no
// decoded text contains and FileNameBytes turns back into b. Names from the
// command line and from drops go through FileNameFromBytes, names handed to
// the system through FileNameBytes; Qt's own conversions would replace such
// bytes and so name another file.
QString FileNameFromBytes(const QByteArray &bytes);
QByteArray FileNameBytes(const QString &name);

// Where a Qt file dialog can start for `folder`: Qt's dialog reads folder
// names only as UTF-8, so a folder whose name holds other bytes would be
// taken for another (or none). That folder itself when its whole name is
// UTF-8, else its nearest parent that is.
QString FileDialogFolder(const QString &folder);

// The name made absolute against the current folder, with "." and ".."
// folded away; the folder's bytes are kept as FileNameFromBytes keeps them
// (Qt's own current path would replace those that are not UTF-8).
QString AbsoluteFileName(const QString &name);

// The program's arguments (without the program's own name) as the system
// gave them, each through FileNameFromBytes. The program body hands them over
// once the application object has taken out its own options; until then
// Qt's decoded arguments stand in.
void SetProgramArguments(int argc, char **argv);
QStringList ProgramArguments();

// The size of exactly this file (64 bits); 0 when there is none.
std::int64_t FileSizeByName(const std::string &name);

// Attributes as the program tests them. Read-only means no write bit at all
// in the file's mode (the mode, not the caller's access: root may write
// anything). Hidden, archive and system do not exist here.
inline constexpr int faReadOnly = 0x01;
inline constexpr int faDirectory = 0x10;
inline constexpr int faError = -1;

// The file's attributes, or faError.
int GetFileAttr(const std::string &name);
// Setting faReadOnly clears every write bit; clearing it gives the owner the
// write bit back and leaves the other bits alone. 0 on success, else faError.
int SetFileAttr(const std::string &name, int attributes);
