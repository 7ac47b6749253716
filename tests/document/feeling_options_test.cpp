// The sixteen Feeling options: defaults, captions, and their effect on a view.
#include "document/general_language_editor.h"

#include "frame/component.h"
#include "frame/language_texts.h"
#include "tests/support/case_names.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>

namespace {

std::unique_ptr<TGeneralLanguageEditor> makeSizedLanguageEditor()
{
    // Every test builds its own editor, sized 600 by 400, before any option is applied to it.
    std::unique_ptr<TGeneralLanguageEditor> e(makeComponent<TGeneralLanguageEditor>());
    e->resize(600, 400);
    return e;
}

} // namespace

TEST(FeelingOptions, DefaultsSwitchOnTheirSevenAndLeaveTheRest)
{
    tFeeling options{};
    // Index 11 is set before the defaults are applied and is still set afterwards.
    options[11] = true;
    auto e = makeSizedLanguageEditor();
    e->FeelingOptions = &options;
    e->DefaultFeelingOptions();
    // Indices 0, 2 to 6 and 8 are switched on, and 11 keeps its earlier value. All other entries
    // are false.
    const tFeeling expected{true, false, true, true, true, true, true, false,
                            true, false, false, true, false, false, false, false};
    EXPECT_EQ(options, expected);
}

TEST(FeelingOptions, OutOfRangeIsOff)
{
    tFeeling options;
    options.fill(true);
    auto e = makeSizedLanguageEditor();
    e->FeelingOptions = &options;
    // Only indices 0 to 15 are read. Even with every entry true, 16 and -1 answer false, and so
    // does any index while FeelingOptions is null.
    EXPECT_TRUE(e->FeelingOption(15));
    EXPECT_FALSE(e->FeelingOption(16));
    EXPECT_FALSE(e->FeelingOption(-1));
    e->FeelingOptions = nullptr;
    EXPECT_FALSE(e->FeelingOption(0));
}

// One row of the effect table: the option's index, a probe of the editor's state, and the probe's
// value when the option is set.
struct FeelingCase {
    const char *name;
    int option;
    // What the view shows for the option switched on (true) or off (false).
    std::function<bool(TGeneralLanguageEditor &)> seen;
    // False for options whose setting clears a flag: 6 for eoOverwriteBlock and 14 for InsertMode.
    bool seenWhenOn;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const FeelingCase &c, std::ostream *out) { *out << c.name; }

class FeelingEffect : public ::testing::TestWithParam<FeelingCase> {};

// Each option, set and clear, reaches its own bit or flag and no other
// option's: the rest of the array holds the opposite value.
TEST_P(FeelingEffect, ReachesTheView)
{
    const FeelingCase &c = GetParam();
    for (bool on : {true, false}) {
        tFeeling options;
        // Every other entry holds the opposite value. A probe that an option reached through the
        // wrong index then reads the wrong result.
        options.fill(!on);
        options[size_t(c.option)] = on;
        auto e = makeSizedLanguageEditor();
        e->FeelingOptions = &options;
        e->ApplyFeelingOptions();
        // Set gives seenWhenOn and clear gives its negation. For example, option 14 set makes
        // InsertMode false, and cleared makes it true.
        EXPECT_EQ(c.seen(*e), on ? c.seenWhenOn : !c.seenWhenOn) << (on ? "set" : "clear");
    }
}

