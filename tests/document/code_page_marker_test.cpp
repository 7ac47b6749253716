// The ".IBM" / ".WIN" marker of a file's first line.
#include "document/code_page_marker.h"
#include "document/general_editor.h"

#include "tests/support/case_names.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sys/stat.h>

using namespace std::string_literals;

struct MarkerCase {
    const char *name;
    std::string content;
    int expected;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const MarkerCase &c, std::ostream *out) { *out << c.name; }

class CodePageMarkerFile : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(CodePageMarkerFile, IsReadFromTheFirstLine)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("doc.txt").toStdString();
    std::ofstream(path, std::ios::binary) << GetParam().content;
    EXPECT_EQ(FileCodePageMarker(path), GetParam().expected);
    EXPECT_EQ(TGeneralEditor::FileCodePageMarker(dir.filePath("doc.txt")), GetParam().expected);
    // The same answer for the first line of a loaded text.
    const std::string firstLine = GetParam().content.substr(0, GetParam().content.find_first_of("\r\n"));
    EXPECT_EQ(CodePageMarkerOfLine(firstLine), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodePageMarkerFile,
    ::testing::Values(MarkerCase{"LowerCaseIbm", ".ibm x\r\ntext", cpmIBM},
                      MarkerCase{"Win", ".WIN", cpmWIN},
                      MarkerCase{"MixedCaseWin", ".Win\r\n", cpmWIN},
                      MarkerCase{"LeadingBlank", " .IBM\r\n", cpmNone},
                      MarkerCase{"Empty", "", cpmNone},
                      MarkerCase{"Utf8BomBefore", "\xEF\xBB\xBF.IBM\r\n", cpmNone},
                      MarkerCase{"ShortLine", ".IB\r\nM", cpmNone},
                      MarkerCase{"MarkerOnSecondLine", "x\r\n.IBM", cpmNone},
                      MarkerCase{"NulBytes", "\0\0\0\0"s, cpmNone}),
    CaseName());

TEST(CodePageMarker, MissingFileOrFolderGivesNone)
{
    QTemporaryDir dir;
    EXPECT_EQ(FileCodePageMarker(dir.filePath("missing.txt").toStdString()), cpmNone);
    EXPECT_EQ(FileCodePageMarker(dir.path().toStdString()), cpmNone);
    // Refused, not waited on until something writes into it.
    const std::string fifo = dir.filePath("pipe.txt").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(FileCodePageMarker(fifo), cpmNone);
}
