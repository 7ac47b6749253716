// Key tables on the bare editor control: a file's bytes in, keys as a user
// types them, the saved bytes out. Each row is a fault once seen in a real
// window.
#include "editor_fixture.h"
#include "tests/support/key_script.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char *name;
    std::string file;
    std::string keys;
    std::string saved;
};

std::string EditFile(const std::string &bytes, const std::string &keys)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "doc.txt", bytes);
    EditorPtr e = MakeEditor({""});
    EXPECT_TRUE(e->LoadFromFile(path));
    PlayKeys(*e, keys);
    EXPECT_EDITOR_OK(e);
    return ReadBytes(path);
}

} // namespace

TEST(EditKeys, Table)
{
    const KeyCase cases[] = {
        // Lines longer than a short string's inline buffer: the shifted text
        // is a view into the line that storing frees.
        {"unindent of long lines keeps their text", " the quick brown fox\r\n jumps over the dog\r\nx\r\n",
         "^KB ^X ^X ^KK ^KU ^KS", "the quick brown fox\r\njumps over the dog\r\nx\r\n"},
        {"indent of long lines", "the quick brown fox\r\njumps over the dog\r\nx\r\n", "^KB ^X ^X ^KK ^KI ^KS",
         " the quick brown fox\r\n jumps over the dog\r\nx\r\n"},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EditFile(c.file, c.keys), c.saved);
    }
}

// The bare control keeps lines at 255 characters: what it cannot do it
// refuses audibly and says why, and replace all says how many it left.
TEST(EditKeys, RefusalsAtTheLineLimitBeepAndSaySo)
{
    const std::string full(250, 'y');
    struct Case {
        const char *name;
        std::vector<std::string> lines;
        std::string keys;
    };
    const Case cases[] = {
        {"Tab", {"ab " + full.substr(0, 250)}, "Right Tab"},
        {"Backspace join", {full, "zzzzzzz"}, "^X BS"},
        {"Del join", {full, "zzzzzzz"}, "^QD Del"},
        {"^KV", {"alphabet", full}, "^KB ^QD ^KK ^X ^KV"},
        {"column ^KC", {"uvwxyz", full}, "^KN ^KB ^QD ^KK ^X ^KC"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedModalDriver modal;
        BeepCounter beeps;
        EditorPtr e = MakeEditor(c.lines);
        PlayKeys(*e, c.keys);
        EXPECT_EQ(Lines(*e), c.lines);
        EXPECT_GE(beeps.count, 1);
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text.toStdString(), "Line would be too long.");
        EXPECT_EDITOR_OK(e);
    }
}

TEST(EditKeys, ReplaceAllSaysHowManyItLeft)
{
    ScriptedModalDriver modal;
    std::string xs;
    for (int i = 0; i < 120; ++i)
        xs += i ? " x" : "x";
    EditorPtr e = MakeEditor({xs});
    EXPECT_TRUE(e->Replace("x", "xyz", fdForward, foEntireScope, fsGlobal, 0, false, true));
    EXPECT_EQ(e->ReplaceCount, 8); // 239 + 8 * 2 = 255 characters
    EXPECT_EQ(e->ReplaceSkipped, 112);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(), "112 not replaced: Line would be too long.");
    EXPECT_EQ(e->LineLength(e->FirstLine()), 255);
}

// A file without write bits is read-only: ^KS reports the write error and
// the document stays modified; saving under another name works.
TEST(EditKeys, SavingOverAFileWithoutWriteBitsFails)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "locked.txt", "old\r\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EditorPtr e = MakeEditor({""});
    ASSERT_TRUE(e->LoadFromFile(path));
    PlayKeys(*e, "'new ' ^KS");
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(), "Error writing: " + path.toStdString());
    EXPECT_TRUE(e->Modified());
    const QString other = dir.filePath("other.txt");
    EXPECT_TRUE(e->SaveToFile(other));
    EXPECT_EQ(ReadBytes(other), "new old\r\n");
}
