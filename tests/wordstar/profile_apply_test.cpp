// Applying a file-type profile to a document: code page, soft-space
// character, wrap mode, undo limit, colours, fonts and the window.
#include "tests/wordstar/wordstar_fixture.h"

#include "tests/support/case_names.h"
#include "tests/support/key_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

#include <ostream>

#include <memory>

namespace {

class ProfileApplyTest : public WordstarTest {
protected:
    std::unique_ptr<TestWordstarEditor> e;
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        e.reset(MakeEditor());
        e->LoadSettings();
    }
    QString Fixture(const char *name, const std::string &bytes)
    {
        const QString path = dir.filePath(name);
        WriteFile(path.toStdString(), bytes);
        return path;
    }
};

} // namespace

TEST_F(ProfileApplyTest, DocumentKindsGetTheirProfile)
{
    struct Row {
        const char *name;
        std::string bytes;
        int profile;
        int charset; // 1 Windows, 0 DOS
        unsigned char softSpace;
        bool plain;
        bool wordStar;
        bool lineTypeColumn;
    };
    const Row rows[] = {
        {"win.txt", ".WIN\r\ntext\r\n", 5, 1, '~', false, false, true},
        {"ibm.txt", ".IBM\r\ntext\r\n", 5, 0, '~', false, false, true},
        {"plain.txt", "text\r\n", 1, 1, 176, true, false, true},
        {"doc.ws", "text\r\n", 2, 0, 176, false, true, true},
        {"page.html", "<p>\r\n", 4, 1, 176, true, false, false},
        {"README", "text\r\n", 1, 1, 176, true, false, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        e->ApplyProfile(Fixture(r.name, r.bytes), false, true);
        EXPECT_EQ(e->ProfileIndex(), r.profile);
        EXPECT_EQ(e->Charset(), r.charset);
        EXPECT_EQ(e->AnsiFile(), r.charset == 1);
        EXPECT_EQ(e->IndentCharacter, r.softSpace);
        EXPECT_EQ(e->IsPlainTextDocument(), r.plain);
        EXPECT_EQ(e->IsWordStarKind(), r.wordStar);
        EXPECT_EQ(e->ExpandTabsOnInsert(), r.plain);
        EXPECT_EQ(e->GeneralDoc().ShowLineType, r.lineTypeColumn);
    }
}

TEST_F(ProfileApplyTest, StartupSwitchesChooseTheCodePageOfTextFilesOnly)
{
    e->OemSwitch = true;
    e->ApplyProfile(Fixture("a.txt", "x\r\n"), false, true);
    EXPECT_EQ(e->Charset(), 0);
    e->AnsiSwitch = true; // "/WIN" wins over "/IBM"
    e->ApplyProfile(Fixture("a.txt", "x\r\n"), false, true);
    EXPECT_EQ(e->Charset(), 1);
    e->ApplyProfile(Fixture("b.ws", "x\r\n"), false, true);
    EXPECT_EQ(e->Charset(), 0);
}

TEST_F(ProfileApplyTest, WrapModeUndoLimitAndUnwrappedMode)
{
    SettingsBook.Profile(1).SetUndoLimit(5);
    for (int i = 0; i < 9; ++i)
        e->AddLine("line");
    ASSERT_GT(e->UndoCount(), 5);
    e->ApplyProfile(Fixture("a.txt", ""), false, true);
    EXPECT_EQ(e->UndoLimit(), 5);
    EXPECT_LE(e->UndoCount(), 5);
    EXPECT_TRUE(e->DelayedReformat);
    EXPECT_FALSE(e->UnwrappedMode);

    e->ApplyProfile(Fixture("b.fmt", ""), false, true);
    EXPECT_EQ(e->ProfileIndex(), 3);
    EXPECT_TRUE(e->NoReformat);
    EXPECT_TRUE(e->UnwrappedMode);
    EXPECT_EQ(e->UndoLimit(), 1000);
}

TEST_F(ProfileApplyTest, DeleteWordModeReachesCtrlT)
{
    for (const int mode : {0, 1, 2}) {
        SettingsBook.Profile(1).SetDeleteWordMode(mode);
        e->ApplyProfile(Fixture("a.txt", ""), false, true);
        EXPECT_EQ(e->GeneralDoc().DeleteWordMode, mode);
    }
}

TEST_F(ProfileApplyTest, NewOwnTxtDocumentWithoutOwnType)
{
    e->ApplyProfile(QString(), true, true);
    EXPECT_EQ(e->ProfileIndex(), 5);
    EXPECT_EQ(e->CodePageMarker(), PunktWIN);
    EXPECT_FALSE(e->UnwrappedMode);

    SettingsBook.SetExtensions(5, "");
    modal.messages.clear();
    e->ApplyProfile(QString(), true, true);
    EXPECT_EQ(e->ProfileIndex(), 1);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "(T&V) Format not defined!");
}