// The rows are not in index order. CaseName gives each instance its test name.
INSTANTIATE_TEST_SUITE_P(
    Table, FeelingEffect,
    ::testing::Values(
        FeelingCase{"UnderlineCaret", 0, [](TGeneralLanguageEditor &e) { return e.CursorShape == csUnderline; }, true},
        FeelingCase{"InvertCaret", 1, [](TGeneralLanguageEditor &e) { return e.HasOption(eoInvertInsOvrCursor); }, true},
        FeelingCase{"PersistentBlocks", 5, [](TGeneralLanguageEditor &e) { return e.HasOption(eoPersistentBlocks); }, true},
        FeelingCase{"TypingKeepsBlock", 6, [](TGeneralLanguageEditor &e) { return e.HasOption(eoOverwriteBlock); }, false},
        FeelingCase{"Backups", 10, [](TGeneralLanguageEditor &e) { return e.HasOption(eoCreateBackups); }, true},
        FeelingCase{"WordsBySpaces", 13, [](TGeneralLanguageEditor &e) { return e.HasOption(eoJumpWordSpace); }, true},
        FeelingCase{"OverwriteMode", 14, [](TGeneralLanguageEditor &e) { return e.InsertMode; }, false},
        FeelingCase{"MarkAfterPaste", 2, [](TGeneralLanguageEditor &e) { return e.MarkAfterPaste; }, true},
        FeelingCase{"CursorToBlockBegin", 3, [](TGeneralLanguageEditor &e) { return e.CursorToBlockBegin; }, true},
        FeelingCase{"CursorOutsideText", 4, [](TGeneralLanguageEditor &e) { return e.CursorOutsideText; }, true},
        FeelingCase{"SelectWhenMouseRests", 7, [](TGeneralLanguageEditor &e) { return e.SelectWhenMouseRests; }, true},
        FeelingCase{"CopySourceStaysMarked", 8, [](TGeneralLanguageEditor &e) { return e.CopySourceStaysMarked; }, true},
        FeelingCase{"OnlyCtrlDelDeletesBlock", 9, [](TGeneralLanguageEditor &e) { return e.OnlyCtrlDelDeletesBlock; }, true},
        FeelingCase{"LocateJumpsToFirst", 11, [](TGeneralLanguageEditor &e) { return e.GeneralDoc().LocateJumpsToFirst; }, true},
        FeelingCase{"FindWordUnderCursor", 12, [](TGeneralLanguageEditor &e) { return e.FindWordUnderCursor; }, true},
        FeelingCase{"ControlCodesAsLetters", 15, [](TGeneralLanguageEditor &e) { return e.ControlCodesAsLetters; }, true}),
    CaseName());

TEST(FeelingOptions, OverwriteOptionWinsOverTheUsersInsertMode)
{
    tFeeling options{};
    options[14] = true;
    auto e = makeSizedLanguageEditor();
    e->FeelingOptions = &options;
    // The user's insert mode is on before the options are applied, and option 14 still turns it
    // off.
    e->SetInsertMode(true);
    e->ApplyFeelingOptions();
    EXPECT_FALSE(e->InsertMode);
}

// The locate option belongs to the document: set through a second view, the
// editor that owns the document has it too.
TEST(FeelingOptions, LocateOptionReachesTheDocumentsOwner)
{
    tFeeling options{};
    options[11] = true;
    auto owner = makeSizedLanguageEditor();
    auto view = makeSizedLanguageEditor();
    // The view shares the owner's document, so the flag set through the view is read back through
    // the owner.
    view->JoinDocumentOf(owner.get());
    view->FeelingOptions = &options;
    view->ApplyFeelingOptions();
    EXPECT_TRUE(owner->GeneralDoc().LocateJumpsToFirst);
    view->LeaveDocument();
}

TEST(FeelingOptions, CheckListInGermanShowsUmlautsOnce)
{
    const int previous = GetLanguage();
    // Language 1 gives the German captions and 0 the English ones. The earlier language is
    // restored before the check-list part of the test.
    SetLanguage(1);
    QListWidget list;
    FillFeelingList(&list);
    ASSERT_EQ(list.count(), 16);
    EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("Cursorform f\xC3\xBCr \xC3\x9C" "berschr/Einfg vertauschen"));
    EXPECT_EQ(list.item(4)->text(), QString::fromUtf8("Cursor au\xC3\x9F" "erhalb des Textbereichs zulassen"));
    SetLanguage(0);
    FillFeelingList(&list);
    ASSERT_EQ(list.count(), 16);
    // The English captions are compared verbatim, spelling and all.
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("interchange cusor shape for Insert/Overwrite"));
    EXPECT_EQ(list.item(11)->text(), QStringLiteral("auto jump to first occurence of locate string"));
    SetLanguage(previous);

    tFeeling options{};
    options[3] = options[15] = true;
    // Check states follow the array: item 3 is checked and item 2 is not.
    WriteCheckList(&list, options);
    EXPECT_EQ(list.item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(2)->checkState(), Qt::Unchecked);
    tFeeling back{};
    back[0] = true;
    // Reading back overwrites every entry of back, including index 0 that was set beforehand, so
    // back ends up equal to options.
    ReadCheckList(&list, back);
    EXPECT_EQ(back, options);
}
