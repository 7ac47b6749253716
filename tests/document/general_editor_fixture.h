// A general editor whose workgroup switch, status hooks and deferred work a
// test controls and counts.
#pragma once

#include "document/general_editor.h"
#include "frame/component.h"

#include <QFile>
#include <memory>
#include <string>

// Test double whose hooks count calls instead of redrawing, so a test can check how often the
// editor asked for status, caption, rewrap, reformat or load work. The counters only ever rise,
// and tests read the public fields directly.
class RecordingGeneralEditor : public TGeneralEditor {
public:
    bool Workgroup = false;
    int ForcedStatusUpdates = 0;
    int PlainStatusUpdates = 0;
    int CaptionUpdates = 0;
    int Rewraps = 0;
    int Reformats = 0;
    int Loads = 0;

    bool IsWorkgroupMode() override { return Workgroup; }
    // The flag picks the counter: a forced update raises ForcedStatusUpdates and any other raises
    // PlainStatusUpdates, so the two kinds can be told apart.
    void UpdateStatusLine(bool Force) override { ++(Force ? ForcedStatusUpdates : PlainStatusUpdates); }
    void UpdateCaption() override { ++CaptionUpdates; }
    // Counts the call and still runs the base rewrap, so the document text really changes as in
    // normal use.
    void RewrapAll() override
    {
        ++Rewraps;
        TGeneralEditor::RewrapAll();
    }
    bool FormatParagraph(int32_t LineNo) override
    {
        ++Reformats;
        return TGeneralEditor::FormatParagraph(LineNo);
    }
    bool LoadFromFile(const QString &FileName) override
    {
        ++Loads;
        return TGeneralEditor::LoadFromFile(FileName);
    }
    // Drives the deferred work synchronously by calling TimerTick n times, with no real timer
    // involved; n of zero or less does nothing.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            TimerTick();
    }
};

inline std::unique_ptr<RecordingGeneralEditor> makeGeneralEditor(bool workgroup = false)
{
    std::unique_ptr<RecordingGeneralEditor> e(makeComponent<RecordingGeneralEditor>());
    e->Workgroup = workgroup;
    e->resize(700, 500);
    return e;
}

// GetAllText reports a length one larger than the text kept here, and length - 1 drops that last
// counted character. A failed call or a length below 1 gives the empty string.
inline std::string documentText(TEditor &e)
{
    std::string buffer;
    int32_t length = 0;
    if (!e.GetAllText(buffer, length) || length < 1)
        return {};
    return buffer.substr(0, size_t(length - 1));
}

// Writes the bytes raw and truncates any old content. If the file cannot be opened, nothing is
// written and no error is reported.
inline void writeFileBytes(const QString &path, const std::string &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes.data(), qint64(bytes.size()));
}

// An unreadable file gives the empty string, just as an empty file does.
inline std::string readFileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}