TEST_F(ProfileApplyTest, ColoursApplyOnlyWhenForegroundAndBackgroundDiffer)
{
    const QColor text = e->GetPaletteColor(0);
    const QColor window = e->GetPaletteColor(1);
    e->ApplyProfile(Fixture("a.txt", ""), false, true); // all zero: the scheme stays
    EXPECT_EQ(e->GetPaletteColor(0), text);
    EXPECT_EQ(e->GetPaletteColor(1), window);

    SettingsBook.Profile(1).SetColour(0, 0x000000FF);
    SettingsBook.Profile(1).SetColour(2, 0x00102030);
    e->ApplyProfileColors();
    EXPECT_EQ(e->GetPaletteColor(0), QColor(255, 0, 0));
    EXPECT_EQ(e->GetPaletteColor(1), QColor(0x30, 0x20, 0x10));

    // The dark scheme reads the dark pair; flags in byte 3 mean "not set",
    // so the dark scheme's own white text on its dark window stays.
    SettingsBook.Profile(1).SetDarkBackground(1);
    SettingsBook.Profile(1).SetColour(1, 0x80000008);
    SettingsBook.Profile(1).SetColour(3, 0x00000000);
    e->ApplyProfileColors();
    EXPECT_EQ(e->GetPaletteColor(0), QColor(255, 255, 255));
    EXPECT_EQ(e->GetPaletteColor(1), QColor(0, 0, 128));
}

TEST_F(ProfileApplyTest, WindowTakesTheProfileGeometryWhereItFits)
{
    auto *form = new tEditorForm;
    auto *view = MakeEditor(form);
    view->LoadSettings();
    view->ApplyProfile(Fixture("a.txt", ""), false, true);
    form->resize(300, 200);
    form->move(40, 40);
    view->ApplyProfileGeometry();
    EXPECT_EQ(form->size(), QSize(600, 450));
    EXPECT_EQ(form->pos(), QPoint(500, 225));

    // Too large for the screen: the window keeps its size; a top below 25 becomes 25.
    SettingsBook.Profile(1).SetWindowWidth(5000);
    SettingsBook.Profile(1).SetWindowTop(10);
    form->resize(300, 200);
    view->ApplyProfileGeometry();
    EXPECT_EQ(form->width(), 300);
    EXPECT_EQ(form->pos().y(), 25);
    delete form;
}

struct FontCase {
    std::string name;
    std::vector<ScreenFontChoiceEntry> list;
    int index;
    bool ansi;
    int entry;
    int store;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const FontCase &c, std::ostream *out) { *out << c.name; }

class ProfileFontTable : public ::testing::TestWithParam<FontCase> {};

TEST_P(ProfileFontTable, ChoosesTheEntry)
{
    const FontCase &c = GetParam();
    const ProfileFontChoice choice = ChooseProfileFont(c.list, c.index, c.ansi, "Courier 12");
    EXPECT_EQ(choice.entry, c.entry);
    EXPECT_EQ(choice.store, c.store);
}

