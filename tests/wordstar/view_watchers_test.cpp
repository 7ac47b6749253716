// What one view of a document changes that every view shows in its own state
// reaches the other views through what the document tells them, whichever
// view made the change.
#include "tests/wordstar/wordstar_fixture.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <functional>

namespace {

// One row of the table: change is run on one view, shown tests the state on a view, and before,
// when given, puts the other view into a state that shown rejects.
struct ToldChange {
    const char *name;
    std::function<void(TWordstarEditor &)> change;
    std::function<bool(TWordstarEditor &)> shown;
    std::function<void(TWordstarEditor &)> before = nullptr; // on the other view first
};

// Looks up the settings profile at the editor's ProfileIndex.
TFileTypeProfile ProfileOf(const TWordstarEditor &e)
{
    return SettingsBook.Profile(e.ProfileIndex());
}

} // namespace

TEST_F(WordstarTest, ChangesOfOneViewReachTheOtherViewsOwnState)
{
    tEditorForm *form = nullptr;
    auto *owner = MakeMainWindowEditor(form);
    owner->ReplaceLineAt(1, "one two");
    TWordstarEditor *view = owner->OpenAdditionalView();
    ASSERT_NE(view, nullptr);
    // viewForm is held in a QPointer so the view's window can be deleted at the end; if it is
    // already gone, the pointer is null and the delete does nothing.
    QPointer<QWidget> viewForm = view->Form;
    const ToldChange changes[] = {
        {"read-only background", [](TWordstarEditor &e) { e.SetReadOnly(true); },
         [](TWordstarEditor &e) { return e.GetPaletteColor(1) == e.ReadOnlyBackground; }},
        {"writable background", [](TWordstarEditor &e) { e.SetReadOnly(false); },
         [](TWordstarEditor &e) { return e.GetPaletteColor(1) == e.NormalBackground; }},
        {"translation hints follow the mouse", [](TWordstarEditor &e) { e.SetTranslationState(true); },
         [](TWordstarEditor &e) { return e.hasMouseTracking(); },
         [](TWordstarEditor &e) { e.setMouseTracking(false); }},
        {"translation off drops the hint", [](TWordstarEditor &e) { e.SetTranslationState(false); },
         [](TWordstarEditor &e) { return e.toolTip().isEmpty(); },
         [](TWordstarEditor &e) { e.setToolTip("a hint"); }},
        {"the profile's wrap",
         [](TWordstarEditor &e) {
             ProfileOf(e).SetWrapMode(wmNone);
             ProfileOf(e).SetCursorFollowsText(!e.CursorBoundToText);
             e.ReapplyProfile();
         },
         [](TWordstarEditor &e) { return e.NoReformat && e.CursorBoundToText == e.Profile().CursorFollowsText(); }},
        {"the profile's dot layout",
         [](TWordstarEditor &e) {
             ProfileOf(e).SetSyntaxHighlighting(!e.ColouringOn);
             ProfileOf(e).SetHighlightSetA(0x1234);
             e.ReapplyProfile();
         },
         [](TWordstarEditor &e) {
             return e.ColouringOn == e.Profile().SyntaxHighlighting() && e.HighlightSetA == 0x1234;
         }},
        {"a rewrap forgets the block move", [](TWordstarEditor &e) { e.RewrapAll(); },
         [](TWordstarEditor &e) {
             TEditorPos pos;
             return !e.LastMovedBlockPosition(pos);
         },
         [](TWordstarEditor &e) { e.LastMovedBlockPos = TEditorPos{1, 2}; }},
    };
    // Rows alternate which view makes the change, starting with the owner. For example, the owner
    // sets read-only, then the second view sets writable, so both directions are tested.
    bool fromOwner = true;
    for (const ToldChange &row : changes) {
        SCOPED_TRACE(row.name);
        TWordstarEditor &setter = fromOwner ? static_cast<TWordstarEditor &>(*owner) : *view;
        TWordstarEditor &other = fromOwner ? *view : static_cast<TWordstarEditor &>(*owner);
        if (row.before)
            row.before(other);
        // Checked first, so that a pass afterwards shows the change arrived and was not already in
        // place.
        EXPECT_FALSE(row.shown(other));
        row.change(setter);
        EXPECT_TRUE(row.shown(other));
        // The view that made the change must show it too, not only the other view.
        EXPECT_TRUE(row.shown(setter));
        fromOwner = !fromOwner;
    }
    delete viewForm.data();
    delete owner;
    // The main form is unset before it is deleted.
    setApplicationMainForm(nullptr);
    delete form;
}

TEST_F(WordstarTest, WhenTheOwningWindowClosesTheNextViewIsWhereFilesOpen)
{
    tEditorForm *form = nullptr;
    auto *owner = MakeMainWindowEditor(form);
    // Both extra windows are children of the main form.
    auto *secondForm = new tEditorForm(form);
    auto *thirdForm = new tEditorForm(form);
    TestWordstarEditor *second = MakeEditor(secondForm);
    TestWordstarEditor *third = MakeEditor(thirdForm);
    // After these calls, all three editors share the owner's document, with the owner as Master.
    owner->ShareDocumentOf(second);
    owner->ShareDocumentOf(third);
    for (TestWordstarEditor *view : {owner, second, third})
        EXPECT_EQ(view->Master(), owner);
    // Deleting the owner passes the document to the next view. second becomes its own Master, and
    // third follows second.
    delete owner;
    ASSERT_TRUE(second->OwnsDocument());
    EXPECT_EQ(second->Master(), second);
    EXPECT_EQ(third->Master(), second);
    // The remaining windows are deleted before the main form that parents them.
    delete thirdForm;
    delete secondForm;
    setApplicationMainForm(nullptr);
    delete form;
}
