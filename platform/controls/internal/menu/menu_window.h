// The object behind a WC_MENU window: its items, where they lie and how they look. MenuSession makes it respond.
#pragma once

#include "platform/controls/internal/control.h"
#include "platform/controls/menu.h"

#include <optional>
#include <vector>

namespace platform {

struct MenuEntry {
    USHORT id = 0;
    USHORT style = 0;
    USHORT attributes = 0;
    HWND submenu = NULLHANDLE;
    UWORD handle = 0;
    std::string text;
    RECTL rect; // as of the menu's last layout

    bool IsSelectable() const { return !(style & MIS_SEPARATOR) && !(attributes & MIA_DISABLED); }
};

class Menu : public Control {
public:
    static constexpr int kNone = -1;

    using Control::Control;

    bool IsBar() const { return HasStyle(MS_ACTIONBAR); }
    // The nearest owner that is no menu. It gets the commands and notifications.
    HWND Recipient() const;

    int Count() const { return static_cast<int>(m_items.size()); }
    int IndexOf(USHORT id) const;
    // Among the items that can be chosen.
    std::vector<int> ItemsWithMnemonic(char character) const;
    // A copy, because whoever is notified may change the items. Nothing for an index that is none.
    std::optional<MenuEntry> Item(int index) const;
    // The item that stands for this whole menu, if it is a conditional cascade and has one.
    std::optional<MenuEntry> DefaultItem() const;
    // Makes the item's submenu a pop-up of this menu, again if it was lent to another. Null if there is none.
    std::shared_ptr<Menu> AdoptSubmenu(int index) const;

    int Highlighted() const { return m_highlighted; }
    void Highlight(int index);

    void ForgetLayout() { m_size.reset(); }
    SIZEL PreferredSize();
    RECTL ItemRect(int index);
    int ItemAt(POINTL point);
    // Whether the point is on the label of a conditional cascade, which chooses the default item, and not on its arrow.
    bool IsOnDefaultChoice(int index, POINTL point);

private:
    // An item of this menu or of one below it.
    struct Found {
        Menu* menu = nullptr;
        int index = kNone;

        explicit operator bool() const { return menu; }
        MenuEntry* operator->() const { return &menu->m_items[index]; }
    };

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    void Destroy() override;
    void Paint(HPS hps) override;

    // menu_items.cpp
    Found Find(USHORT id, bool searchSubmenus);
    Found Find(MPARAM item) { return Find(SHORT1FROMMP(item), SHORT2FROMMP(item)); }
    LONG Insert(const MENUITEM* item, const char* text);
    LONG Delete(Found found);
    void SetDefaultItem(USHORT id);
    void ItemsChanged();
    static bool Query(Found found, MENUITEM* item);
    bool Set(const MENUITEM* item, bool searchSubmenus);
    static LONG QueryText(Found found, LONG size, char* buffer);
    static bool SetText(Found found, const char* text);
    static USHORT Attributes(Found found);
    static bool SetAttributes(Found found, USHORT mask, USHORT attributes);
    static bool QueryRect(Found found, RECTL* rect);
    LONG IdAt(int index) const;

    // menu_layout.cpp
    void LayOut();
    SIZEL Measure(HPS hps, const MenuEntry& item) const;
    void LayOutBar(const std::vector<SIZEL>& sizes);
    void LayOutColumns(const std::vector<SIZEL>& sizes);
    void FitOpenWindow();
    bool HasDefaultChoice(const MenuEntry& item) const;
    void PaintItem(HPS hps, const MenuEntry& item, bool highlighted) const;
    bool PaintByOwner(HPS hps, const MenuEntry& item, bool highlighted) const;

    // Posted to an open menu whose items have changed, so that many changes make one layout.
    static constexpr ULONG kFitWindow = 0x019F;

    std::vector<MenuEntry> m_items;
    int m_highlighted = kNone;
    USHORT m_defaultId = 0;
    std::optional<SIZEL> m_size; // nothing while the layout is out of date
    bool m_fitPosted = false;
};

} // namespace platform
