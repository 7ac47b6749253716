// Building the menu bar and the popup menu of a view from the menu table:
// the conditions of the rows, the Windows-like popup, the items of the
// profiles and the screen fonts, and the references the commands find their
// items by.
#include "wordstar/wordstar_editor.h"

#include "editor/key_maps.h"
#include "frame/codepages.h"
#include "frame/language_texts.h"
#include "frame/menus.h"
#include "frame/sibyl_form.h"
#include "document/general_language_editor.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUtf8StringView>

#include <algorithm>
#include <vector>

namespace {

// Captions are put together in the Windows code page; Qt wants UTF-8, so they are converted only
// here, where they reach a QMenu or QAction.
QString CaptionText(const std::string &caption)
{
    return QString::fromStdString(CP1252ToUTF8Short(caption));
}

// Descriptions are UTF-8 as the program writes them; older records may hold
// the Windows code page, which the menus take as it is.
std::string DescriptionBytes(const std::string &text)
{
    // Profile descriptions go through here before NewItemText, so the New items end up in the same
    // code page as every other caption.
    return QUtf8StringView(text).isValidUtf8() ? UTF8ToCP1252Short(text) : text;
}

// These items get a check mark that CheckMenuItems keeps in step with a setting. Font items are
// made checkable separately in AddMenuItem, because FontApplied checks them by number.
bool IsCheckItem(TMenuCommand Command)
{
    switch (Command) {
    case mcMenuBar:
    case mcWindowsPopup:
    case mcDarkBackground:
    case mcColumnBlock:
    case mcBubbleTranslation:
    case mcWordWrap:
    case mcSpellEnabled:
        return true;
    default:
        return false;
    }
}

// An action's data packs its item into one int: the command in bits 0 to 7, the profile or font
// number (else 0) in bits 8 to 23, and the menu kind from bit 24. AddMenuItem writes this value
// and MenuItemData reads it back.
constexpr int kIndexShift = 8;
constexpr int kMenuShift = 24;

} // namespace

TWordstarEditor::TMenuItemData TWordstarEditor::MenuItemData(const QAction *Item)
{
    TMenuItemData d;
    if (!Item)
        return d;
    bool ok = false;
    const int value = Item->data().toInt(&ok);
    // An action without data, or with data that is not a number or is not positive, gives back the
    // default record.
    if (!ok || value <= 0)
        return d;
    const int command = value & 0xFF;
    if (command <= mcNone || command >= mcCount)
        return d;
    d.command = TMenuCommand(command);
    // Example: 0x1000305 decodes to command 5, index 3, and the popup, because bit 24 is set.
    d.index = (value >> kIndexShift) & 0xFFFF;
    d.menu = ((value >> kMenuShift) & 1) ? mkPopup : mkBar;
    return d;
}

QAction *TWordstarEditor::MenuItem(TMenuCommand Command, TMenuKind Menu, int Index) const
{
    // Each stored item is a pair: slot 0 for the menu bar and slot 1 for the popup. A slot stays
    // null when its row was hidden or that menu was not built, so callers check the result.
    const std::size_t m = Menu == mkPopup ? 1 : 0;
    // Font and profile items are stored by number from 1. A number out of range gives null instead
    // of an indexed read.
    if (Command == mcFont)
        return Index >= 1 && Index <= kMaxFontItems ? FontItems[std::size_t(Index)][m].data() : nullptr;
    if (Command == mcNewProfile)
        return Index >= 1 && Index <= kNewItemCount ? NewItems[std::size_t(Index)][m].data() : nullptr;
    if (Command <= mcNone || Command >= mcCount)
        return nullptr;
    return MenuItems[std::size_t(Command)][m].data();
}

// The shape gathers the values the row conditions are judged by. Comparing it with BuiltShape
// tells whether the built menus are out of date.
TWordstarEditor::TMenuShape TWordstarEditor::CurrentMenuShape() const
{
    TMenuShape shape;
    shape.profile = ProfileIndex();
    shape.plain = IsPlainTextDocument();
    shape.unwrapped = UnwrappedMode;
    shape.formatter = FormatterLinkUsable();
    return shape;
}

