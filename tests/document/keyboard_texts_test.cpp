// The texts of the keyboard side in both languages, and the prefix text of
// a German user interface.
#include "document/general_language_editor.h"

#include "frame/component.h"
#include "frame/language_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Sets a language for one scope and restores the one it found when the scope ends. When two
// choices share a scope, they are destroyed in reverse order, so the original language returns
// last.
class LanguageChoice {
public:
    explicit LanguageChoice(int language)
        : previous_(GetLanguage())
    {
        SetLanguage(language);
    }
    ~LanguageChoice() { SetLanguage(previous_); }

private:
    int previous_;
};

// The text is read through a function, so it is fetched only after the language has been switched.
struct TextCase {
    const char *name;
    std::function<std::string(TGeneralLanguageEditor &)> text;
    std::string german;
    std::string english;
};

// The inner block restores the old language before English is chosen, so each text is checked
// first with 1 (German) and then with 0 (English).
TEST(KeyboardTexts, EachTextInBothLanguages)
{
    const std::vector<TextCase> cases = {
        {"ThousandSeparator", [](auto &e) { return e.ThousandSeparator(); }, ".", ","},
        {"DecimalSeparator", [](auto &e) { return e.DecimalSeparator(); }, ",", "."},
        {"CtrlKeyName", [](auto &e) { return e.CtrlKeyName(); }, "Strg", "Ctrl"},
        {"FileNotChangedText", [](auto &e) { return e.FileNotChangedText(); }, "Datei wurde nicht ver\xE4ndert.",
         "File has not been changed."},
        {"ColumnModeOffText", [](auto &e) { return e.ColumnModeOffText(); },
         "Der einzuf\xFCgende Text stellt keine Spalte dar. Spaltenblock wird abgeschaltet!",
         "The text to insert does not represent a column. Turning column block mode off!"},
        {"PrintFailedText", [](auto &e) { return e.PrintFailedText(); }, "Das Ausdrucken ist fehlgeschlagen.",
         "Printing has failed."},
    };
    std::unique_ptr<TGeneralLanguageEditor> editor(makeComponent<TGeneralLanguageEditor>());
    for (const TextCase &c : cases) {
        {
            LanguageChoice german(1);
            EXPECT_EQ(c.text(*editor), c.german) << c.name;
        }
        LanguageChoice english(0);
        EXPECT_EQ(c.text(*editor), c.english) << c.name;
    }
}

// The search restarts one character after each hit, so every occurrence is counted. The German
// question names the program twice and the English one once.
TEST(KeyboardTexts, TheReloadQuestionNamesTheProgram)
{
    std::unique_ptr<TGeneralLanguageEditor> editor(makeComponent<TGeneralLanguageEditor>());
    editor->AppName = "Quill";
    auto count = [](const std::string &text) {
        int n = 0;
        for (std::size_t at = text.find("Quill"); at != std::string::npos; at = text.find("Quill", at + 1))
            ++n;
        return n;
    };
    LanguageChoice german(1);
    EXPECT_EQ(count(editor->AskReloadText()), 2);
    LanguageChoice english(0);
    EXPECT_EQ(count(editor->AskReloadText()), 1);
    EXPECT_NE(editor->AskColumnModeText().find("column block mode"), std::string::npos);
}

// German is chosen before the editor is created. After code 587 is passed with 1, the prefix text
// must read "Strg-K...".
TEST(KeyboardTexts, TheGermanPrefixTextSaysStrg)
{
    LanguageChoice german(1);
    std::unique_ptr<TGeneralLanguageEditor> editor(makeComponent<TGeneralLanguageEditor>());
    TCommandCode key = 587;
    editor->KeyPressed(key, 1);
    EXPECT_EQ(editor->PrefixText, "Strg-K...");
}

} // namespace

namespace {

// The sixteen options reach the view's flags and the document's edit options.
TEST(FeelingOptions, ApplyingCarriesEachOptionIntoTheView)
{
    // The editor only points at options, which must outlive every ApplyFeelingOptions call. fill
    // sets all sixteen flags alike. Each pass checks every target, including the inverted ones:
    // the cursor shape is underline when the options are on, and overwrite-block and insert mode
    // take the opposite value.
    std::unique_ptr<TGeneralLanguageEditor> editor(makeComponent<TGeneralLanguageEditor>());
    tFeeling options{};
    editor->FeelingOptions = &options;
    for (const bool on : {true, false}) {
        options.fill(on);
        editor->ApplyFeelingOptions();
        EXPECT_EQ(editor->CursorShape, on ? csUnderline : csVertical);
        EXPECT_EQ(editor->HasOption(eoInvertInsOvrCursor), on);
        EXPECT_EQ(editor->MarkAfterPaste, on);
        EXPECT_EQ(editor->CursorToBlockBegin, on);
        EXPECT_EQ(editor->CursorOutsideText, on);
        EXPECT_EQ(editor->HasOption(eoPersistentBlocks), on);
        EXPECT_EQ(editor->HasOption(eoOverwriteBlock), !on) << "option 6 keeps typing from replacing the block";
        EXPECT_EQ(editor->SelectWhenMouseRests, on);
        EXPECT_EQ(editor->CopySourceStaysMarked, on);
        EXPECT_EQ(editor->OnlyCtrlDelDeletesBlock, on);
        EXPECT_EQ(editor->HasOption(eoCreateBackups), on);
        EXPECT_EQ(editor->FindWordUnderCursor, on);
        EXPECT_EQ(editor->HasOption(eoJumpWordSpace), on);
        EXPECT_EQ(editor->InsertMode, !on) << "option 14 starts in overwrite mode";
        EXPECT_EQ(editor->ControlCodesAsLetters, on);
    }
}

} // namespace
