// A WordStar editor whose launchers, dialogs and popup are watched, with a
// document loaded from bytes under a given name (which picks its profile).
#pragma once

#include "tests/wordstar/wordstar_fixture.h"

#include <memory>
#include <string>
#include <vector>

class DispatchEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    std::vector<std::string> actions; // launches by name, and "find", "replace", "popup"
    bool spyDialogs = false;          // find and replace dialogs only watched

    void Launch(TLaunch What) override { actions.push_back(LaunchName(What)); }
    void ShowFindDialog() override
    {
        actions.push_back("find");
        if (!spyDialogs)
            TestWordstarEditor::ShowFindDialog();
    }
    void ShowReplaceDialog() override
    {
        actions.push_back("replace");
        if (!spyDialogs)
            TestWordstarEditor::ShowReplaceDialog();
    }
    void ShowPopupMenu(const QPoint &) override { actions.push_back("popup"); }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int32_t n = 1; n <= LineCount(); ++n)
            lines.push_back(GetLineTextByNumber(n));
        return lines;
    }
    void Key(TCommandCode code)
    {
        KeyPressed(code, 1);
    }
    void Type(const std::string &text)
    {
        for (char c : text)
            CharTyped(c, 1);
    }
};

class DispatchTest : public WordstarTest {
protected:
    std::unique_ptr<DispatchEditor> e;
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        e.reset(MakeEditor<DispatchEditor>());
        e->LoadSettings();
        modal.messages.clear(); // the first run's notice
    }
    QString Fixture(const std::string &name, const std::string &bytes) const
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        WriteFile(path.toStdString(), bytes);
        return path;
    }
    // A document of that name and text, its profile applied as on opening.
    void Open(const std::string &name, const std::string &bytes)
    {
        const QString path = Fixture(name, bytes);
        e->ApplyProfile(path, false, true);
        ASSERT_TRUE(e->LoadFromFile(path));
    }
};
