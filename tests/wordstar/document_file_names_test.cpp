// Names and filters of the document file commands: new document names, the
// open dialog's filters and the name Save As proposes.
#include "wordstar/document_file_names.h"
#include "wordstar/file_type_profiles.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// One row of the table: the extension list given to FirstExtensionOf, the extension expected back
// and whether the own-text mark "(T&V)" is expected on that first entry.
struct ExtensionCase {
    std::string name;
    std::string list;
    std::string extension;
    bool ownTxt;
};
class FirstExtensionTable : public ::testing::TestWithParam<ExtensionCase> {};

// The rows show that only the first comma-separated entry counts. A mark on a later entry, as in
// "WS,TXT(T&V)", leaves ownTxt false. Blanks around the entry and before the mark are cut. The
// letter case is kept, so " ws " gives "ws". An empty list gives an empty extension and no mark.
TEST_P(FirstExtensionTable, CutsTheOwnTextMark)
{
    const ExtensionCase &c = GetParam();
    const FirstExtension e = FirstExtensionOf(c.list);
    EXPECT_EQ(e.extension, c.extension);
    EXPECT_EQ(e.ownTxt, c.ownTxt);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstExtensionTable,
                         ::testing::Values(ExtensionCase{"One", "TXT", "TXT", false},
                                           ExtensionCase{"FirstOfMany", "FMT,FUN,TOC", "FMT", false},
                                           ExtensionCase{"OwnText", "TXT(T&V)", "TXT", true},
                                           ExtensionCase{"OwnTextWithBlank", "TXT (T&V),ASC", "TXT", true},
                                           ExtensionCase{"MarkOnLaterEntry", "WS,TXT(T&V)", "WS", false},
                                           ExtensionCase{"Blanks", " ws ", "ws", false},
                                           ExtensionCase{"Empty", "", "", false}),
                         CaseName());

// language chooses the base word: 0 gives NEWTEXT and 1 gives NEUTEXT. existing is the set the
// exists-callback looks names up in.
struct NameCase {
    std::string name;
    int language;
    std::string extension;
    std::set<std::string> existing;
    std::string expected;
};
class NewDocumentNameTable : public ::testing::TestWithParam<NameCase> {};

// Every candidate from NEWTEXT1.TXT to NEWTEXT50.TXT in "/d/", so no free name is left for the
// search to find.
std::set<std::string> allFifty()
{
    std::set<std::string> names;
    for (int n = 1; n <= 50; ++n)
        names.insert("/d/NEWTEXT" + std::to_string(n) + ".TXT");
    return names;
}

// The folder "/d/" is joined to the name as given, and the lambda answers "taken" for each name in
// the row's set. The rows expect counting up from 1 to the first free number: with 1 and 3 taken
// the answer is 2. With all fifty taken, the fiftieth is still returned. An empty extension leaves
// no trailing dot.
TEST_P(NewDocumentNameTable, TakesTheFirstFreeName)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(NewDocumentName("/d/", c.language, c.extension,
                              [&](const std::string &name) { return c.existing.count(name) > 0; }),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewDocumentNameTable,
    ::testing::Values(NameCase{"Free", 0, "TXT", {}, "/d/NEWTEXT1.TXT"},
                      NameCase{"FirstTaken", 0, "TXT", {"/d/NEWTEXT1.TXT"}, "/d/NEWTEXT2.TXT"},
                      NameCase{"GapIsTaken", 0, "WS", {"/d/NEWTEXT1.WS", "/d/NEWTEXT3.WS"}, "/d/NEWTEXT2.WS"},
                      NameCase{"German", 1, "TXT", {}, "/d/NEUTEXT1.TXT"},
                      NameCase{"AllTakenGivesTheFiftieth", 0, "TXT", allFifty(), "/d/NEWTEXT50.TXT"},
                      NameCase{"NoExtensionNoDot", 0, "", {}, "/d/NEWTEXT1"}),
    CaseName());

// The expectations tie profile 0 to the open dialog profile. With profile 5 set, profile 0 answers
// TXT with the own-text mark that EnsureOwnTxtFileType put in place. Profile 3 answers FMT from
// its own list. Once the open dialog profile is 0, the same call gives TXT without the mark.
TEST(NewDocumentExtension, FollowsTheProfileOrTheOpenDialogProfile)
{
    tDta dta;
    SetDefaultSettings(dta, true, 0);
    EnsureOwnTxtFileType(dta, 0);
    dta.SetOpenDialogProfile(5);
    EXPECT_EQ(NewDocumentExtension(dta, 0).extension, "TXT");
    EXPECT_TRUE(NewDocumentExtension(dta, 0).ownTxt);
    EXPECT_EQ(NewDocumentExtension(dta, 3).extension, "FMT");
    EXPECT_FALSE(NewDocumentExtension(dta, 3).ownTxt);
    dta.SetOpenDialogProfile(0);
    EXPECT_EQ(NewDocumentExtension(dta, 0).extension, "TXT");
    EXPECT_FALSE(NewDocumentExtension(dta, 0).ownTxt);
}

