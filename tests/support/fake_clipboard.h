// A clipboard backend for tests: keeps the data in the test, can refuse
// access, and counts how often the whole clipboard was replaced.
#pragma once

#include "frame/clipboard.h"

#include <memory>

class FakeClipboard : public ClipboardBackend {
public:
    FakeClipboard() { previous_ = setClipboardBackend(this); }
    ~FakeClipboard() override { setClipboardBackend(previous_); }

    bool accessible = true;
    int replacements = 0;
    std::unique_ptr<QMimeData> data;

    bool open() override { return accessible; }
    const QMimeData *contents() override { return data.get(); }
    void replace(QMimeData *next) override
    {
        data.reset(next);
        ++replacements;
    }

private:
    ClipboardBackend *previous_ = nullptr;
};
