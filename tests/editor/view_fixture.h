// A shown editor view for tests that need a real window: fixed font, fixed
// size, text filled in through the editor's own line operations.
#pragma once

#include "editor/editor.h"
#include "frame/component.h"
#include "tests/support/hand_timers.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

#include <initializer_list>
#include <string>
#include <vector>

// Records the commands the key maps run, then runs them.
class LoggingEditor : public TEditor {
public:
    using TEditor::TEditor;
    std::vector<std::string> Commands;

protected:
    void RunKeyBinding(const KeyBinding &Binding) override
    {
        Commands.push_back(Binding.command);
        TEditor::RunKeyBinding(Binding);
    }
};

inline QFont TestFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(14);
    return font;
}

// Editor may be a test's own subclass of LoggingEditor. Its real timers are
// stopped: a test that wants a tick calls it.
template <class Editor = LoggingEditor>
Editor *MakeShownEditor(int width = 420, int height = 300)
{
    auto *editor = makeComponent<Editor>(nullptr);
    editor->ApplyFont(TestFont());
    editor->resize(width, height);
    editor->Show();
    editor->activateWindow();
    (void)QTest::qWaitForWindowExposed(editor);
    (void)QTest::qWaitForWindowActive(editor);
    QApplication::processEvents();
    StopRealTimers(editor);
    return editor;
}

inline void SetLines(TEditor &editor, std::initializer_list<std::string> lines)
{
    int n = 1;
    for (const std::string &line : lines) {
        if (n == 1)
            editor.ReplaceLineAt(1, line);
        else
            editor.AddLine(line);
        ++n;
    }
    editor.SetCursorPos(MakePosition(1, 1));
    editor.Doc().ClearUndoHistory();
}

inline std::string Line(const TEditor &editor, int n)
{
    return editor.LineText(editor.LineByNumber(n));
}