// Expected order: "all files" first, then one filter per profile 1 to 5 with upper- and lower-case
// masks, and the read-only Word filter last. Index 0 holds "all files", so open dialog profile 2
// is preselected as index 2. Language 1 gives the German texts at both ends.
TEST(OpenDialogFilters, AllFilesEveryProfileAndWordDocuments)
{
    tDta dta;
    SetDefaultSettings(dta, true, 0);
    EnsureOwnTxtFileType(dta, 0);
    dta.SetOpenDialogProfile(2);
    const OpenDialogFilters f = BuildOpenDialogFilters(dta, 0);
    const std::vector<DialogFilter> expected = {
        {"all files", "*"},
        {dta.Profile(1).Description(), "*.TXT;*.txt"},
        {dta.Profile(2).Description(), "*.WS;*.ws"},
        {dta.Profile(3).Description(), "*.FMT;*.fmt"},
        {dta.Profile(4).Description(), "*.HTML;*.html"},
        {dta.Profile(5).Description(), "*.TXT;*.txt"},
        {"MS DOC (read only)", "*.DOC;*.doc"},
    };
    EXPECT_EQ(f.filters, expected);
    EXPECT_EQ(f.preselected, 2);
    EXPECT_EQ(BuildOpenDialogFilters(dta, 1).filters.front().description, "alle Dateien");
    EXPECT_EQ(BuildOpenDialogFilters(dta, 1).filters.back().description, "MS DOC (nur lesen)");
}

TEST(OpenDialogFilters, PreselectsTheFilterOfTheOpenDialogProfile)
{
    tDta dta;
    SetDefaultSettings(dta, true, 0);
    // A profile without a list leaves a gap: the filter of profile 4 is the
    // third profile filter, and is still the one preselected.
    dta.SetExtensions(2, "");
    dta.SetOpenDialogProfile(4);
    const OpenDialogFilters f = BuildOpenDialogFilters(dta, 0);
    // The index is checked before filters[] is read with it, so a wrong value fails here and not
    // with an out-of-range read.
    ASSERT_LT(f.preselected, int(f.filters.size()));
    EXPECT_EQ(f.filters[std::size_t(f.preselected)].masks, "*.HTML;*.html");
    dta.SetOpenDialogProfile(2); // no filter of its own: "all files"
    EXPECT_EQ(BuildOpenDialogFilters(dta, 0).preselected, 0);
    // Open dialog profile 0 also falls back to index 0, the "all files" filter.
    dta.SetOpenDialogProfile(0);
    EXPECT_EQ(BuildOpenDialogFilters(dta, 0).preselected, 0);
}

// fromWord marks a document imported from a Word file. lastDirectory, when not empty, replaces the
// document's folder in the proposal.
struct ProposalCase {
    std::string name;
    std::string document;
    std::string extension;
    bool fromWord;
    std::string lastDirectory;
    std::string expected;
};
class SaveAsProposalTable : public ::testing::TestWithParam<ProposalCase> {};

// The rows show how the proposal is built. A document that is not from Word gets "_1" before the
// new extension, while a Word import keeps its bare name. The document's folder is dropped unless
// lastDirectory is given, and a missing slash after it is added. Only the last dot of the file
// name itself starts the extension, so "/v1.2/README" gives "README_1.TXT".
TEST_P(SaveAsProposalTable, ProposesTheName)
{
    const ProposalCase &c = GetParam();
    EXPECT_EQ(SaveAsProposal(c.document, c.extension, c.fromWord, c.lastDirectory), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveAsProposalTable,
    ::testing::Values(ProposalCase{"WordStar", "/home/u/notes.ws", "WS", false, "", "notes_1.WS"},
                      ProposalCase{"WordImport", "/home/u/report.doc", "TXT", true, "", "report.TXT"},
                      ProposalCase{"LastDirectoryFirst", "/a/notes.ws", "WS", false, "/b/", "/b/notes_1.WS"},
                      ProposalCase{"LastDirectoryWithoutSlash", "notes.txt", "TXT", false, "/b", "/b/notes_1.TXT"},
                      ProposalCase{"DotsInFolder", "/v1.2/README", "TXT", false, "", "README_1.TXT"},
                      ProposalCase{"SeveralDots", "a.b.txt", "TXT", false, "", "a.b_1.TXT"}),
    CaseName());

// The kind chooses the default extension and the first filter. The last argument is the language,
// so 1 gives the German "unformatiert". The plain kind offers exactly two filters, TXT first and
// then WS.
TEST(SaveAsFilters, TheDocumentsOwnTypeComesFirst)
{
    const SaveAsChoice plain = SaveAsFilters(SaveAsKind::Plain, false, 0);
    EXPECT_EQ(plain.defaultExtension, "TXT");
    ASSERT_EQ(plain.filters.size(), 2u);
    EXPECT_EQ(plain.filters[0], (DialogFilter{"text file (ASCII)", "*.TXT;*.txt"}));
    EXPECT_EQ(plain.filters[1], (DialogFilter{"Wordstar unformatted", "*.WS;*.ws"}));

    const SaveAsChoice ws = SaveAsFilters(SaveAsKind::WordStar, false, 1);
    EXPECT_EQ(ws.defaultExtension, "WS");
    EXPECT_EQ(ws.filters.front(), (DialogFilter{"Wordstar unformatiert", "*.WS;*.ws"}));

    const SaveAsChoice fmt = SaveAsFilters(SaveAsKind::WordStarFormatted, true, 0);
    EXPECT_EQ(fmt.defaultExtension, "FMT");
    EXPECT_EQ(fmt.filters.front(), (DialogFilter{"Wordstar formatted", "*.FMT;*.fmt"}));
}

} // namespace
