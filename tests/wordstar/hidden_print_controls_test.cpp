// ^OD hides print controls from the painting only: the row shows the text
// without them, the cursor steps over them, and every way the text leaves
// the editor still carries them.
#include "tests/support/hand_timers.h"
#include "tests/wordstar/dispatch_fixture.h"

#include <QFontDatabase>
#include <QImage>
#include <QTest>

namespace {

class HiddenPrintControlsTest : public DispatchTest {
protected:
    void ShowEditor(DispatchEditor &editor)
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(14);
        editor.TEditor::ApplyFont(font);
        editor.ColouringOn = false;
        editor.resize(300, 120);
        editor.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        // The rows are compared as pictures: a tick of a busy machine (the
        // idle cursor cross, a blink) must not paint between two of them.
        StopRealTimers(&editor);
    }
    QImage FirstRow(DispatchEditor &editor)
    {
        editor.update();
        QApplication::processEvents();
        const QImage shot = editor.grab().toImage();
        return shot.copy(0, editor.RowTop(1), shot.width(), editor.RowTop(2) - editor.RowTop(1));
    }
};

TEST_F(HiddenPrintControlsTest, TheRowShowsTheTextWithoutThem)
{
    Open("a.ws", "a\x02" "b\x13" "c\r\nx");
    std::unique_ptr<DispatchEditor> plain(MakeEditor<DispatchEditor>());
    plain->ApplyProfile(Fixture("b.ws", "abc\r\nx"), false, true);
    ASSERT_TRUE(plain->LoadFromFile(dir.filePath("b.ws")));
    ShowEditor(*e);
    ShowEditor(*plain);
    e->GotoPosition(TEditorPos{2, 1});
    plain->GotoPosition(TEditorPos{2, 1});
    EXPECT_NE(FirstRow(*e), FirstRow(*plain));
    e->TogglePrinterChars();
    EXPECT_EQ(FirstRow(*e), FirstRow(*plain));
    EXPECT_EQ(e->GetLineTextByNumber(1), "a\x02" "b\x13" "c");
    EXPECT_FALSE(e->Modified());
    e->TogglePrinterChars();
    EXPECT_NE(FirstRow(*e), FirstRow(*plain));
}

TEST_F(HiddenPrintControlsTest, TheCursorStepsOverThemAndTypingGoesInWhereItStands)
{
    Open("a.ws", "a\x02" "b\x13" "c");
    ShowEditor(*e);
    e->TogglePrinterChars();
    e->GotoPosition(TEditorPos{1, 6});
    EXPECT_EQ(e->PaintedCursorColumn(), 4) << "behind the c";
    struct Step {
        void (TEditor::*move)();
        int32_t col, painted;
    } steps[] = {
        {&TEditor::CursorLeft, 5, 3},  // before c
        {&TEditor::CursorLeft, 3, 2},  // before b, over ^S
        {&TEditor::CursorLeft, 1, 1},  // before a, over ^B
        {&TEditor::CursorRight, 2, 2}, // behind a
        {&TEditor::CursorRight, 4, 3}, // behind b, over ^B
    };
    for (const Step &step : steps) {
        (e.get()->*step.move)();
        EXPECT_EQ(e->CursorCol, step.col);
        EXPECT_EQ(e->PaintedCursorColumn(), step.painted) << step.col;
    }
    e->Type("X");
    EXPECT_EQ(e->GetLineTextByNumber(1), "a\x02" "bX\x13" "c");
    e->Undo();
    // A click between b and c puts the cursor behind the b.
    QTest::mouseClick(e.get(), Qt::LeftButton, {}, QPoint(e->WindowColumnX(3), e->RowTop(1) + 2));
    EXPECT_EQ(e->CursorCol, 4);
    e->Type("X");
    e->Undo();
    EXPECT_EQ(e->GetLineTextByNumber(1), "a\x02" "b\x13" "c") << "undo gives back the text, no code twice";
}

// Backspace and Del take the character the row shows beside the cursor,
// never a code it does not show.
TEST_F(HiddenPrintControlsTest, DeletingTakesAShownCharacterNotAHiddenCode)
{
    struct Case {
        int32_t col;
        void (TEditor::*key)();
        const char *after;
    } cases[] = {
        {3, &TEditor::BackspaceKey, "\x02" "b\x13" "c"}, // between a and b, behind ^B
        {2, &TEditor::DeleteChar, "a\x02\x13" "c"},      // between a and b, before ^B
        {5, &TEditor::BackspaceKey, "a\x02\x13" "c"},    // between b and c, behind ^S
        {4, &TEditor::DeleteChar, "a\x02" "b\x13"},      // between b and c, before ^S
    };
    for (const Case &c : cases) {
        e->PrepareOpen();
        Open("a.ws", "a\x02" "b\x13" "c");
        if (e->PaintsControlCodes())
            e->TogglePrinterChars();
        e->GotoPosition(TEditorPos{1, c.col});
        (e.get()->*c.key)();
        EXPECT_EQ(e->GetLineTextByNumber(1), c.after) << c.col;
    }
}

TEST_F(HiddenPrintControlsTest, EveryWayOutKeepsThem)
{
    const std::string line = "a\x02" "b\x13" "c";
    Open("a.ws", line + "\r\n");
    e->TogglePrinterChars();
    TWordstarEditor *second = e->OpenAdditionalView();
    second->TogglePrinterChars();
    e->GotoPosition(TEditorPos{1, 1});
    e->Type("z");
    const std::string stored = "z" + line;
    const auto holds = [&](const QString &path) {
        return ReadFile(path.toStdString()).find(stored) != std::string::npos;
    };
    ASSERT_TRUE(e->Save());
    EXPECT_TRUE(holds(dir.filePath("a.ws"))) << "this view";
    e->Type("y");
    const std::string later = "zy" + line;
    ASSERT_TRUE(second->Save());
    EXPECT_TRUE(ReadFile(dir.filePath("a.ws").toStdString()).find(later) != std::string::npos)
        << "the second view";
    ASSERT_TRUE(e->WriteBackup());
    EXPECT_TRUE(ReadFile(dir.filePath("temp_bk.txt").toStdString()).find(later) != std::string::npos)
        << "the backup";
    e->MarkBlockBegin(TEditorPos{1, 1});
    e->MarkBlockEnd(TEditorPos{1, 8});
    e->SetBlockVisible(true);
    std::string buffer;
    int32_t length = 0;
    ASSERT_TRUE(e->GetBlockText(buffer, length));
    EXPECT_EQ(buffer.substr(0, 7), later) << "a block copy";
    second->RemoveFromViews();
    delete second->parentWidget();
    ASSERT_TRUE(e->TGeneralEditor::SaveAs(dir.filePath("b.ws")));
    EXPECT_TRUE(ReadFile(dir.filePath("b.ws").toStdString()).find(later) != std::string::npos)
        << "save as";
}

} // namespace
