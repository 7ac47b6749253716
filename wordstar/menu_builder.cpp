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
#include <functional>
#include <vector>

namespace {

QString CaptionText(const std::string &caption)
{
    return QString::fromStdString(CP1252ToUTF8Short(caption));
}

// Descriptions are UTF-8 as the program writes them; older records may hold
// the Windows code page, which the menus take as it is.
std::string DescriptionBytes(const std::string &text)
{
    return QUtf8StringView(text).isValidUtf8() ? UTF8ToCP1252Short(text) : text;
}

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
    if (!ok || value <= 0)
        return d;
    const int command = value & 0xFF;
    if (command <= mcNone || command >= mcCount)
        return d;
    d.command = TMenuCommand(command);
    d.index = (value >> kIndexShift) & 0xFFFF;
    d.menu = ((value >> kMenuShift) & 1) ? mkPopup : mkBar;
    return d;
}

QAction *TWordstarEditor::MenuItem(TMenuCommand Command, TMenuKind Menu, int Index) const
{
    const std::size_t m = Menu == mkPopup ? 1 : 0;
    if (Command == mcFont)
        return Index >= 1 && Index <= kMaxFontItems ? FontItems[std::size_t(Index)][m].data() : nullptr;
    if (Command == mcNewProfile)
        return Index >= 1 && Index <= kNewItemCount ? NewItems[std::size_t(Index)][m].data() : nullptr;
    if (Command <= mcNone || Command >= mcCount)
        return nullptr;
    return MenuItems[std::size_t(Command)][m].data();
}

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
    if (!MenusBuilt || CurrentMenuShape() == BuiltShape)
        return false;
    RebuildMenus();
    return true;
}

namespace {

// One build of one menu (bar or popup) from the table.
class MenuBuild {
public:
    MenuBuild(TWordstarEditor::TMenuKind kind, const TWordstarEditor::TMenuShape &shape,
              int language, bool wordStarMap,
              const std::function<void(TMenuCommand, int, QAction *)> &store,
              const std::function<void(QMenu *)> &fontMenu, const std::function<void(QMenu *, QAction *&,
                                                                                     const std::string &)> &create)
        : kind_(kind), shape_(shape), language_(language), wordStarMap_(wordStarMap),
          store_(store), fontMenu_(fontMenu), create_(create)
    {
    }

    bool Shown(const TMenuEntry &e) const
    {
        switch (e.condition) {
        case cdNotPlainText: return !shape_.plain;
        case cdFormatterLink: return shape_.formatter;
        case cdPlainTextOnly: return shape_.plain;
        case cdUnwrapped: return shape_.unwrapped;
        default: return true;
        }
    }

    std::string Caption(const TMenuEntry &e) const { return MenuRowCaption(e, language_, wordStarMap_); }

    // The rows of one top-level menu (from First up to the next top-level
    // row) into Menu.
    void Rows(std::size_t First, QMenu *menu)
    {
        const auto table = MenuTable();
        std::vector<QMenu *> stack{menu};
        std::size_t skipDepth = 0; // > 0 while inside a submenu that is left out
        for (std::size_t i = First; i < table.size() && table[i].row != mrMenu; ++i) {
            const TMenuEntry &e = table[i];
            if (skipDepth > 0) {
                if (e.row == mrSubmenu)
                    ++skipDepth;
                else if (e.row == mrEnd)
                    --skipDepth;
                continue;
            }
            QMenu *into = stack.back();
            switch (e.row) {
            case mrSubmenu:
                if (!Shown(e)) {
                    skipDepth = 1;
                    break;
                }
                stack.push_back(into->addMenu(CaptionText(Caption(e))));
                break;
            case mrEnd:
                if (stack.size() > 1)
                    stack.pop_back();
                break;
            case mrSeparator:
                if (Shown(e))
                    AddMenuSeparator(into);
                break;
            case mrItem:
                if (Shown(e))
                    Item(into, e.command, 0, Caption(e));
                break;
            case mrNewItems:
                for (int p = 1; p <= kNewItemCount; ++p) {
                    const auto text = NewItemText(DescriptionBytes(SettingsBook.Profile(p).Description()),
                                                  SettingsBook.Extensions(p));
                    if (text)
                        Item(into, mcNewProfile, p, MenuCaption(*text, *text, language_));
                }
                break;
            case mrFontItems:
                fontMenu_(into);
                break;
            default:
                break;
            }
        }
    }

