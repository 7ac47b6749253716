// Clipboard access with named formats.
//
// One copy puts several formats side by side (plain text, the program's own
// formats, RTF). Qt replaces the whole clipboard at every write, so the writes
// of one transaction -- from CreateClipboardStream to FreeClipboardStream --
// are collected in one QMimeData that goes to the clipboard once, when the
// transaction closes. A write outside a transaction is a transaction of its
// own. Reads inside a transaction see what it has written so far.
//
// Format ids are small integers: the predefined text, bitmap and metafile
// formats, and one id per registered name.
//
// On X11 the clipboard's data lives only as long as the program, unless a
// clipboard manager takes it over when the program ends; Wayland has no such
// hand-over. There is no metafile format on Linux: asking for one finds none.
#pragma once

#include <QMimeData>

#include <cstddef>
#include <string>
#include <string_view>

// Who besides this program can read what is put on the clipboard.
enum class ClipboardReach {
    ThisProgram, // a stand-in kept inside the program
    NoDisplay,   // no display (offscreen platform): nobody else, ever
    Desktop,     // the display's clipboard, shared with other programs
};

// Where the data really goes. The Qt backend uses the application clipboard;
// tests install another to make the clipboard inaccessible or to inspect it.
class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    // False when the clipboard cannot be accessed now.
    virtual bool open() = 0;
    // What the clipboard holds; may be null.
    virtual const QMimeData *contents() = 0;
    // Replaces everything on the clipboard; takes the data (null empties it).
    virtual void replace(QMimeData *data) = 0;
    virtual ClipboardReach reach() const { return ClipboardReach::ThisProgram; }
    // The clipboard still holds what this program put there last, as the
    // display says now: X11 does not always tell a program that it lost the
    // clipboard (not when another program took it within the same
    // millisecond), so what the program last heard may be stale.
    virtual bool ownedHere() { return true; }
};

// The backend in force. Never null: the Qt backend until another is installed.
ClipboardBackend &clipboardBackend();
// Installs a backend (not owned) and returns the previous one; nullptr restores the Qt backend.
ClipboardBackend *setClipboardBackend(ClipboardBackend *backend);

int RegisterClipboardFormatShort(const std::string &name);
int RegisterRtfFormat();                 // "text/rtf"
int ClipboardTextFormat();
int ClipboardBitmapFormat();
int ClipboardMetafileFormat();

bool ClipboardHasFormat(int format);
void ClearClipboard();

// Opens a transaction; false when the clipboard cannot be accessed (callers
// then report that). Nested calls join the open transaction.
bool CreateClipboardStream();
// Closes the transaction: what it wrote goes to the clipboard, and every
// pointer GetClipboardData returned becomes invalid.
void FreeClipboardStream();

// The data of a format with one NUL byte appended, or nullptr when the
// clipboard does not hold it or no transaction is open. Plain text comes as
// UTF-8. `size`, when given, receives the data's length without the NUL, so
// that a reader need not trust the data to hold no NUL of its own.
const char *GetClipboardData(int format, std::size_t *size = nullptr);

// Converts the buffer (NUL included) of code page 1252, or 850 when Oem, to
// UTF-8 in place, so the caller keeps the UTF-8 form, and puts it up to its
// first NUL on the clipboard as plain text. False when the clipboard cannot
// be accessed.
bool SetClipboardText(std::string &buffer, bool oem = false);
// Puts the bytes under the format, beside what the same transaction already
// wrote. False for a format that cannot carry bytes or an inaccessible clipboard.
bool ClipboardAddFormat(int format, std::string_view data);
