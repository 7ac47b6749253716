// A WordStar editor for tests: its settings live in a temporary folder, its
// program folders and screen are given, and the steps that belong to other
// layers (opening documents, posting, focus, the cursor rest) are watched or set.
#pragma once

#include "frame/component.h"
#include "frame/language_texts.h"
#include "frame/sibyl_form.h"
#include "tests/support/scripted_modal.h"
#include "wordstar/wordstar_editor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

class TestWordstarEditor : public TWordstarEditor {
public:
    using TWordstarEditor::TWordstarEditor;
    std::string folder;
    std::vector<std::string> programFolders;
    QSize screen{1600, 900};
    bool spyStartup = true;
    std::vector<std::string> calls; // "open:NAME:PROFILE", "new", "dialog", "post:CODE:VALUE", "menus", "forward"
    bool focus = true;
    int32_t restTicks = 0;
    int32_t prefixTicks = -1;

    using TWordstarEditor::ApplyProfileGeometry;
    using TWordstarEditor::Master;
    using TWordstarEditor::SaveSettings;
    using TWordstarEditor::ScanStartupSwitches;

    std::string SettingsFolder() const override { return folder; }
    std::vector<std::string> ProgramFolders() const override { return programFolders; }
    QSize ScreenSize() const override { return screen; }
    void StartupOpenDocument(const QString &Name) override
    {
        calls.push_back("open:" + Name.toStdString() + ":" + std::to_string(ProfileOfName(Name)));
        if (!spyStartup)
            TWordstarEditor::StartupOpenDocument(Name);
    }
    void StartupNewDocument() override { calls.push_back("new"); }
    void StartupOpenDialog() override { calls.push_back("dialog"); }
    void StartupPost(int Code, int Value) override
    {
        calls.push_back("post:" + std::to_string(Code) + ":" + std::to_string(Value));
    }
    void BuildMenus() override { calls.push_back("menus"); }
    void BringWindowForward() override { calls.push_back("forward"); }
    bool WindowHasFocus() const override { return focus; }
    int32_t CursorRestTicks() const override { return restTicks; }
    int32_t PendingPrefixHelpTicks() const override { return prefixTicks; }
    void OpenPendingPrefixHelp() override
    {
        calls.push_back("prefix help");
        prefixTicks = -1;
    }
};

// Fresh settings in a temporary data directory, and a program folder that
// holds the English marker file.
class WordstarTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedModalDriver modal;

    void SetUp() override
    {
        SettingsBook = tDta();
        SavedSettingsBook = tDta();
        QDir(dir.path()).mkpath("data");
        QDir(dir.path()).mkpath("program");
        SetLanguage(0);
    }
    void TearDown() override
    {
        SettingsBook = tDta();
        SavedSettingsBook = tDta();
        SetLanguage(0);
    }

    std::string DataFolder() const { return dir.filePath("data").toStdString() + "/"; }
    std::string ProgramDir() const { return dir.filePath("program").toStdString(); }
    std::string SettingsFile() const { return DataFolder() + "morvel.dta"; }
    void WriteFile(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string &name) const
    {
        QFile file(QString::fromStdString(name));
        if (!file.open(QIODevice::ReadOnly))
            return std::string();
        return file.readAll().toStdString();
    }
    void MarkEnglish() const { WriteFile(ProgramDir() + "/English.txt", ""); }

    // A document's file in the temporary folder: its path, written with
    // Bytes, and the bytes it holds.
    QString Path(const std::string &name) const { return dir.filePath(QString::fromStdString(name)); }
    QString Fixture(const std::string &name, const std::string &bytes) const
    {
        WriteFile(Path(name).toStdString(), bytes);
        return Path(name);
    }
    std::string Bytes(const std::string &name) const { return ReadFile(Path(name).toStdString()); }

    // An editor without a window, set up like a first show's editor.
    template <class Editor = TestWordstarEditor>
    Editor *MakeEditor(QWidget *owner = nullptr)
    {
        auto *e = makeComponent<Editor>(owner);
        e->folder = DataFolder();
        e->programFolders = {ProgramDir()};
        e->StartupArguments.clear();
        e->AnsiSwitch = e->OemSwitch = false;
        return e;
    }

    // The first window of the program (the main form, which the test frees)
    // with an editor that has read the settings and holds a .txt document.
    TestWordstarEditor *MakeMainWindowEditor(tEditorForm *&Form)
    {
        MarkEnglish();
        Form = new tEditorForm;
        setApplicationMainForm(Form);
        auto *e = MakeEditor(Form);
        e->LoadSettings();
        e->ApplyProfile("a.txt", false, true);
        return e;
    }
};