    void Item(QMenu *into, TMenuCommand command, int index, const std::string &caption)
    {
        QAction *item = nullptr;
        create_(into, item, caption);
        if (!item)
            return;
        item->setData(int(command) | index << kIndexShift | int(kind_) << kMenuShift);
        if (IsCheckItem(command))
            item->setCheckable(true);
        store_(command, index, item);
    }

private:
    TWordstarEditor::TMenuKind kind_;
    TWordstarEditor::TMenuShape shape_;
    int language_;
    bool wordStarMap_;
    std::function<void(TMenuCommand, int, QAction *)> store_;
    std::function<void(QMenu *)> fontMenu_;
    std::function<void(QMenu *, QAction *&, const std::string &)> create_;
};

} // namespace

void TWordstarEditor::BuildMenus()
{
    // The menus of an earlier build go once the click that may have asked
    // for this one is over.
    if (Bar) {
        if (GetMenu() == Bar)
            SetMenu(nullptr);
        Bar->hide();
        Bar->deleteLater();
    }
    Bar = nullptr;
    if (PopupMenu)
        PopupMenu->deleteLater();
    PopupMenu = nullptr;
    for (auto &pair : MenuItems)
        pair = {};
    for (auto &pair : FontItems)
        pair = {};
    for (auto &pair : NewItems)
        pair = {};
    FontMenus = {};

    const TMenuShape shape = CurrentMenuShape();
    const int language = GetLanguage();
    const bool wordStarMap = KeystrokeMap == kmWordStar;
    const auto table = MenuTable();

    const auto build = [&](TMenuKind kind) {
        const std::size_t m = kind == mkPopup ? 1 : 0;
        return MenuBuild(
            kind, shape, language, wordStarMap,
            [this, m](TMenuCommand command, int index, QAction *item) {
                if (command == mcNewProfile)
                    NewItems[std::size_t(index)][m] = item;
                else
                    MenuItems[std::size_t(command)][m] = item;
            },
            [this, kind, m](QMenu *menu) {
                FontMenus[m] = menu;
                for (int32_t n = 1; n <= std::min<int32_t>(FontList.Count, kMaxFontItems); ++n)
                    AddFontMenuItem(n, kind);
            },
            [this](QMenu *parent, QAction *&item, const std::string &caption) {
                CreateMenuItem(parent, item, caption);
            });
    };

    if (SettingsBook.ShowMenuBar()) {
        QWidget *host = Form ? static_cast<QWidget *>(Form) : static_cast<QWidget *>(this);
        auto *bar = new QMenuBar(host);
        Bar = bar;
        MenuBuild b = build(mkBar);
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].row != mrMenu || !b.Shown(table[i]))
                continue;
            QMenu *menu = bar->addMenu(CaptionText(b.Caption(table[i])));
            const std::string_view english = table[i].english;
            if (english == "~File" || english == "~Edit")
                connect(menu, &QMenu::aboutToShow, this, [this] { UpdateMenuState(); });
            b.Rows(i + 1, menu);
        }
        if (Form)
            SetMenu(bar);
        else
            bar->hide();
    }

    auto *popup = new QMenu(this);
    PopupMenu = popup;
    MenuBuild p = build(mkPopup);
    QMenu *rest = popup;
    if (SettingsBook.WindowsPopupMenu()) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (IsEditMenuRow(table[i]))
                p.Rows(i + 1, popup);
        rest = popup->addMenu(CaptionText(Lang("Morvel Men\xFC", "Morvel menu")));
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].row != mrMenu || !p.Shown(table[i]))
            continue;
        if (rest != popup && IsEditMenuRow(table[i]))
            continue;
        p.Rows(i + 1, rest->addMenu(CaptionText(p.Caption(table[i]))));
    }

    MenusBuilt = true;
    BuiltShape = shape;
    ApplyProfileFontSize();
    UpdateMenuChecks();
}

void TWordstarEditor::AddFontMenuItem(int32_t N, int Menu)
{
    const std::size_t m = Menu == mkPopup ? 1 : 0;
    QMenu *parent = FontMenus[m];
    if (!parent || N < 1 || N > kMaxFontItems || N > FontList.Count)
        return;
    const tEditorFont &font = FontList[N];
    const std::string text = FontItemText(N, font.Ansi, font.MenuText);
    QAction *item = nullptr;
    CreateMenuItem(parent, item, MenuCaption(text, text, GetLanguage()));
    if (!item)
        return;
    item->setData(int(mcFont) | N << kIndexShift | int(m) << kMenuShift);
    item->setCheckable(true);
    FontItems[std::size_t(N)][m] = item;
}
