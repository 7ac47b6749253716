// How the wrap layer's lines read as one character stream when they are laid
// out again (editor/relayout.h): the places on them are counted in it.
#pragma once

#include "document/wrap_editor.h"
#include "editor/relayout.h"

// A paragraph being filled again: its lines' texts run on, less the indent
// characters that lead a continuation line; a stream line ends where a
// paragraph does.
class TWrapEditor::TParagraphStream final : public TRelayoutStream {
public:
    explicit TParagraphStream(TWrapEditor &Editor) : Editor(Editor) {}
    int32_t LayoutColumns(PLine Line) override { return Editor.LeadingIndentCount(Line); }
    bool EndsStreamLine(PLine Line) override { return Editor.IsParagraphEnd(Line); }

private:
    TWrapEditor &Editor;
};

// The whole text being wrapped again: the stream GetBlockText gives out (line
// ends as CR LF, soft line ends joined with the blank they stand for, the
// wrap indent of continuation lines left out), in which a CR LF inside a
// line's text ends a line too once the text is wrapped again.
class TWrapEditor::TRewrapStream final : public TRelayoutStream {
public:
    explicit TRewrapStream(TWrapEditor &Editor) : Editor(Editor) {}
    int32_t LayoutColumns(PLine Line) override
    {
        return Editor.UnwrappedMode ? 0 : Editor.LeadingIndentCount(Line);
    }
    bool EndsStreamLine(PLine Line) override { return Editor.EndsStreamLine(Line); }
    void AppendBetween(PLine Line, std::string &Out) override { Editor.AppendLineEnd(Out, Line); }
    bool TextLineEnds() override { return true; }

private:
    TWrapEditor &Editor;
};
