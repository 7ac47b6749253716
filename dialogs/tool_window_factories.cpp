/*
 * Registers with the tool window registry one creation function for each tool window. Each
 * function builds its form through makeComponent, passing the arguments captured at install time
 * before the owner widget. No window is made here; the registry holds only the functions.
 */
#include "dialogs/tool_window_factories.h"

#include "dialogs/condition_window.h"
#include "dialogs/contents_window.h"
#include "dialogs/ctrl_overview_window.h"
#include "dialogs/export_options_dialog.h"
#include "dialogs/function_key_window.h"
#include "dialogs/import_options_dialog.h"
#include "dialogs/locate_window.h"
#include "dialogs/number_window.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/translation_window.h"
#include "dialogs/undo_slider.h"

#include "frame/component.h"

namespace {

// The arguments are copied into the lambda, so each factory keeps its own values for every window
// it makes later.
template <class Form, class... Args> auto factory(Args... args)
{
    // The captured arguments come first and the owner comes last, so a form's constructor must
    // take its extra arguments before the owner.
    return [args...](QWidget *owner) -> QWidget * { return makeComponent<Form>(args..., owner); };
}

} // namespace

void InstallToolWindowFactories(ToolWindowRegistry &Registry)
{
    Registry.Contents.Install(factory<TForm1>());
    // TForm4 serves two registry slots, and the captured kind is the only thing that tells the
    // page window from the paragraph window.
    Registry.Page.Install(factory<TForm4>(TForm4::nkPage));
    Registry.Paragraph.Install(factory<TForm4>(TForm4::nkParagraph));
    Registry.TxtExport.Install(factory<TForm2>());
    Registry.TxtImport.Install(factory<TForm3>());
    Registry.FunctionKeys.Install(factory<TForm5>());
    Registry.CtrlOverview.Install(factory<TForm7>());
    Registry.UndoSlider.Install(factory<TForm8>());
    Registry.Settings.Install(factory<TForm9>());
    Registry.Translation.Install(factory<TForm10>());
    Registry.Locate.Install(factory<TForm11>());
    Registry.Conditions.Install(factory<TForm12>());
}
