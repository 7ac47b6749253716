// The screen-font list: its lines, the file written from the installed
// families, fonts applied and stepped through, the font dialog; the colour
// table.
#include "display_fixture.h"

#include "frame/colors.h"

#include <fstream>
#include <iterator>
#include <ostream>

namespace {

// One row of the font-line table: a single line is parsed into an empty list, and the fields of
// the one record are compared when record is true.
struct FontLineCase {
    const char *name;
    const char *line;
    bool record;
    const char *text;
    const char *fontName;
    // The two numbers of a line such as "Monaco 9*11": size is the first, second the one after
    // "*", and 0 when there is none.
    int32_t size, second;
    // Set by the keywords in the line, as the rows show: WIN or ANSI set ansi, OEM or IBM set oem,
    // both may be set at once, and keywords in lower case count for neither.
    bool ansi, oem;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const FontLineCase &c, std::ostream *out) { *out << c.name; }

class FontLineTable : public ::testing::TestWithParam<FontLineCase> {};

TEST_P(FontLineTable, Parses)
{
    const FontLineCase &c = GetParam();
    tEditorFontList list;
    // ParseFontLine reports whether a record was added, and exactly one record is expected when it
    // did; a rejected line must leave the list empty.
    EXPECT_EQ(ParseFontLine(list, c.line), c.record);
    ASSERT_EQ(list.Count, c.record ? 1 : 0);
    if (!c.record)
        return;
    EXPECT_EQ(list[1].Text, c.text);
    // The menu text is the first 35 characters of the text. The text itself keeps the whole line
    // minus the keyword part and one trailing blank.
    EXPECT_EQ(list[1].MenuText, std::string(c.text).substr(0, 35));
    EXPECT_EQ(list[1].Name, c.fontName);
    EXPECT_EQ(list[1].Size, c.size);
    EXPECT_EQ(list[1].Second, c.second);
    EXPECT_EQ(list[1].Ansi, c.ansi);
    EXPECT_EQ(list[1].Oem, c.oem);
}

// Two trailing blanks reject a line but one is dropped; a size of 0 or no number at all rejects
// it. In the last row Name is cut to its first 25 characters while Text keeps all 38.
const FontLineCase fontLines[] = {
    {"WinComment", "Courier New 12 (WIN)", true, "Courier New 12", "Courier New", 12, 0, true, false},
    {"SecondNumber", "Monaco 9*11", true, "Monaco 9*11", "Monaco", 9, 11, false, false},
    {"TwoTrailingBlanks", "Monaco 10  ", false, "", "", 0, 0, false, false},
    {"OneTrailingBlank", "Monaco 10 ", true, "Monaco 10", "Monaco", 10, 0, false, false},
    {"SizeOnly", "12", true, "12", "", 12, 0, false, false},
    {"SizeZero", "Courier 0", false, "", "", 0, 0, false, false},
    {"NoNumber", "Foo abc", false, "", "", 0, 0, false, false},
    {"OemKeyword", "Terminal 9 (OEM)", true, "Terminal 9", "Terminal", 9, 0, false, true},
    {"BothKinds", "Fixed 10 (IBM WIN)", true, "Fixed 10", "Fixed", 10, 0, true, true},
    {"KeywordsAreCaseSensitive", "Fixed 10 (win)", true, "Fixed 10", "Fixed", 10, 0, false, false},
    // Keywords count anywhere in the line: a family named with IBM is of the OEM kind.
    {"KeywordInTheName", "IBM Plex Mono 12", true, "IBM Plex Mono 12", "IBM Plex Mono", 12, 0, false, true},
    {"LongNameCut", "A Very Long Font Family Name Indeed 12", true, "A Very Long Font Family Name Indeed 12",
     "A Very Long Font Family N", 12, 0, false, false},
};

INSTANTIATE_TEST_SUITE_P(Table, FontLineTable, ::testing::ValuesIn(fontLines),
                         [](const auto &info) { return std::string(info.param.name); });

// A text of comments alone still yields one record, the default "Courier 12", and it is also the
// first ANSI record. A text whose lines are all invalid yields no record at all.
TEST(FontListText, CommentsAndInvalidLines)
{
    tEditorFontList list;
    ParseFontListText(list, "..only a comment\n..another\n");
    ASSERT_EQ(list.Count, 1);
    EXPECT_EQ(list[1].Text, "Courier 12");
    EXPECT_EQ(list.FirstAnsi, 1);
    ParseFontListText(list, "Foo abc\nCourier 0\n");
    EXPECT_EQ(list.Count, 0);
    // "\r\n" ends a line as well as "\n": three lines give three records.
    ParseFontListText(list, "A 10\r\nCourier 12\nB 10 (WIN)\n");
    EXPECT_EQ(list.Count, 3);
    EXPECT_EQ(list.FirstAnsi, 2); // the default line wins over an earlier choice
    std::string many;
    // 205 valid lines are cut off at MaxEditorFonts records.
    for (int i = 1; i <= 205; ++i)
        many += "F " + std::to_string(i) + "\n";
    ParseFontListText(list, many);
    EXPECT_EQ(list.Count, MaxEditorFonts);
}

TEST(FontListText, WrittenFromTheInstalledFamilies)
{
    const std::vector<std::string> families = {"Courier", "Courier New", "Monaco", "Courier@Vert",
                                               "Courier ESRI", "Helvetica", "DejaVu Sans Mono", "Hack"};
    // Of the eight families, "Courier@Vert", "Courier ESRI" and "Helvetica" get no lines. In this
    // expectation the Courier families get sizes 10, 12 and 15, and the others 8, 10 and 12.
    EXPECT_EQ(FontListFileText(families, "Hack"),
              "Courier 10\nCourier 12\nCourier 15\n"
              "Courier New 10\nCourier New 12\nCourier New 15\n"
              "Monaco 8\nMonaco 10\nMonaco 12\n"
              "DejaVu Sans Mono 8\nDejaVu Sans Mono 10\nDejaVu Sans Mono 12\n"
              "Hack 8\nHack 10\nHack 12\n");
    tEditorFontList list;
    ParseFontListText(list, FontListFileText({"Courier", "Courier New", "Monaco"}));
    EXPECT_EQ(list.Count, 9);
    // Record 2 ("Courier 12") is the first ANSI record, and since no record is of the OEM kind,
    // FirstOem is 0.
    EXPECT_EQ(list.FirstAnsi, 2);
    EXPECT_EQ(list.FirstOem, 0);
}

struct FontsTest : ShownNotM {
    static std::string ReadFile(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(FontsTest, TheListFileIsWrittenWhenMissingAndReadBySetUp)
{
    // The static family hook is replaced only while the view is built and is restored at once, so
    // later tests see the real one.
    const auto saved = TGeneralEditor::InstalledFontFamilies;
    TGeneralEditor::InstalledFontFamilies = [] { return QStringList{"Courier", "Courier New", "Monaco"}; };
    // With the file removed, building the view must write it. The first 33 bytes are the three
    // Courier lines of 11 bytes each, and reading them back gives 9 records.
    std::remove((data.Path() + "edifonts.ini").c_str());
    std::unique_ptr<TNotMEditor> view(makeComponent<TNotMEditor>(nullptr));
    TGeneralEditor::InstalledFontFamilies = saved;
    EXPECT_EQ(ReadFile(data.Path() + "edifonts.ini").substr(0, 33), "Courier 10\nCourier 12\nCourier 15\n");
    EXPECT_EQ(view->FontList.Count, 9);
    EXPECT_EQ(view->FontList.FirstAnsi, 2);
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(FontsTest, AMissingListIsReportedAndTheDefaultUsed)
{
    // Here the file cannot be rewritten: ReadFontList shows exactly one message and falls back on
    // the single default line.
    std::remove((data.Path() + "edifonts.ini").c_str());
    editor->ReadFontList();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.startsWith("failed writing font file "));
    EXPECT_TRUE(modal.messages[0].text.endsWith(", using default font instead"));
    ASSERT_EQ(editor->FontList.Count, 1);
    EXPECT_EQ(editor->FontList[1].Text, "Courier 12");
}

TEST_F(FontsTest, FontsAreFixedPitchAndBadNumbersFallBack)
{
    ParseFontListText(editor->FontList, "Foo abc\n");
    ASSERT_EQ(editor->FontList.Count, 0);
    // An empty list puts the default line into the list before the font is made, so entry 0 gives
    // 12 points and fixed pitch.
    QFont font = editor->UseFontEntry(0);
    EXPECT_EQ(editor->FontList.Count, 1); // the default line, not an empty record
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.fixedPitch());
    ParseFontListText(editor->FontList, "Nothing Such Mono 11\nOEM Terminal 9\n");
    // A number past the end gives the first record, "Nothing Such Mono 11", and a family the
    // system lacks still ends up fixed in pitch.
    font = editor->UseFontEntry(57); // a stored number past the list's end
    EXPECT_EQ(font.pointSize(), 11);
    EXPECT_TRUE(QFontInfo(font).fixedPitch());
    // "OEM" in the family name marks the record as OEM, and applying it sets OemScreenFont.
    editor->UseFontEntry(2);
    EXPECT_TRUE(editor->OemScreenFont);
}

// ^OE and ^OR step through the records that serve the document's code page,
// both ways; the lines the program writes name no kind and serve both.
struct FontStepCase {
    const char *name;
    const char *list;
    bool ansi;
    int32_t start;
    // Each character is one call on the same number n, so each step starts from where the step
    // before it left n.
    const char *steps; // '+' next, '-' previous
    std::vector<int32_t> numbers; // after each step
    // The font applied last is the one that the last number picks; CanvasFont shows it.
    int32_t lastSize;             // points of the font applied last
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const FontStepCase &c, std::ostream *out) { *out << c.name; }

const char *const kWrittenList = "Courier 10\nCourier 12\nCourier 15\nCourier New 10\nCourier New 12\n"
                                 "Courier New 15\nMonaco 8\nMonaco 10\nMonaco 12\n";
// Kinds by record: 1 ANSI (WIN), 2 OEM, 3 none (serves both), 4 OEM (IBM), 5 ANSI. Only the
// keywords count, not the words "Ansi" or "Dos" in the names.
const char *const kKindList = "Ansi A 10 (WIN)\nDos B 11 (OEM)\nAny C 12\nDos D 13 (IBM)\nAnsi E 14 (ANSI)\n";

// Example "AnsiSkipsDosFonts": from 1, three forward steps give 3, 5, 5, skipping the OEM records
// 2 and 4 and staying at the last one. Two back steps give 3 and 1, and record 1 has 10 points.
const FontStepCase kFontSteps[] = {
    {"WrittenListAnsiBothWays", kWrittenList, true, 2, "++--", {3, 4, 3, 2}, 12},
    {"WrittenListDosBothWays", kWrittenList, false, 2, "++--", {3, 4, 3, 2}, 12},
    {"NoStoredNumberStartsAtTheFirst", kWrittenList, true, 0, "+", {1}, 10},
    {"PastTheEndTheLastStays", kWrittenList, true, 9, "+", {9}, 12},
    {"AtTheFirstItStays", kWrittenList, false, 1, "-", {1}, 10},
    {"AnsiSkipsDosFonts", kKindList, true, 1, "+++--", {3, 5, 5, 3, 1}, 10},
    {"DosSkipsAnsiFonts", kKindList, false, 2, "++--", {3, 4, 3, 2}, 11},
};

// The shown-editor fixture and the parameter interface are combined, so each row runs on a fresh
// editor.
class FontSteps : public ShownNotM, public ::testing::WithParamInterface<FontStepCase> {};

TEST_P(FontSteps, GoBothWaysThroughTheKind)
{
    const FontStepCase &c = GetParam();
    editor->SetCharset(c.ansi);
    ParseFontListText(editor->FontList, c.list);
    int32_t n = c.start;
    std::vector<int32_t> numbers;
    for (const char *step = c.steps; *step; ++step) {
        if (*step == '+')
            editor->NextFontOfKind(n);
        else
            editor->PrevFontOfKind(n);
        numbers.push_back(n);
    }
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(editor->CanvasFont().pointSize(), c.lastSize);
}

INSTANTIATE_TEST_SUITE_P(Table, FontSteps, ::testing::ValuesIn(kFontSteps),
                         [](const auto &info) { return std::string(info.param.name); });

// A family that comes out proportional (the system lacks it and falls back
// on a face with other widths) gives way to the system's fixed font.
TEST_F(FontsTest, AProportionalFallbackBecomesTheSystemsFixedFont)
{
    // Both hooks are restored before the checks run, so a failed check cannot leave them replaced
    // for later tests.
    const auto savedPitch = TGeneralEditor::FontHasFixedPitch;
    const auto savedFixed = TGeneralEditor::SystemFixedFontFamily;
    TGeneralEditor::FontHasFixedPitch = [](const QFont &f) { return f.family() != "Wide Sans"; };
    TGeneralEditor::SystemFixedFontFamily = [] { return QString("System Mono"); };
    ParseFontListText(editor->FontList, "Wide Sans 11\nNarrow Mono 9\n");
    // "Wide Sans" fails the pitch hook and gets the system's fixed family but keeps its 11 points.
    // "Narrow Mono" passes and is kept as it is.
    const QFont replaced = editor->UseFontEntry(1);
    const QFont kept = editor->UseFontEntry(2);
    TGeneralEditor::FontHasFixedPitch = savedPitch;
    TGeneralEditor::SystemFixedFontFamily = savedFixed;
    EXPECT_EQ(replaced.family(), "System Mono");
    EXPECT_EQ(replaced.pointSize(), 11);
    EXPECT_EQ(kept.family(), "Narrow Mono");
    EXPECT_EQ(kept.pointSize(), 9);
}

// The rewrap that follows a new font keeps the history.
TEST_F(FontsTest, AFontChangeKeepsTheHistory)
{
    SetLines({"alpha beta gamma delta epsilon zeta eta theta iota kappa lambda"});
    editor->SetCursorPos(TEditorPos{1, 7});
    char typed = 'Z';
    // Typing Z at column 7 puts one entry in the undo list before the font changes.
    editor->CharTyped(typed, 1);
    ASSERT_FALSE(editor->UndoList().empty());
    ParseFontListText(editor->FontList, "Small Mono 8\nLarge Mono 20\n");
    int32_t n = 1;
    // Going from the 8-point to the 20-point record rewraps the line, and the undo list must still
    // hold the typing.
    editor->NextFontOfKind(n);
    ASSERT_EQ(n, 2);
    EXPECT_FALSE(editor->UndoList().empty());
    while (!editor->UndoList().empty())
        editor->Undo();
    // The work line is flushed before the line chain is read, and the text read back must have
    // lost the Z but kept its words.
    editor->FlushWorkLine();
    std::string all;
    for (PLine l = editor->FirstLine(); l; l = l->Next)
        all += editor->LineText(l);
    EXPECT_EQ(all.find('Z'), std::string::npos);
    EXPECT_NE(all.find("alpha beta"), std::string::npos);
}

TEST_F(FontsTest, TheFontDialogAppendsANewFontOnce)
{
    const std::string path = data.Path() + "edifonts.ini";
    const std::string before = ReadFile(path);
    QFont chosen("DejaVu Sans Mono", 13);
    // The answers are used in order: a new font, the same font again, a cancel, and a name the
    // list does not accept.
    modal.fontAnswers = {chosen, chosen, std::nullopt, QFont("Courier@Vert", 12)};
    const int32_t count = editor->FontList.Count;
    int32_t n = 0;
    editor->ChooseFont(n);
    // A new font is added as the record after the last and appended to the file as one line.
    EXPECT_EQ(n, count + 1);
    EXPECT_EQ(editor->FontList[n].Text, "DejaVu Sans Mono 13");
    EXPECT_EQ(ReadFile(path), before + "DejaVu Sans Mono 13\n");
    n = 0;
    editor->ChooseFont(n); // the same font again: found, not added
    EXPECT_EQ(n, count + 1);
    EXPECT_EQ(ReadFile(path), before + "DejaVu Sans Mono 13\n");
    n = 5;
    // Neither a cancel nor an unusable name changes n, and neither adds a record.
    editor->ChooseFont(n); // cancelled
    editor->ChooseFont(n); // an unusable name
    EXPECT_EQ(n, 5);
    EXPECT_EQ(editor->FontList.Count, count + 1);
}

TEST_F(FontsTest, AFullListRefusesANewFont)
{
    // A list already at MaxEditorFonts: the chosen font is refused with one message, and n and the
    // count stay as they were.
    std::string many;
    for (int i = 1; i <= MaxEditorFonts; ++i)
        many += "F " + std::to_string(i) + "\n";
    ParseFontListText(editor->FontList, many);
    modal.fontAnswers = {QFont("DejaVu Sans Mono", 13)};
    int32_t n = 3;
    editor->ChooseFont(n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(editor->FontList.Count, MaxEditorFonts);
    ASSERT_EQ(modal.messages.size(), 1u);
}

TEST_F(FontsTest, ColourDefaultsAndTheirChannels)
{
    // The expected defaults per palette index; entries 7 and 255 are 0.
    const std::vector<std::pair<int, TColor>> defaults = {
        {10, 0xBFBF7F}, {11, 0xFFFF7F}, {12, 0xD3D3D3}, {13, 0xFFFFBF}, {14, 0xC7F6C7}, {15, 0x7FE8FF},
        {16, 0xFFBFFF}, {40, 0x008000}, {41, 0x0000FF}, {42, 0x000080}, {43, 0x008000}, {44, 0xFF0000},
        {45, 0x0000FF}, {46, 0xFFFFFF}, {7, 0},         {255, 0}};
    for (const auto &[index, colour] : defaults)
        EXPECT_EQ(editor->Colors[std::size_t(index)], colour) << index;
    // Blue lives in the high byte: entry 41 paints red, entry 44 blue.
    EXPECT_EQ(Palette(41), QColor(255, 0, 0));
    EXPECT_EQ(Palette(44), QColor(0, 0, 255));
    editor->SetPaletteColor(100, QColor(1, 2, 3));
    // Red 1, green 2 and blue 3 are stored with blue in the high byte and red in the low byte,
    // which gives 0x030201.
    EXPECT_EQ(editor->Colors[100], TColor(0x030201));
    editor->SetPaletteColor(2, QColor(1, 2, 3)); // the control's own palette
    EXPECT_EQ(editor->Colors[2], TColor(0));
    EXPECT_EQ(Palette(2), QColor(1, 2, 3));
}

} // namespace
