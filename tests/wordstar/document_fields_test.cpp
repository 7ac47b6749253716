// What every layer keeps per document is one value for all views of it:
// whichever view sets it, the others see it, and it stays when the view
// that opened the document closes first.
#include "tests/wordstar/wordstar_fixture.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <functional>

namespace {

// Checks that per-document settings live in the document shared by its views. Each DocumentField
// pairs a setter with a check. The test opens a second view of the owner's document and sets each
// field through the two views in turn, checking it through the other. It then deletes the owner
// and reads every field again through the remaining view, which must now own the document.
struct DocumentField {
    const char *name;
    std::function<void(TWordstarEditor &)> set;
    std::function<bool(TWordstarEditor &)> isSet;
};

} // namespace

TEST_F(WordstarTest, DocumentFieldsAreSharedAndOutliveTheFirstView)
{
    QWidget partner;
    tEditorForm *form = nullptr;
    auto *owner = MakeMainWindowEditor(form);
    owner->ReplaceLineAt(1, "one two");
    // Tooltips can only be toggled, so their check compares with the state taken before any
    // change.
    const bool tooltipsBefore = owner->TooltipsOn();
    const DocumentField fields[] = {
        {"wrap at the window", [](TWordstarEditor &e) { e.SetWrapAtWindow(true); },
         [](TWordstarEditor &e) { return e.WrapAtWindow(); }},
        {"line ends", [](TWordstarEditor &e) { e.SetLineEndFormat(fr_Unix); },
         [](TWordstarEditor &e) { return e.LineEndFormat() == fr_Unix; }},
        {"Word document", [](TWordstarEditor &e) { e.SetIsWordDocument(true); },
         [](TWordstarEditor &e) { return e.IsWordDocument(); }},
        {"highlighted words", [](TWordstarEditor &e) { e.SetSearchWords("two"); },
         [](TWordstarEditor &e) {
             tSearchLine marks;
             return e.LineHasSearchWord(e.LineByNumber(1), marks);
         }},
        {"partner window", [&](TWordstarEditor &e) { e.SetPartnerWindow(&partner); },
         [&](TWordstarEditor &e) { return e.PartnerWindow() == &partner; }},
        {"dot wrap mode", [](TWordstarEditor &e) { e.SetDotWrapMode(true); },
         [](TWordstarEditor &e) { return e.DotWrapMode(); }},
        {"translation", [](TWordstarEditor &e) { e.SetTranslationOn(true); },
         [](TWordstarEditor &e) { return e.TranslationOn(); }},
        {"spell check", [](TWordstarEditor &e) { e.SetSpellCheckOn(true); },
         [](TWordstarEditor &e) { return e.SpellCheckOn(); }},
        {"profile", [](TWordstarEditor &e) { e.SetProfileIndex(3); },
         [](TWordstarEditor &e) { return e.ProfileIndex() == 3; }},
        {"code-page marker", [](TWordstarEditor &e) { e.SetCodePageMarker(PunktWIN); },
         [](TWordstarEditor &e) { return e.CodePageMarker() == PunktWIN; }},
        {"tooltips", [](TWordstarEditor &e) { e.ToggleTooltips(); },
         [=](TWordstarEditor &e) { return e.TooltipsOn() != tooltipsBefore; }},
        {"soft-space mark", [](TWordstarEditor &e) { e.ToggleSoftSpaceMark(); },
         [](TWordstarEditor &e) { return !e.WordstarDoc().SoftSpaceMarkShown; }},
    };
    TWordstarEditor *view = owner->OpenAdditionalView();
    ASSERT_NE(view, nullptr);
    // Deleting the owner could take this form with it; QPointer then goes null and the final
    // delete does nothing.
    QPointer<QWidget> viewForm = view->Form;
    // Set through either view, each field is seen through the other.
    bool fromOwner = true;
    for (const DocumentField &field : fields) {
        SCOPED_TRACE(field.name);
        // owner's own type differs from TWordstarEditor, so both branches are cast to one
        // reference type.
        TWordstarEditor &setter = fromOwner ? static_cast<TWordstarEditor &>(*owner) : *view;
        TWordstarEditor &other = fromOwner ? *view : static_cast<TWordstarEditor &>(*owner);
        // Each field must start unset on the other view, so one already true by default or through
        // an earlier field cannot pass.
        EXPECT_FALSE(field.isSet(other));
        field.set(setter);
        EXPECT_TRUE(field.isSet(other));
        fromOwner = !fromOwner;
    }
    // The view that opened the document goes first.
    delete owner;
    ASSERT_TRUE(view->OwnsDocument());
    for (const DocumentField &field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_TRUE(field.isSet(*view));
    }
    // Teardown: the view's form, then the main-form reference, then the owner's form.
    delete viewForm.data();
    setApplicationMainForm(nullptr);
    delete form;
}
