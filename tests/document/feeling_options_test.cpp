// The sixteen Feeling options: defaults, captions, and their effect on a view.
#include "document/general_language_editor.h"

#include "frame/component.h"
#include "frame/language_texts.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TGeneralLanguageEditor> makeLanguageEditor()
{
    std::unique_ptr<TGeneralLanguageEditor> e(makeComponent<TGeneralLanguageEditor>());
    e->resize(600, 400);
    return e;
}

} // namespace

TEST(FeelingOptions, DefaultsSwitchOnTheirSevenAndLeaveTheRest)
{
    tFeeling options{};
    options[11] = true;
    auto e = makeLanguageEditor();
    e->FeelingOptions = &options;
    e->DefaultFeelingOptions();
    const tFeeling expected{true, false, true, true, true, true, true, false,
                            true, false, false, true, false, false, false, false};
    EXPECT_EQ(options, expected);
}

TEST(FeelingOptions, OutOfRangeIsOff)
{
    tFeeling options;
    options.fill(true);
    auto e = makeLanguageEditor();
    e->FeelingOptions = &options;
    EXPECT_TRUE(e->FeelingOption(15));
    EXPECT_FALSE(e->FeelingOption(16));
    EXPECT_FALSE(e->FeelingOption(-1));
    e->FeelingOptions = nullptr;
    EXPECT_FALSE(e->FeelingOption(0));
}

TEST(FeelingOptions, CheckListInGermanShowsUmlautsOnce)
{
    const int previous = GetLanguage();
    SetLanguage(1);
    QListWidget list;
    FillFeelingList(&list);
    ASSERT_EQ(list.count(), 16);
    EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("Cursorform f\xC3\xBCr \xC3\x9C" "berschr/Einfg vertauschen"));
    EXPECT_EQ(list.item(4)->text(), QString::fromUtf8("Cursor au\xC3\x9F" "erhalb des Textbereichs zulassen"));
    SetLanguage(0);
    FillFeelingList(&list);
    ASSERT_EQ(list.count(), 16);
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("interchange cusor shape for Insert/Overwrite"));
    EXPECT_EQ(list.item(11)->text(), QStringLiteral("auto jump to first occurence of locate string"));
    SetLanguage(previous);

    tFeeling options{};
    options[3] = options[15] = true;
    WriteCheckList(&list, options);
    EXPECT_EQ(list.item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(2)->checkState(), Qt::Unchecked);
    tFeeling back{};
    back[0] = true;
    ReadCheckList(&list, back);
    EXPECT_EQ(back, options);
}
