// The lines of an editor's document as the pagination, paragraph and contents
// walks read them: text and soft or hard end by line number.
#pragma once

#include "wordstar/pagination.h"

class TWrapEditor;

class EditorPageLines final : public PageLineSource {
public:
    explicit EditorPageLines(TWrapEditor &Editor) : editor(Editor) {}
    int32_t LineCount() const override;
    std::string_view LineText(int32_t LineNo) const override;
    bool HasSoftEnd(int32_t LineNo) const override;

private:
    TWrapEditor &editor;
};
