// TDocumentWatcher: what a view is told about the document it shows.
//
// Every view (TEditor) watches its document. The document keeps its views in
// its view list, the owner first, and tells them what happened through
// TDocumentState::TellViews; a view that made a change tells the others
// (TEditor::TellOtherViews). TEditor answers each hook as any view does; a
// layer above that keeps per-view state in step with the document overrides
// the hook in its own class, so no code loops over the views and asks each
// which class it is.
#pragma once

#include "editor/line.h"

#include <cstdint>

class QFont;
class QWidget;

// A setting that every view of a document shows alike. The value is the
// document's (or the program's); each view brings its own state in step.
enum class TDocumentSetting {
    ReadOnly,         // the background colour
    Translation,      // hints for the word under the mouse
    WrapProfile,      // how the profile wraps, indents and binds the cursor
    DotLayout,        // how the profile colours dot commands and printer controls
    MenuChecks,       // menu items that show a switch
    Menus,            // the menus themselves (language, menu bar, popup)
    Profiles,         // the profiles: each view takes its own again
    ProfilesAndMenus, // the same, and the menus that show them are built anew
    LayoutWidth,      // a window's width changed: the owner lays the text out again
};

class TDocumentWatcher {
public:
    // Rows FromRow..ToRow of the window show changed text (0 and 0: all).
    virtual void RowsChanged(int32_t FromRow, int32_t ToRow) = 0;
    // The text of one line changed: a view that shows it repaints it.
    virtual void LineChanged(PLine Line) = 0;
    // Lines left the text (flagged lfDetached): every reference to them goes.
    virtual void ForgetDetachedLines() = 0;
    // The number of lines or the width of the text changed: the scroll bars.
    virtual void ExtentChanged() = 0;
    // The whole text was read or laid out anew: places a view kept in the
    // old text mean nothing.
    virtual void TextReloaded() = 0;
    // A setting every view shows alike changed.
    virtual void SettingChanged(TDocumentSetting What) = 0;
    // The views of the document take one screen font: a font, or an entry
    // of the font list (and the menus that show it).
    virtual void FontChosen(const QFont &Font) = 0;
    virtual void FontEntryChosen(int32_t Entry) = 0;
    // Another view's window was resized to the width Window has now.
    virtual void OtherWindowResized(const QWidget &Window) = 0;
    // The view that owned the document closed: the first of the others
    // owns it now.
    virtual void OwnerChanged() = 0;

protected:
    ~TDocumentWatcher() = default;
};
