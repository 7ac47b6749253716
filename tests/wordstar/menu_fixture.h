// A WordStar editor in a document window whose menus are really built; the
// commands of its items can be recorded instead of run, and the formatter
// link's answer is set by the test.
#pragma once

#include "tests/wordstar/wordstar_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

class MenuEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    using TWordstarEditor::Bar;
    using TWordstarEditor::CurrentMenuShape;

    bool spyCommands = false;       // record the commands instead of running them
    std::vector<TMenuCommand> ran;  // every command a click reached, in order
    std::vector<int> ranIndex;
    bool formatterLink = false;
    bool realFormatterLink = false; // the settings and the document answer
    std::vector<std::string> launched; // the tool-window launchers called

    void BuildMenus() override { TWordstarEditor::BuildMenus(); }
    bool FormatterLinkUsable() const override
    {
        return realFormatterLink ? TestWordstarEditor::FormatterLinkUsable() : formatterLink;
    }
    void RunMenuCommand(TMenuCommand Command, int Index, TMenuKind Menu) override
    {
        ran.push_back(Command);
        ranIndex.push_back(Index);
        if (!spyCommands)
            TWordstarEditor::RunMenuCommand(Command, Index, Menu);
    }
    void ShowContents(bool Current) override { launched.push_back(Current ? "chapter" : "contents"); }
    void ShowPageDialog() override { launched.push_back("page"); }
    void ShowParagraphDialog() override { launched.push_back("paragraph"); }
    void ShowIfConditionsDialog() override { launched.push_back("conditions"); }
    void ShowTranslationDialog() override { launched.push_back("translation"); }
    bool realSettings = false; // the settings launcher runs as it is
    void ShowSettingsDialog() override
    {
        launched.push_back("settings");
        if (realSettings)
            TestWordstarEditor::ShowSettingsDialog();
    }
    void ShowUndoDialog() override { launched.push_back("undo"); }
    void ShowFunctionKeyDialog() override { launched.push_back("function keys"); }
    void ShowCtrlKeysOverview(int32_t) override { launched.push_back("ctrl keys"); }
    void ShowLocateDialog() override { launched.push_back("locate"); }
};

// Every action of a menu and its submenus, separators and submenu items left
// out, in menu order.
inline void CollectActions(const QList<QAction *> &actions, std::vector<QAction *> &into)
{
    for (QAction *a : actions) {
        if (a->isSeparator())
            continue;
        if (a->menu()) {
            CollectActions(a->menu()->actions(), into);
            continue;
        }
        into.push_back(a);
    }
}
inline std::vector<QAction *> ActionsOf(QWidget *menu)
{
    std::vector<QAction *> all;
    if (menu)
        CollectActions(menu->actions(), all);
    return all;
}
// The texts of a menu's own entries (submenus by their title).
inline std::vector<std::string> TextsOf(const QWidget *menu)
{
    std::vector<std::string> texts;
    if (!menu)
        return {"(no menu)"};
    for (const QAction *a : menu->actions())
        texts.push_back(a->isSeparator() ? std::string("-") : a->text().toStdString());
    return texts;
}
inline QMenu *SubmenuOf(const QWidget *menu, const std::string &text)
{
    if (!menu)
        return nullptr;
    for (const QAction *a : menu->actions())
        if (a->menu() && a->text().toStdString() == text)
            return a->menu();
    return nullptr;
}
inline QAction *ActionOf(const QWidget *menu, const std::string &text)
{
    std::vector<QAction *> all;
    if (!menu)
        return nullptr;
    CollectActions(menu->actions(), all);
    for (QAction *a : all)
        if (a->text().toStdString() == text)
            return a;
    return nullptr;
}

class MenuTest : public WordstarTest {
protected:
    tEditorForm *form = nullptr;
    MenuEditor *e = nullptr;

    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        form = new tEditorForm;
        e = MakeEditor<MenuEditor>(form);
        e->resize(600, 400);
        e->LoadSettings();
        modal.messages.clear();
        SettingsBook.SetShowMenuBar(true);
        SettingsBook.SetWindowsPopupMenu(false);
    }
    void TearDown() override
    {
        delete form;
        FreeDeferred();
        WordstarTest::TearDown();
    }
    static void FreeDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QString Fixture(const std::string &name, const std::string &bytes) const
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        WriteFile(path.toStdString(), bytes);
        return path;
    }
    // A document of that name and text, opened as the user opens one.
    void Open(const std::string &name, const std::string &bytes)
    {
        e->OpenDocument(Fixture(name, bytes), true, false);
    }
    void Build()
    {
        e->BuildMenus();
        FreeDeferred();
    }
    QMenu *BarMenu(const std::string &title) const { return e->Bar ? SubmenuOf(e->Bar, title) : nullptr; }
};
