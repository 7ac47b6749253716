// The spell check and the translation hint with real lists: Debian's German
// word list imported as a ".DCT" file, a German text of common words, and
// the German-English dictionary. Skipped when the lists are not installed
// (scripts/ensure-deps.sh installs them for the tests).
#include "document/both_editor.h"
#include "tests/document/general_fixture.h"
#include "tests/document/wrap_fixture.h"
#include "tests/support/real_word_lists.h"
#include "editor/case_rules.h"
#include "tests/support/scripted_modal.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

class GermanEditor : public TBothEditor {
public:
    using TBothEditor::TBothEditor;
    std::string WordFile;
    std::string DictionaryFileName() const override { return WordFile; }
    // The endings of the German profile.
    std::string SpellSuffixes() const override { return "es e 's s en em n"; }
};

TEST(RealWordLists, TheGermanListImportedAsDctPassesAGermanText)
{
    const std::optional<std::string> german = WordListAs850(kGermanWordList);
    if (!german)
        GTEST_SKIP() << "no " << kGermanWordList;
    QTemporaryDir dir;
    const std::string dct = dir.filePath("ngerman.DCT").toStdString();
    std::ofstream(dct, std::ios::binary) << *german;
    std::set<std::string_view> distinct;
    for (std::size_t at = 0, end; at < german->size(); at = end + 1) {
        end = german->find('\n', at);
        distinct.insert(std::string_view(*german).substr(at, end - at));
    }

    TSpellTable &table = TBothEditor::SpellWordTable();
    table.Clear();
    table.Loaded = false;
    ScriptedModalDriver modal;
    std::unique_ptr<GermanEditor> e(MakeShownEditor<GermanEditor>(700, 300));
    e->WordFile = dir.filePath("dictnary.txt").toStdString();
    // Common words whose forms with the endings cut are in the list (the
    // list holds whole words: "heute", cut to "heut", would be marked).
    setRows(*e, {Hard("Der Hund lief mit dem Kind durch den Wald und fand dort einen alten Baum."),
                 Hard("Wir haben viel Arbeit, doch das Wetter ist gut. Ich bin sehr froh.")});
    modal.fileAnswers = {FileDialogAnswer{QString::fromStdString(dct), 0}};
    e->ImportDictionary();
    ASSERT_EQ(modal.messages.size(), 2u); // a new word list?, then the count
    EXPECT_EQ(modal.messages[1].text.toStdString(), std::to_string(distinct.size()) + " new words found.");
    EXPECT_GT(distinct.size(), 300000u);

    e->GotoPosition(TEditorPos{1, 1});
    PressKeys(e.get(), "^L");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1})) << "an unknown word in the common text";
    setRows(*e, {Hard("Der Hund lief mit dem Kidn durch den Wald.")});
    e->GotoPosition(TEditorPos{1, 1});
    PressKeys(e.get(), "^L");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 23}));
    table.Clear();
    table.Loaded = false;
}

TEST(RealWordLists, TheGermanEnglishDictionaryTranslatesCommonWords)
{
    const std::optional<std::string> dictionary = GermanEnglishDictionaryAs850();
    if (!dictionary)
        GTEST_SKIP() << "no " << kGermanEnglishDictionary;
    TDictionaryTable table;
    int32_t reports = 0;
    const int32_t lines = ReadDictionary(table, *dictionary, [&](int32_t) { ++reports; });
    EXPECT_GT(lines, 150000);
    EXPECT_EQ(reports, lines / 10000);
    const std::string house = LookupTranslation(table, "Haus");
    EXPECT_EQ(house.rfind("Haus = ", 0), 0u) << house;
    EXPECT_NE(house.find("house"), std::string::npos) << house;
    EXPECT_EQ(LookupTranslation(table, "Xyzzyq"), "?");
}

} // namespace

namespace {

TEST(RealWordLists, TheAmericanListPassesAnEnglishTextAndMarksATypo)
{
    const std::optional<std::string> american = WordListAs850(kAmericanWordList);
    if (!american)
        GTEST_SKIP() << "no " << kAmericanWordList;
    TSpellTable table;
    EXPECT_GT(table.AddWordFileBytes(*american), 100000);
    const tWoerterListe endings = SpellSuffixList("es 's s ions ion ings ing"); // the English profile's
    TSpellRules rules;
    rules.IsWordChar = [](unsigned char c) { return IsWordCharacter(false, c); };
    rules.ToDos = [](unsigned char c) { return c; };
    rules.Suffixes = &endings;
    rules.Table = &table;
    std::vector<int32_t> unknown;
    CheckLineWordsIn("The writer keeps the draft in order while editing; the quick brown fox jumps over the lazy "
                     "dog every mornnig.",
                     rules, [&](int32_t start, int32_t) {
                         unknown.push_back(start);
                         return false;
                     });
    EXPECT_EQ(unknown, std::vector<int32_t>{102});
}

} // namespace
