// The program-wide values shared with the tool windows and their registry.
#include "wordstar/tool_windows.h"

// Defines the macro values shared between the editor and the tool windows, with the first function
// key as default, and the one registry of the run, which Reset empties entry by entry.
TKeystrokeList MacroList;
std::string MacroTitle;
uint8_t MacroKeyNumber = 1;
uint8_t MacroModifier = 1;

void ToolWindowRegistry::Reset()
{
    Contents.Reset();
    Page.Reset();
    Paragraph.Reset();
    TxtExport.Reset();
    TxtImport.Reset();
    FunctionKeys.Reset();
    CtrlOverview.Reset();
    UndoSlider.Reset();
    Settings.Reset();
    Translation.Reset();
    Locate.Reset();
    Conditions.Reset();
}

ToolWindowRegistry &ToolWindows()
{
    // A function-local static is built on the first call, so every caller gets this same registry.
    static ToolWindowRegistry registry;
    return registry;
}
