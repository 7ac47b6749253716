// Loading a Word document into the editor: its text, read-only, in code
// page 1252; pasted text with foreign line ends.
#include "tests/document/general_editor_fixture.h"

#include "tests/support/scripted_modal.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kData = QStringLiteral(MORVEL_SOURCE_DIR "/tests/document/data/");

} // namespace

TEST(WordDocLoading, RealDocumentOpensReadOnlyAsItsText)
{
    ScriptedModalDriver modal;
    auto e = makeGeneralEditor();
    e->ReadWordDocuments = true;
    e->SetCharset(false); // the text of a Word document is code page 1252
    ASSERT_TRUE(e->LoadFromFile(kData + QStringLiteral("umlauts.doc")));
    EXPECT_TRUE(e->LoadedFromWord);
    EXPECT_TRUE(e->IsWordDocument());
    EXPECT_TRUE(e->IsReadOnly());
    EXPECT_EQ(e->Charset(), 1);
    EXPECT_EQ(documentText(*e), readFileBytes(kData + QStringLiteral("umlauts.txt")));
    EXPECT_EQ(e->GetPaletteColor(1), QColor(0xD3, 0xD3, 0xD3));
    EXPECT_TRUE(modal.messages.empty());
}

// Letters that code page 1252 has no form for become "?": the user is told
// how many, once, when the document opens.
TEST(WordDocLoading, LettersWithoutAFormInTheCodePageAreCountedInOneMessage)
{
    ScriptedModalDriver modal;
    auto e = makeGeneralEditor();
    e->ReadWordDocuments = true;
    ASSERT_TRUE(e->LoadFromFile(kData + QStringLiteral("foreign.doc")));
    EXPECT_TRUE(e->IsReadOnly());
    EXPECT_EQ(documentText(*e), readFileBytes(kData + QStringLiteral("foreign.txt")));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text,
              QStringLiteral("32 characters of this Word document have no form in code page 1252 and were "
                             "replaced by \"?\"."));
    EXPECT_EQ(modal.messages[0].type, int(mtWarning));
    EXPECT_EQ(modal.messages[0].buttons, int(mbOKOnly));

    // The next document says nothing of the last one's letters.
    e->ResetFileState();
    ASSERT_TRUE(e->LoadFromFile(kData + QStringLiteral("umlauts.doc")));
    EXPECT_EQ(modal.messages.size(), 1u);
}

TEST(WordDocLoading, WithoutTheSwitchTheFileIsReadAsItStands)
{
    auto e = makeGeneralEditor();
    ASSERT_TRUE(e->LoadFromFile(kData + QStringLiteral("letter.doc")));
    EXPECT_FALSE(e->LoadedFromWord);
    EXPECT_FALSE(e->IsReadOnly());
    EXPECT_NE(documentText(*e), readFileBytes(kData + QStringLiteral("letter.txt")));
}

TEST(WordDocLoading, PastedLineEndsOfTheEditor)
{
    auto e = makeGeneralEditor();
    std::string buffer("one\rtwo\r", 9);
    int32_t length = 9;
    e->ConvertPastedLineEnds(buffer, length);
    EXPECT_EQ(buffer, std::string("one\r\ntwo\r\n", 11));
    EXPECT_EQ(length, 11);
    std::string unchanged("a\r\nb", 5);
    length = 5;
    e->ConvertPastedLineEnds(unchanged, length);
    EXPECT_EQ(length, 5);
}