const std::vector<ScreenFontChoiceEntry> kFonts = {
    {"Monaco 10", true}, {"Andale Mono 12", false}, {"Courier 12", false}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileFontTable,
    ::testing::Values(FontCase{"EmptyListGivesTheDefaultFont", {}, 1, true, 0, 0},
                      FontCase{"IndexInTheList", kFonts, 2, true, 2, 0},
                      FontCase{"IndexBeyondTheListSearchesTheDefault", kFonts, 250, true, 3, 3},
                      FontCase{"NoIndexSearchesTheDefault", kFonts, 0, false, 3, 3},
                      FontCase{"NoDefaultTakesTheCodePageKind", {{"A", false}, {"B", true}}, 0, false, 2, 0},
                      FontCase{"NoKindTakesEntryOne", {{"A", false}}, 0, false, 1, 0},
                      FontCase{"NoDefaultTakesTheDefaultSizeOfTheKind",
                               {{"Mono 8", false, 8}, {"Mono 10", false, 10}, {"Mono 12", false, 12}}, 0, true, 3,
                               0},
                      FontCase{"NoFontOfTheKindTakesTheDefaultSize",
                               {{"Mono 8", false, 8}, {"Mono 12", false, 12}}, 0, false, 2, 0}),
    CaseName());

// A document's screen font is the list entry its profile names, in that
// entry's own family and size; a profile without one takes "Courier 12" of
// the list, or else the list's 12 point entry of its kind, and remembers it.
struct ProfileFontEntryCase {
    const char *name;
    const char *list;
    int index;
    const char *family;
    int size;
    int stored;
};

void PrintTo(const ProfileFontEntryCase &c, std::ostream *out) { *out << c.name; }

class ProfileFontEntry : public ProfileApplyTest, public ::testing::WithParamInterface<ProfileFontEntryCase> {};

TEST_P(ProfileFontEntry, IsAppliedAsListed)
{
    const ProfileFontEntryCase &c = GetParam();
    const auto savedPitch = TGeneralEditor::FontHasFixedPitch;
    TGeneralEditor::FontHasFixedPitch = [](const QFont &) { return true; };
    ParseFontListText(e->FontList, c.list);
    e->ApplyProfile(Fixture("new.txt", ""), false, true);
    const TFileTypeProfile p = SettingsBook.Profile(e->ProfileIndex());
    p.SetFontIndex(1, uint8_t(c.index));
    e->SelectProfileFont();
    TGeneralEditor::FontHasFixedPitch = savedPitch;
    EXPECT_EQ(e->CanvasFont().family(), c.family);
    EXPECT_EQ(e->CanvasFont().pointSize(), c.size);
    EXPECT_EQ(p.FontIndex(1), c.stored);
}

const char *const kNamedList = "Alpha Mono 9\nBeta Mono 15 (WIN)\nCourier 12\n";
// The list the program writes on a machine without Courier.
const char *const kWrittenList = "DejaVu Sans Mono 8\nDejaVu Sans Mono 10\nDejaVu Sans Mono 12\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileFontEntry,
    ::testing::Values(ProfileFontEntryCase{"StoredEntry", kNamedList, 2, "Beta Mono", 15, 2},
                      ProfileFontEntryCase{"FirstEntry", kNamedList, 1, "Alpha Mono", 9, 1},
                      ProfileFontEntryCase{"NoneStoredTakesTheDefault", kNamedList, 0, "Courier", 12, 3},
                      ProfileFontEntryCase{"BeyondTheList", kNamedList, 40, "Courier", 12, 3},
                      // The entry shown becomes the profile's, so that ^OE
                      // and ^OR step from it.
                      ProfileFontEntryCase{"NoCourierTakesTheTwelvePointEntry", kWrittenList, 0,
                                           "DejaVu Sans Mono", 12, 3}),
    [](const auto &info) { return std::string(info.param.name); });

