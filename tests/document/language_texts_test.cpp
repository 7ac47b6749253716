// The texts of the editor layers in both languages, and the small helpers.
#include "document/general_language_editor.h"

#include "editor/editor_texts.h"
#include "frame/code_page_loss.h"

#include "frame/component.h"
#include "frame/language_texts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sets the global language for as long as the object lives and puts back the language found at
// construction when it goes, so an expectation that fails inside a block cannot leave later checks
// or tests in the wrong language.
class LanguageScope {
public:
    // The current language is read before switching, so nested scopes each restore what the
    // enclosing one had set.
    explicit LanguageScope(int language)
        : previous_(GetLanguage())
    {
        SetLanguage(language);
    }
    ~LanguageScope() { SetLanguage(previous_); }

private:
    // Language in effect when the scope began, set again by the destructor.
    int previous_;
};

// Takes ownership of the editor makeComponent returns, so each test's editor is deleted when the
// test ends.
std::unique_ptr<TGeneralLanguageEditor> makeLanguageEditor()
{
    return std::unique_ptr<TGeneralLanguageEditor>(makeComponent<TGeneralLanguageEditor>());
}

} // namespace

// Each text is checked under language 1 and then under 0, 2 and -1, which all expect the English
// wording, so every value other than 1 falls back to English.
TEST(LanguageTexts, FileTextsInBothLanguages)
{
    auto e = makeLanguageEditor();
    {
        LanguageScope german(1);
        EXPECT_EQ(e->WriteProtectedText(), "Die Datei ist schreibgesch\xFCtzt !");
        EXPECT_EQ(e->DocReadOnlyText(),
                  "MS-DOC-Dateien k\xF6nnen mit diesem Editor nur gelesen, nicht aber geschrieben werden.");
        // The reload and lock texts contain the file name, so only a fixed phrase in them is
        // searched for.
        EXPECT_NE(e->ReloadFailedText("a.txt").find("erneut gelesen"), std::string::npos);
        EXPECT_NE(e->LockFailedText("a.txt", "").find("nicht gesperrt"), std::string::npos);
        // A count of 1 gives the singular wording and 32 the plural, with the same code page named
        // in both.
        EXPECT_EQ(e->ReplacedCharactersText(1),
                  "1 Zeichen dieses Word-Dokuments gibt es in der Codepage 1252 nicht; es wurde durch \"?\" ersetzt.");
        EXPECT_EQ(e->ReplacedCharactersText(32),
                  "32 Zeichen dieses Word-Dokuments gibt es in der Codepage 1252 nicht; sie wurden durch \"?\" "
                  "ersetzt.");        EXPECT_EQ(e->NoOemFormText(1),
                  "1 Zeichen dieses Textes gibt es in der Codepage 850 nicht; es wurde als Leerzeichen geschrieben.");
        EXPECT_EQ(e->NoOemFormText(6),
                  "6 Zeichen dieses Textes gibt es in der Codepage 850 nicht; sie wurden als Leerzeichen geschrieben.");
    }
    for (int other : {0, 2, -1}) {
        LanguageScope english(other);
        EXPECT_EQ(e->WriteProtectedText(), "The file is write-protected !");
        EXPECT_EQ(e->DocReadOnlyText(), "This editor can only read and not write MS DOC files.");
        EXPECT_EQ(e->ReplacedCharactersText(1),
                  "1 character of this Word document has no form in code page 1252 and was replaced by \"?\".");
        EXPECT_EQ(e->ReplacedCharactersText(32),
                  "32 characters of this Word document have no form in code page 1252 and were replaced by \"?\".");        EXPECT_EQ(e->NoOemFormText(1),
                  "1 character of this text has no form in code page 850 and was written as a blank.");
        EXPECT_EQ(e->NoOemFormText(6),
                  "6 characters of this text have no form in code page 850 and were written as blanks.");
    }
}

// The application name is a public field, read here on a fresh editor.
TEST(LanguageTexts, ApplicationName)
{
    EXPECT_EQ(makeLanguageEditor()->AppName, "Morvel");
}

// Lang returns its first argument under language 1 and its second otherwise; LangText also cuts
// the chosen text, so a 300-character choice comes back with exactly 255 characters.
TEST(LanguageTexts, ChoosingCutsAt255)
{
    LanguageScope german(1);
    EXPECT_EQ(Lang("ja", "yes"), "ja");
    EXPECT_EQ(LangText(nullptr, std::string(300, 'x'), "y").size(), 255u);
    // Switched directly inside the scope; the scope still restores the language it found when it
    // ends.
    SetLanguage(0);
    EXPECT_EQ(Lang("ja", "yes"), "yes");
}

