// A shown general editor whose hooks of later layers and whose map below
// record what reached them, and a small key script for real Qt key events.
#pragma once

#include "document/general_editor.h"
#include "tests/document/wrap_fixture.h"
#include "tests/editor/view_fixture.h"
#include "tests/support/scripted_modal.h"

#include <QTest>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Editor whose later-layer hooks only record that they were reached, so key tests can check which
// command arrived where and in which order without the real actions running.
class KeyRecordingEditor : public TGeneralEditor {
public:
    using TGeneralEditor::TGeneralEditor;
    std::vector<std::string> Calls;    // hooks and lower-map commands, in order
    std::vector<TCommandCode> ExtraCodes; // what ExtraKeyCommand was offered
    // Zero means no code is accepted.
    TCommandCode ExtraTakes = 0;       // a code ExtraKeyCommand accepts
    // The point given to each ShowPopupMenu call, in order.
    std::vector<QPoint> Popups;
    // Counts CloseWindow calls; each one is also logged in Calls.
    int Closed = 0;

    // Every offered code is recorded, even a declined one. The code is taken only when ExtraTakes
    // is nonzero and equal to it; a false return lets the base editor go on handling the key.
    bool ExtraKeyCommand(TCommandCode &Key) override
    {
        ExtraCodes.push_back(Key);
        if (ExtraTakes != 0 && Key == ExtraTakes) {
            Calls.push_back("Extra");
            return true;
        }
        return false;
    }
    void Undelete() override { Calls.push_back("Undelete"); }
    void DeleteLine() override { Calls.push_back("DeleteLine"); }
    void DeleteToSentenceEnd() override { Calls.push_back("DeleteToSentenceEnd"); }
    void BoxDraw(int Direction, bool DoubleLine) override
    {
        Calls.push_back("BoxDraw(" + std::to_string(Direction) + (DoubleLine ? ",double)" : ",single)"));
    }
    void ShowLocateDialog() override { Calls.push_back("ShowLocateDialog"); }
    void OpenAdditionalWindow() override { Calls.push_back("OpenAdditionalWindow"); }
    void ShowPopupMenu(const QPoint &Point) override { Popups.push_back(Point); }
    void CloseWindow() override
    {
        ++Closed;
        Calls.push_back("CloseWindow");
    }

protected:
    // Logs the binding's command name before the base runs it. Any hook the binding reaches is
    // therefore logged right after it, for example a command name followed by "DeleteLine".
    void RunKeyBinding(const KeyBinding &Binding) override
    {
        Calls.push_back(Binding.command);
        TGeneralEditor::RunKeyBinding(Binding);
    }
};

// Ownership of the shown editor passes to the returned pointer.
inline std::unique_ptr<KeyRecordingEditor> MakeGeneralEditor(int width = 700, int height = 400)
{
    return std::unique_ptr<KeyRecordingEditor>(MakeShownEditor<KeyRecordingEditor>(width, height));
}

// Keys separated by blanks: "^K" Ctrl+K, "^+K" Ctrl+Shift+K, "b" the plain
// key, "B" Shift+key, "BS" Backspace, "DEL" Delete, "^A+Left" Ctrl+Alt+Left,
// "A+S+Up" Alt+Shift+Up (also Left, Right, Down).
inline void PressKeys(QWidget *target, const std::string &script)
{
    std::istringstream in(script);
    std::string token;
    // Any name other than Left, Right or Up becomes Down, so a misspelt direction silently presses
    // Down.
    auto arrow = [](const std::string &name) {
        if (name == "Left") return Qt::Key_Left;
        if (name == "Right") return Qt::Key_Right;
        if (name == "Up") return Qt::Key_Up;
        return Qt::Key_Down;
    };
    while (in >> token) {
        // Order matters. "BS" and "DEL" must be tested before the capital-letter branch, or they
        // would press Shift+B or Shift+D. "^A+" must come before "^", or "^A+Left" would press
        // Ctrl+A.
        if (token == "BS") {
            QTest::keyClick(target, Qt::Key_Backspace);
        } else if (token == "DEL") {
            QTest::keyClick(target, Qt::Key_Delete);
        } else if (token.rfind("^A+", 0) == 0) {
            QTest::keyClick(target, arrow(token.substr(3)), Qt::ControlModifier | Qt::AltModifier);
        } else if (token.rfind("A+S+", 0) == 0) {
            QTest::keyClick(target, arrow(token.substr(4)), Qt::AltModifier | Qt::ShiftModifier);
        } else if (token.rfind("^+", 0) == 0) {
            // The letter after "^+" is taken as an offset from Key_A, so it must be a capital
            // letter.
            QTest::keyClick(target, Qt::Key(Qt::Key_A + (token[2] - 'A')), Qt::ControlModifier | Qt::ShiftModifier);
        } else if (token[0] == '^') {
            QTest::keyClick(target, Qt::Key(Qt::Key_A + (token[1] - 'A')), Qt::ControlModifier);
        } else if (token[0] >= 'a' && token[0] <= 'z') {
            // A lowercase letter maps to the same Qt key as its capital, only without Shift.
            QTest::keyClick(target, Qt::Key(Qt::Key_A + (token[0] - 'a')));
        } else if (token[0] >= 'A' && token[0] <= 'Z') {
            QTest::keyClick(target, Qt::Key(Qt::Key_A + (token[0] - 'A')), Qt::ShiftModifier);
        } else if (token[0] >= '0' && token[0] <= '9') {
            QTest::keyClick(target, Qt::Key(Qt::Key_0 + (token[0] - '0')));
        }
    }
}