// ^OE and ^OR step from the font the document came up in, whichever way the
// profile's choice found it: to the next entry of the document's kind and
// back to the start font; with no entry of that kind the font stays.
struct StartFontStepCase {
    const char *name;
    const char *list;
    const char *document; // its profile gives the code page
    std::vector<std::string> keys;
    std::vector<std::pair<std::string, int>> fonts; // family and size after each key
};

void PrintTo(const StartFontStepCase &c, std::ostream *out) { *out << c.name; }

class StartFontSteps : public ProfileApplyTest, public ::testing::WithParamInterface<StartFontStepCase> {};

TEST_P(StartFontSteps, BeginAtTheShownFont)
{
    const StartFontStepCase &c = GetParam();
    const auto savedPitch = TGeneralEditor::FontHasFixedPitch;
    TGeneralEditor::FontHasFixedPitch = [](const QFont &) { return true; };
    ParseFontListText(e->FontList, c.list);
    e->OpenDocument(Fixture(c.document, "text\r\n"), true, false);
    std::vector<std::pair<std::string, int>> fonts;
    for (const std::string &key : c.keys) {
        PlayKeys(*e, key);
        fonts.emplace_back(e->CanvasFont().family().toStdString(), e->CanvasFont().pointSize());
    }
    TGeneralEditor::FontHasFixedPitch = savedPitch;
    EXPECT_EQ(fonts, c.fonts);
}

// The list the program writes where Courier is missing: the start font is
// the 12 point entry.
const char *const kWrittenWithoutCourier = "Alpha Mono 8\nAlpha Mono 10\nAlpha Mono 12\nAlpha Mono 15\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFontSteps,
    ::testing::Values(
        StartFontStepCase{"AnsiUpAndBack", kWrittenWithoutCourier, "a.txt", {"^OE", "^OR", "^OR"},
                          {{"Alpha Mono", 15}, {"Alpha Mono", 12}, {"Alpha Mono", 10}}},
        StartFontStepCase{"DosUpAndBack", kWrittenWithoutCourier, "a.ws", {"^OE", "^OR"},
                          {{"Alpha Mono", 15}, {"Alpha Mono", 12}}},
        StartFontStepCase{"AnsiDocumentAmongDosFontsStays", "Dos A 10 (OEM)\nDos B 12 (IBM)\nDos C 15 (OEM)\n",
                          "a.txt", {"^OE", "^OR"}, {{"Dos B", 12}, {"Dos B", 12}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProfileApplyTest, TheProfilesTranslationSwitchTurnsHintsOnWithoutReadingTheDictionaryYet)
{
    const QString path = Fixture("notes.txt", "text\r\n");
    SettingsBook.Profile(1).SetTranslationActive(true);
    SettingsBook.Profile(1).SetBubbleTranslationFile("missing.txt");
    modal.messages.clear();
    e->ApplyProfile(path, false, true);
    EXPECT_TRUE(e->TranslationOn());
    EXPECT_FALSE(e->TranslationLoaded);
    EXPECT_TRUE(modal.messages.empty()); // the missing file is reported at the first mouse move
    SettingsBook.Profile(1).SetTranslationActive(false);
    e->ApplyProfile(path, false, true);
    EXPECT_FALSE(e->TranslationOn());
    EXPECT_TRUE(e->hasMouseTracking()) << "the resting-mouse hints still need it";
}

// The settings' mouse-wheel sensitivity is the number of lines a notch scrolls.
TEST_F(WordstarTest, AWheelNotchScrollsTheLinesTheSettingsAsk)
{
    for (const int step : {1, 4, 7}) {
        SCOPED_TRACE(step);
        SettingsBook.SetWheelStep(uint8_t(step));
        std::unique_ptr<TestWordstarEditor> e(MakeEditor());
        e->resize(500, 200);
        for (int i = 1; i <= 100; ++i)
            e->AddLine("line " + std::to_string(i));
        e->GotoPosition(MakePosition(50, 1));
        const int32_t top = e->TopLineNo();
        QWheelEvent event(QPointF(10, 10), e->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(e.get(), &event);
        EXPECT_EQ(e->TopLineNo() - top, step);
    }
}
