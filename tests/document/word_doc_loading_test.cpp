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

// Put into an open text, a Word document's text takes that text's code page;
// the text stays as it was: its code page, its file's, no Word document, not
// read-only. The dash code page 850 has no form for is a blank and the
// typographic quotes are plain ones: all three are told.
TEST(WordDocLoading, InsertedItsTextTakesTheCodePageOfTheDocument)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    auto e = makeGeneralEditor();
    e->ReadWordDocuments = true;
    e->SetCharset(false);
    e->SetAnsiFile(false);
    const QString name = dir.filePath(QStringLiteral("a.txt"));
    writeFileBytes(name, "Gr\x81n\r\n");
    ASSERT_TRUE(e->LoadFromFile(name));
    e->GotoPosition(TEditorPos{2, 1});
    ASSERT_TRUE(e->InsertFile(kData + QStringLiteral("umlauts.doc")));
    EXPECT_EQ(e->Charset(), 0);
    EXPECT_FALSE(e->AnsiFile());
    EXPECT_FALSE(e->LoadedFromWord);
    EXPECT_FALSE(e->IsWordDocument());
    EXPECT_FALSE(e->IsReadOnly());
    EXPECT_EQ(documentText(*e), "Gr\x81n\r\n"
                                "Gr\x81\xE1" "e aus K\x94ln: \x8E" "pfel, \x99l und \x9A" "bermut f\x81r 5 \xD5.\r\n"
                                "Stra\xE1" "e, na\x8Bve caf\x82   \"Anf\x81hrung\".\r\n");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text,
              QStringLiteral("3 characters of this text did not arrive as themselves in code page 850 and were written as "
                             "other characters or blanks."));
    EXPECT_EQ(e->FileName(), name);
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