// Bit numbers wrap at 32: SetBit with 33 sets bit 1 (value 2), and TestBit with 65 finds that same
// bit because 65 mod 32 is 1; bit 31 is the top bit, 0x80000000.
TEST(LanguageHelpers, BitsFileNamesAndUpperCase)
{
    std::uint32_t set = 0;
    SetBit(set, 33, true);
    EXPECT_EQ(set, 2u);
    EXPECT_TRUE(TestBit(set, 1));
    EXPECT_TRUE(TestBit(set, 65));
    SetBit(set, 1, false);
    EXPECT_EQ(set, 0u);
    SetBit(set, 31, true);
    EXPECT_EQ(set, 0x80000000u);

    // FileNameOnly keeps what follows the last slash: nothing when the path ends in a slash, the
    // whole string when there is none, and at most 199 characters, so a 250-character name comes
    // back with 199.
    EXPECT_EQ(FileNameOnly("a/b/"), "");
    EXPECT_EQ(FileNameOnly("name"), "name");
    EXPECT_EQ(FileNameOnly("/home/user/notes.txt"), "notes.txt");
    EXPECT_EQ(FileNameOnly("/" + std::string(250, 'n')).size(), 199u);

    // Only the ASCII letters are raised; the 8-bit byte comes back unchanged.
    EXPECT_EQ(UpperCaseCopy("abc \xE4xyz"), "ABC \xE4XYZ");
}

// The separators swap between the languages: under 1 a point groups thousands and a comma marks
// decimals, under 0 the reverse.
TEST(LanguageTexts, EditorTextsInBothLanguages)
{
    auto e = makeLanguageEditor();
    {
        LanguageScope german(1);
        EXPECT_EQ(e->ThousandSeparator(), ".");
        EXPECT_EQ(e->DecimalSeparator(), ",");
        EXPECT_EQ(e->CtrlKeyName(), "Strg");
        EXPECT_EQ(e->FileNotChangedText(), "Datei wurde nicht ver\xE4ndert.");
        EXPECT_EQ(e->ColumnModeOffText(),
                  "Der einzuf\xFCgende Text stellt keine Spalte dar. Spaltenblock wird abgeschaltet!");
        EXPECT_EQ(e->PrintFailedText(), "Das Ausdrucken ist fehlgeschlagen.");
    }
    // This scope lasts to the end of the test; the block above has already restored the earlier
    // language.
    LanguageScope english(0);
    EXPECT_EQ(e->ThousandSeparator(), ",");
    EXPECT_EQ(e->DecimalSeparator(), ".");
    EXPECT_EQ(e->CtrlKeyName(), "Ctrl");
    EXPECT_EQ(e->FileNotChangedText(), "File has not been changed.");
    EXPECT_EQ(e->AskColumnModeText(), "The text to insert represents a column, but the editor is not set to column "
                                      "block mode. Switch to column block mode now?");
    EXPECT_EQ(e->PrintFailedText(), "Printing has failed.");
}

TEST(LanguageTexts, ReloadQuestionNamesTheApplication)
{
    auto e = makeLanguageEditor();
    // Counts every place the word occurs, restarting one byte past each hit, so overlapping
    // matches are counted as well.
    auto count = [](const std::string &text, const std::string &word) {
        size_t n = 0;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++n;
        return n;
    };
    {
        LanguageScope german(1);
        // Under language 1 the reload question names the application twice.
        EXPECT_EQ(count(e->AskReloadText(), "Morvel"), 2u);
        // Two copies of a 200-character name cannot fit, so the question is cut to exactly 255
        // characters; the usual name is put back so the English check below sees the normal text.
        e->AppName = std::string(200, 'M');
        EXPECT_EQ(e->AskReloadText().size(), 255u);
        e->AppName = "Morvel";
    }
    LanguageScope english(0);
    EXPECT_EQ(e->AskReloadText(), "The file was saved by another editor, and in Morvel also changes were made! Do "
                                  "you want to get a refresh with the changes of the other editor?");
}

// One routine says what a conversion did, in both languages and both code
// pages: blanks for want of a form, or characters that did not arrive as
// themselves.
TEST(LanguageTexts, CodePageLossInBothLanguages)
{
    // Each row gives a language, a loss (a count and whether the characters did not arrive as
    // themselves), the direction, and the expected message; a true direction names code page 850,
    // a false one 1252.
    const struct {
        int language;
        CodePageLoss loss;
        bool toOem;
        const char *text;
    } rows[] = {
        {1, {2, false}, false,
         "2 Zeichen dieses Textes gibt es in der Codepage 1252 nicht; sie wurden als Leerzeichen geschrieben."},
        {1, {1, true}, true,
         "1 Zeichen dieses Textes kam in der Codepage 850 nicht als es selbst an; es wurde als anderes Zeichen oder "
         "Leerzeichen geschrieben."},
        {1, {5, true}, false,
         "5 Zeichen dieses Textes kamen in der Codepage 1252 nicht als sie selbst an; sie wurden als andere Zeichen "
         "oder Leerzeichen geschrieben."},
        {0, {1, false}, false, "1 character of this text has no form in code page 1252 and was written as a blank."},
        {0, {1, true}, false,
         "1 character of this text did not arrive as itself in code page 1252 and was written as another character "
         "or a blank."},
        {0, {5, true}, true,
         "5 characters of this text did not arrive as themselves in code page 850 and were written as other "
         "characters or blanks."},
    };
    // A scope per row restores the language before the next row sets its own.
    for (const auto &row : rows) {
        LanguageScope language(row.language);
        EXPECT_EQ(CodePageLossMessage(row.loss, row.toOem), row.text);
    }
}
