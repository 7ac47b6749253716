// A new window width rewraps the document once, and every window on the same
// document takes that width, without the windows resizing each other back
// and forth.
#include "wrap_fixture.h"

#include "frame/sibyl_form.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Wraps at the window margin, as the document layers above do, and counts
// its rewraps.
class WindowWrapEditor : public TWrapEditor {
public:
    using TWrapEditor::TWrapEditor;
    int Rewraps = 0;
    void UpdateRightMargin(PLine) override { WrapMargin = WindowMargin; }
    void RewrapAll() override
    {
        ++Rewraps;
        TWrapEditor::RewrapAll();
    }
};

struct Window {
    tEditorForm *form = new tEditorForm;
    WindowWrapEditor *editor = makeComponent<WindowWrapEditor>(form);
    Window()
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(14);
        editor->ApplyFont(font);
    }
    ~Window() { delete form; }
    void show(int width)
    {
        form->resize(width, 300);
        form->show();
        (void)QTest::qWaitForWindowExposed(form);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
};

std::string longParagraph()
{
    std::string s;
    for (int i = 0; i < 40; ++i)
        s += "word" + std::to_string(i) + " ";
    s.pop_back();
    return s;
}

} // namespace

TEST(WrapResize, OtherWindowsTakeTheNewWidthAndTheTextWrapsOnce)
{
    Window a;
    Window b;
    a.show(700);
    b.editor->JoinDocumentOf(a.editor);
    b.show(700);
    TLineX end;
    a.editor->InsertStreamText(longParagraph(), false, end);
    a.editor->RewrapAll();
    const int before = a.editor->Rewraps + b.editor->Rewraps;
    const int32_t wideMargin = a.editor->WindowMargin;

    a.form->resize(500, 300);
    Window::settle();

    EXPECT_EQ(b.form->width(), a.form->width());
    EXPECT_EQ(b.editor->width(), a.editor->width());
    const int rewraps = a.editor->Rewraps + b.editor->Rewraps - before;
    EXPECT_GE(rewraps, 1);
    EXPECT_LE(rewraps, 2);
    a.editor->CalcWindowMargin();
    ASSERT_LT(a.editor->WindowMargin, wideMargin);
    // Wrapped at the new width: every soft line fits it.
    for (const Row &r : rows(*a.editor)) {
        if (r.soft) {
            EXPECT_LE(int32_t(r.text.size()), a.editor->WindowMargin + 1) << r;
        }
    }
    EXPECT_EQ(allText(*a.editor), longParagraph());

    // Nothing keeps going once the windows agree.
    const int settled = a.editor->Rewraps + b.editor->Rewraps;
    Window::settle();
    EXPECT_EQ(a.editor->Rewraps + b.editor->Rewraps, settled);
    EXPECT_EQ(b.form->width(), 500);
}

// Headless, or with an unusable font, a character can measure zero pixels or less;
// the window margin then stays within its bounds instead of dividing by zero.
TEST(WrapResize, ZeroCharacterWidthKeepsTheMarginInBounds)
{
    auto e = makeWrapEditor(20);
    QFont tiny = e->CanvasFont();
    tiny.setPointSizeF(0.1);
    e->SetCanvasFont(tiny);
    ASSERT_LE(e->CharWidth(), 0);
    e->TWrapEditor::CalcWindowMargin();
    EXPECT_GE(e->WindowMargin, 40);
    EXPECT_LE(e->WindowMargin, 250);
}
