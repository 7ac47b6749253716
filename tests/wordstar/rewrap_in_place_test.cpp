// The WordStar editor rewraps in place with the result of rebuilding the
// document: formatted (.ws), unwrapped (.fmt) and plain (.txt) documents with
// dot lines that set the margin, before and after the default wrap is toggled.
#include "tests/wordstar/wordstar_fixture.h"

#include <memory>
#include <random>
#include <sstream>

namespace {

// Each test runs with the English strings marked.
class RewrapInPlaceTest : public WordstarTest {
protected:
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
    }
    // The profile for the path's extension is applied before the file is read, so the document's
    // kind governs the load. EXPECT is used rather than ASSERT, because Google Test's ASSERT needs
    // a function returning void.
    std::unique_ptr<TestWordstarEditor> Load(const QString &path)
    {
        std::unique_ptr<TestWordstarEditor> e(MakeEditor<TestWordstarEditor>());
        e->LoadSettings();
        e->ApplyProfile(path, false, false);
        EXPECT_TRUE(e->LoadFromFile(path));
        return e;
    }
};

// The same seed always gives the same text. It has 1 to 25 CRLF lines; about one in six is a dot
// line, and the rest join up to 39 pieces, among them a word longer than 30 characters, tabs and
// high bytes.
std::string randomText(uint32_t seed)
{
    std::mt19937 rng(seed);
    static const char *pieces[] = {"word ", "Wort ", "a ", "paragraphs ", "x  ", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz ",
                                   "end\xF0", "tab\t", "\xB0\xB0", "\x8D\x0A"};
    static const char *dots[] = {".RM 40", ".rm 65", ".AW OFF", ".AW ON", ".BE", ".BA", "..comment"};
    std::string text;
    const int lines = 1 + int(rng() % 25);
    for (int i = 0; i < lines; ++i) {
        if (rng() % 6 == 0) {
            text += dots[rng() % (sizeof dots / sizeof *dots)];
        } else {
            const int count = int(rng() % 40);
            for (int k = 0; k < count; ++k)
                text += pieces[rng() % (sizeof pieces / sizeof *pieces)];
        }
        text += "\r\n";
    }
    return text;
}

// The work line is flushed first, so pending typing is part of the line list. Bytes outside 32 to
// 126 are shown as '?', and each line's flags follow in hex. Comparing two strings then compares
// text, flags, cursor, margin and line count at once.
std::string snapshot(TWordstarEditor &e)
{
    e.FlushWorkLine();
    std::ostringstream out;
    for (PLine l = e.FirstLine(); l; l = l->Next) {
        out << '"';
        for (unsigned char c : e.LineText(l))
            out << (c < 32 || c >= 127 ? '?' : char(c));
        out << "\" " << std::hex << l->Flags << std::dec << '\n';
    }
    out << "cursor " << e.CursorLineNo << ',' << e.CursorCol << " margin " << e.WrapMargin << " lines "
        << e.LineCount() << '\n';
    return out.str();
}

} // namespace

// Every extension is run with seeds 1 to 60, and each seed loads the same file into two editors
// that must start identical.
TEST_F(RewrapInPlaceTest, GivesWhatRebuildingGives)
{
    for (const char *extension : {"ws", "fmt", "txt"}) {
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << extension << " seed " << seed);
            const QString path = dir.filePath(QString("doc%1.%2").arg(seed).arg(extension));
            WriteFile(path.toStdString(), randomText(seed));
            auto inPlace = Load(path);
            auto rebuilt = Load(path);
            ASSERT_EQ(snapshot(*inPlace), snapshot(*rebuilt));
            for (int step = 0; step < 2; ++step) {
                for (TWordstarEditor *e : {inPlace.get(), rebuilt.get()}) {
                    // Step 0 turns the dot wrap mode off and step 1 turns it on. The cursor moves
                    // to the last line so that the margin read there reflects every dot line above
                    // it.
                    e->SetDotWrapMode(step == 1);
                    e->GotoPosition(TEditorPos{e->LineCount(), 1});
                    e->UpdateRightMargin(e->CursorLine);
                }
                // One editor rewraps in place while the other rebuilds everything, and both must
                // end in the same snapshot.
                ASSERT_TRUE(inPlace->RewrapInPlace());
                rebuilt->RebuildAll();
                ASSERT_EQ(snapshot(*inPlace), snapshot(*rebuilt)) << "step " << step;
            }
        }
    }
}
