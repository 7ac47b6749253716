#include "frame/clipboard.h"

#include "frame/codepages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr int kTextFormat = 1;
constexpr int kBitmapFormat = 2;
constexpr int kMetafileFormat = 3;
constexpr int kFirstNamedFormat = 0xC000;

class QtClipboardBackend final : public ClipboardBackend {
public:
    bool open() override { return clipboard() != nullptr; }

    const QMimeData *contents() override
    {
        QClipboard *c = clipboard();
        return c ? c->mimeData() : nullptr;
    }

    void replace(QMimeData *data) override
    {
        QClipboard *c = clipboard();
        if (!c) {
            delete data;
            return;
        }
        served = data;
        if (data)
            c->setMimeData(data);
        else
            c->clear();
    }

    bool ownedHere() override
    {
        QClipboard *c = clipboard();
        if (!c || !served || !c->ownsClipboard())
            return false;
        // On X11 Qt asks the display for the clipboard's owner at every call
        // and gives back the data this program served only while the display
        // names this program; elsewhere it is told of every loss.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return true;
        return c->mimeData(QClipboard::Clipboard) == served.data();
    }

    ClipboardReach reach() const override
    {
        if (!clipboard())
            return ClipboardReach::NoDisplay;
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")
                   ? ClipboardReach::NoDisplay
                   : ClipboardReach::Desktop;
    }

private:
    // What this program put on the clipboard last; Qt deletes it once the
    // program knows that another took the clipboard.
    QPointer<QMimeData> served;

    // Without a GUI application (a batch run on a bare core) there is none.
    static QClipboard *clipboard()
    {
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                   ? QGuiApplication::clipboard()
                   : nullptr;
    }
};

QtClipboardBackend qtBackend;
ClipboardBackend *backend = &qtBackend;

std::vector<QString> &formatNames()
{
    static std::vector<QString> names;
    return names;
}

QString nameOf(int format)
{
    const auto &names = formatNames();
    const int index = format - kFirstNamedFormat;
    return index >= 0 && index < int(names.size()) ? names[std::size_t(index)] : QString();
}

// The open transaction: the reads handed out and the data collected for writing.
struct Transaction {
    int depth = 0;
    std::deque<QByteArray> reads;   // a deque keeps earlier reads in place
    std::unique_ptr<QMimeData> pending;
};

Transaction transaction;

bool inTransaction() { return transaction.depth > 0; }

// The clipboard as the caller sees it: a transaction sees its own writes.
const QMimeData *visibleContents()
{
    if (inTransaction() && transaction.pending)
        return transaction.pending.get();
    return backend->contents();
}

// Runs a write inside the open transaction, or as a transaction of its own.
template <typename Write>
bool write(Write &&apply)
{
    const bool own = !inTransaction();
    if (own && !CreateClipboardStream())
        return false;
    if (!transaction.pending)
        transaction.pending = std::make_unique<QMimeData>();
    apply(*transaction.pending);
    if (own)
        FreeClipboardStream();
    return true;
}

} // namespace

ClipboardBackend &clipboardBackend()
{
    return *backend;
}

ClipboardBackend *setClipboardBackend(ClipboardBackend *next)
{
    ClipboardBackend *previous = backend;
    backend = next ? next : &qtBackend;
    return previous == &qtBackend ? nullptr : previous;
}

int RegisterClipboardFormatShort(const std::string &name)
{
    const QString key = QString::fromStdString(name);
    auto &names = formatNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == key)
            return kFirstNamedFormat + int(i);
    names.push_back(key);
    return kFirstNamedFormat + int(names.size()) - 1;
}

int RegisterRtfFormat()
{
    return RegisterClipboardFormatShort("text/rtf");
}

int ClipboardTextFormat() { return kTextFormat; }
int ClipboardBitmapFormat() { return kBitmapFormat; }
int ClipboardMetafileFormat() { return kMetafileFormat; }

bool ClipboardHasFormat(int format)
{
    const QMimeData *data = visibleContents();
    if (!data)
        return false;
    switch (format) {
    case kTextFormat: return data->hasText();
    case kBitmapFormat: return data->hasImage();
    case kMetafileFormat: return false;
    default: {
        const QString name = nameOf(format);
        return !name.isEmpty() && data->hasFormat(name);
    }
    }
}

void ClearClipboard()
{
    if (inTransaction()) {
        transaction.pending = std::make_unique<QMimeData>();
        return;
    }
    if (backend->open())
        backend->replace(nullptr);
}

bool CreateClipboardStream()
{
    if (inTransaction()) {
        ++transaction.depth;
        return true;
    }
    if (!backend->open())
        return false;
    transaction.depth = 1;
    return true;
}

void FreeClipboardStream()
{
    if (!inTransaction() || --transaction.depth > 0)
        return;
    transaction.reads.clear();
    if (transaction.pending)
        backend->replace(transaction.pending.release());
}

const char *GetClipboardData(int format, std::size_t *size)
{
    if (size)
        *size = 0;
    if (!inTransaction() || !ClipboardHasFormat(format))
        return nullptr;
    const QMimeData *data = visibleContents();
    QByteArray bytes;
    if (format == kTextFormat)
        bytes = data->text().toUtf8();
    else if (format >= kFirstNamedFormat)
        bytes = data->data(nameOf(format));
    else
        return nullptr;  // pictures are only ever asked about, never read
    if (size)
        *size = std::size_t(bytes.size());
    bytes.append('\0');
    transaction.reads.push_back(std::move(bytes));
    return transaction.reads.back().constData();
}

bool SetClipboardText(std::string &buffer, bool oem)
{
    CodePageToUtf8Buffer(buffer, oem);
    const std::size_t end = buffer.find('\0');
    const QString text = QString::fromUtf8(buffer.data(), qsizetype(end == std::string::npos ? buffer.size() : end));
    return write([&](QMimeData &data) { data.setText(text); });
}

bool ClipboardAddFormat(int format, std::string_view bytes)
{
    if (format == kTextFormat) {
        const std::size_t end = bytes.find('\0');
        const QString text = QString::fromUtf8(bytes.data(), qsizetype(std::min(end, bytes.size())));
        return write([&](QMimeData &data) { data.setText(text); });
    }
    const QString name = nameOf(format);
    if (name.isEmpty())
        return false;
    return write([&](QMimeData &data) { data.setData(name, QByteArray(bytes.data(), qsizetype(bytes.size()))); });
}
