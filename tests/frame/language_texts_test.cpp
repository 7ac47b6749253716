/*
 * Checks the global LanguageTexts table. English is active at start, and every entry is non-empty
 * in English and German. Sampled entries must match in each language, and German text must be
 * stored as code page 1252 bytes. Any other language number falls back to English while
 * GetLanguage still reports the number that was set. Each test that switches language sets 0 again
 * at the end, because the table is shared by all tests.
 */
#include "frame/language_texts.h"
#include "frame/codepages_qt.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
// Turns a UTF-8 literal into the code-page bytes the table holds, so expected texts can be written
// readably.
std::string cp(const char *utf8)
{
    return fromQString(QString::fromUtf8(utf8), false);
}
} // namespace

TEST(LanguageTexts, EnglishAtStartAndEveryEntryFilledInBothLanguages)
{
    // This assumes no earlier test left another language active; the other tests reset to 0 for
    // that reason.
    EXPECT_EQ(GetLanguage(), 0);
    EXPECT_EQ(LanguageTexts[0], "English");
    for (int language : {0, 1}) {
        SetLanguage(language);
        for (int i = 0; i < kLanguageTextCount; ++i)
            EXPECT_FALSE(LanguageTexts[size_t(i)].empty()) << language << " " << i;
    }
    SetLanguage(0);
}

struct TextCase {
    int entry;
    const char *english;
    const char *german;
};

// A case prints and is named by its entry, never as the bytes of its fields.
void PrintTo(const TextCase &c, std::ostream *out) { *out << "entry " << c.entry; }
// The test name is built from the entry number alone, for example "Entry174".
std::string TextCaseName(const ::testing::TestParamInfo<TextCase> &info)
{
    return "Entry" + std::to_string(info.param.entry);
}

class LanguageEntries : public ::testing::TestWithParam<TextCase> {};

TEST_P(LanguageEntries, ReadTextsInBothLanguages)
{
    const TextCase c = GetParam();
    SetLanguage(1);
    EXPECT_EQ(LanguageTexts[size_t(c.entry)], cp(c.german));
    SetLanguage(0);
    EXPECT_EQ(LanguageTexts[size_t(c.entry)], cp(c.english));
}

// The tilde marks and %s placeholders are part of the stored text and must match in both
// languages.
INSTANTIATE_TEST_SUITE_P(
    Samples, LanguageEntries,
    ::testing::Values(TextCase{2, "~Ok", "~Ok"}, TextCase{4, "Cancel", "Abbruch"},
                      TextCase{26, "Confir~m", "~Bestätigung"}, TextCase{36, "A~bort", "Ü~bergehen"},
                      TextCase{101, "Case sensiti~ve", "~Groß-/Kleinschreibung"},
                      TextCase{171, "%s was modified. Save?", "%s wurde modifiziert. Speichern?"},
                      TextCase{174, "Line would be too long", "Zeile wäre zu lang"},
                      TextCase{178, "File %s already exists. Overwrite?",
                               "Datei %s existiert bereits. Überschreiben?"},
                      TextCase{180, "Error writing temporary file",
                               "Fehler beim Schreiben in temporäre Datei"}),
    TextCaseName);

TEST(LanguageTexts, GermanTextsAreCodePage1252Bytes)
{
    SetLanguage(1);
    // Compares raw bytes without cp, so the 1252 encoding is checked directly: 0xE4 is the byte in
    // "wäre".
    EXPECT_EQ(LanguageTexts[174], "Zeile w\xE4re zu lang");
    SetLanguage(0);
}

TEST(LanguageTexts, EveryLanguageButGermanGivesEnglish)
{
    // Even -1 is stored as given rather than clamped, yet entries 0 and 174 stay English.
    for (int language : {2, 3, 4, -1}) {
        SetLanguage(language);
        EXPECT_EQ(GetLanguage(), language);
        EXPECT_EQ(LanguageTexts[174], "Line would be too long");
        EXPECT_EQ(LanguageTexts[0], "English");
    }
    SetLanguage(0);
}