bool TWordstarEditor::RebuildMenusIfShapeChanged()
{
    // Nothing is rebuilt before the first build or while the shape is unchanged. The result tells
    // the caller whether a rebuild took place.
    if (!MenusBuilt || CurrentMenuShape() == BuiltShape)
        return false;
    RebuildMenus();
    return true;
}

bool TWordstarEditor::MenuRowShown(const TMenuEntry &Entry) const
{
    // Conditions are judged against BuiltShape, recorded when the build began, so all rows of one
    // build agree with each other.
    switch (Entry.condition) {
    case cdNotPlainText: return !BuiltShape.plain;
    case cdFormatterLink: return BuiltShape.formatter;
    case cdPlainTextOnly: return BuiltShape.plain;
    case cdUnwrapped: return BuiltShape.unwrapped;
    default: return true;
    }
}

std::string TWordstarEditor::MenuRowText(const TMenuEntry &Entry) const
{
    return MenuRowCaption(Entry, GetLanguage(), KeystrokeMap == kmWordStar);
}

void TWordstarEditor::AddMenuItem(QMenu *Parent, TMenuCommand Command, int Index, TMenuKind Menu,
                                  const std::string &Caption)
{
    QAction *item = nullptr;
    // CreateMenuItem may leave item null; then nothing is tagged or stored.
    CreateMenuItem(Parent, item, Caption);
    if (!item)
        return;
    // The value only decodes correctly while commands stay below 256 and indexes below 65536, the
    // widths MenuItemData masks.
    item->setData(int(Command) | Index << kIndexShift | int(Menu) << kMenuShift);
    item->setCheckable(IsCheckItem(Command) || Command == mcFont);
    const std::size_t m = Menu == mkPopup ? 1 : 0;
    // The action is remembered so MenuItem can find it for enabling and checking. A later row with
    // the same command in the same menu replaces the earlier pointer.
    if (Command == mcNewProfile)
        NewItems[std::size_t(Index)][m] = item;
    else if (Command == mcFont)
        FontItems[std::size_t(Index)][m] = item;
    else
        MenuItems[std::size_t(Command)][m] = item;
}

void TWordstarEditor::AddMenuRows(std::size_t First, QMenu *Menu, TMenuKind Kind)
{
    const auto table = MenuTable();
    // open is a stack of the menus being filled. The menu itself is at the bottom; each shown
    // submenu is pushed on its Submenu row and popped on its End row.
    std::vector<QMenu *> open{Menu};
    std::size_t skipped = 0; // the depth inside a submenu that is left out
    // The rows of one menu run from First up to the next menu heading row or the end of the table.
    for (std::size_t i = First; i < table.size() && table[i].row != mrMenu; ++i) {
        const TMenuEntry &e = table[i];
        // Inside a hidden submenu, nested Submenu rows raise the count and End rows lower it.
        // Example: a hidden submenu with one nested submenu goes 1, 2, 1, 0, and the row after its
        // own End is the first one handled again.
        if (skipped > 0) {
            skipped += e.row == mrSubmenu ? 1 : 0;
            skipped -= e.row == mrEnd ? 1 : 0;
            continue;
        }
        QMenu *into = open.back();
        const bool shown = MenuRowShown(e);
        switch (e.row) {
        case mrSubmenu:
            if (shown)
                open.push_back(into->addMenu(CaptionText(MenuRowText(e))));
            else
                skipped = 1;
            break;
        case mrEnd:
            // An End row with only the menu itself open is ignored, so the stack never loses its
            // bottom.
            if (open.size() > 1)
                open.pop_back();
            break;
        case mrSeparator:
            if (shown)
                AddMenuSeparator(into);
            break;
        case mrItem:
            if (shown)
                AddMenuItem(into, e.command, 0, Kind, MenuRowText(e));
            break;
        case mrNewItems:
            // There is one try per profile number 1..kNewItemCount. A profile without extensions
            // gets no text and so no item, and the same text serves as both language captions.
            for (int p = 1; p <= kNewItemCount; ++p) {
                const auto text = NewItemText(DescriptionBytes(SettingsBook.Profile(p).Description()),
                                              SettingsBook.Extensions(p));
                if (text)
                    AddMenuItem(into, mcNewProfile, p, Kind, MenuCaption(*text, *text, GetLanguage()));
            }
            break;
        case mrFontItems:
            // The font submenu is remembered per menu kind so AddFontMenuItem can add to it after
            // the build. At most kMaxFontItems fonts of FontList are listed.
            FontMenus[Kind == mkPopup ? 1 : 0] = into;
            for (int32_t n = 1; n <= std::min<int32_t>(FontList.Count, kMaxFontItems); ++n)
                AddFontMenuItem(n, Kind);
            break;
        default:
            break;
        }
    }
}

void TWordstarEditor::BuildMenus()
{
    // The menus of an earlier build go once the click that may have asked
    // for this one is over.
    if (Bar) {
        // The window's menu is detached first, so it never refers to a bar that is about to go.
        if (GetMenu() == Bar)
            SetMenu(nullptr);
        Bar->hide();
        Bar->deleteLater();
    }
    Bar = nullptr;
    if (PopupMenu)
        PopupMenu->deleteLater();
    PopupMenu = nullptr;
    // All stored actions and font submenus are cleared, so MenuItem never hands out an action of
    // the old menus.
    for (auto &pair : MenuItems)
        pair = {};
    for (auto &pair : FontItems)
        pair = {};
    for (auto &pair : NewItems)
        pair = {};
    FontMenus = {};
    // The shape is taken before any row is added, since MenuRowShown reads it.
    BuiltShape = CurrentMenuShape();
    const auto table = MenuTable();

    if (SettingsBook.ShowMenuBar()) {
        // The bar belongs to the form when there is one. A view without a form builds the bar too,
        // but hides it.
        QWidget *host = Form ? static_cast<QWidget *>(Form) : static_cast<QWidget *>(this);
        auto *bar = new QMenuBar(host);
        Bar = bar;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].row != mrMenu || !MenuRowShown(table[i]))
                continue;
            QMenu *menu = bar->addMenu(CaptionText(MenuRowText(table[i])));
            const std::string_view english = table[i].english;
            // The File and Edit menus, found by their English captions, refresh their enabled
            // items each time they open.
            if (english == "~File" || english == "~Edit")
                connect(menu, &QMenu::aboutToShow, this, [this] { UpdateMenuState(); });
            AddMenuRows(i + 1, menu, mkBar);
        }
        if (Form)
            SetMenu(bar);
        else
            bar->hide();
    }

    auto *popup = new QMenu(this);
    PopupMenu = popup;
    QMenu *rest = popup;
    // With the Windows-like popup, the Edit menu's rows sit at the popup's top level and every
    // other menu goes into one submenu, with Edit left out there. Otherwise every shown menu is a
    // direct submenu of the popup.
    if (SettingsBook.WindowsPopupMenu()) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (IsEditMenuRow(table[i]))
                AddMenuRows(i + 1, popup, mkPopup);
        rest = popup->addMenu(CaptionText(Lang("Morvel Men\xFC", "Morvel menu")));
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].row != mrMenu || !MenuRowShown(table[i]) || (rest != popup && IsEditMenuRow(table[i])))
            continue;
        AddMenuRows(i + 1, rest->addMenu(CaptionText(MenuRowText(table[i]))), mkPopup);
    }

    MenusBuilt = true;
    // The new actions start unchecked, so the font size and all check marks are applied again
    // after a build.
    ApplyProfileFontSize();
    UpdateMenuChecks();
}

void TWordstarEditor::AddFontMenuItem(int32_t N, int Menu)
{
    QMenu *parent = FontMenus[Menu == mkPopup ? 1 : 0];
    // Nothing is added when that menu's font submenu was not built, or when N lies outside both
    // 1..kMaxFontItems and the fonts in FontList.
    if (!parent || N < 1 || N > kMaxFontItems || N > FontList.Count)
        return;
    const tEditorFont &font = FontList[N];
    const std::string text = FontItemText(N, font.Ansi, font.MenuText);
    AddMenuItem(parent, mcFont, N, Menu == mkPopup ? mkPopup : mkBar, MenuCaption(text, text, GetLanguage()));
}
