// A menu's messages, and the changes that they make to its items.
#include "platform/controls/internal/menu/menu_window.h"

#include "platform/controls/internal/menu/menu_session.h"
#include "platform/controls/internal/windows.h"
#include "platform/window/system_classes.h"

#include <utility>

namespace platform {

MRESULT Menu::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    // An open session sees each message first, and one that it takes goes no further. The
    // reference made here keeps the menu alive during the call.
    if (MenuSession::Handle(From<Menu>(Window()), message, mp1, mp2))
        return true;

    switch (message) {
    case MM_INSERTITEM: return MRFROMLONG(Insert(PointerFromMp<const MENUITEM>(mp1), PointerFromMp<const char>(mp2)));
    case MM_DELETEITEM: return MRFROMLONG(Delete(Find(mp1)));
    case MM_QUERYITEM: return Query(Find(mp1), PointerFromMp<MENUITEM>(mp2));
    case MM_SETITEM: return Set(PointerFromMp<const MENUITEM>(mp2), SHORT2FROMMP(mp1));
    case MM_QUERYITEMCOUNT: return Count();
    // The upper half of mp1 holds the buffer size and leaves no place for a search flag, so
    // submenus are searched in any case.
    case MM_QUERYITEMTEXT: return QueryText(Find(SHORT1FROMMP(mp1), true), SHORT2FROMMP(mp1), PointerFromMp<char>(mp2));
    case MM_SETITEMTEXT: return SetText(Find(SHORT1FROMMP(mp1), true), PointerFromMp<const char>(mp2));
    case MM_ITEMPOSITIONFROMID: return MRFROMLONG(Find(mp1).index);
    case MM_ITEMIDFROMPOSITION: return MRFROMLONG(IdAt(SHORT1FROMMP(mp1)));
    case MM_QUERYITEMATTR: return Attributes(Find(mp1)) & SHORT1FROMMP(mp2);
    case MM_SETITEMATTR: return SetAttributes(Find(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
    case MM_QUERYITEMRECT: return QueryRect(Find(mp1), PointerFromMp<RECTL>(mp2));
    case MM_QUERYDEFAULTITEMID: return m_defaultId;
    case MM_SETDEFAULTITEMID: SetDefaultItem(SHORT1FROMMP(mp1)); return true;
    // New fonts or colours can change what the items measure, so this counts as a change of the
    // items.
    case WM_PRESPARAMCHANGED: ItemsChanged(); return 0;
    case WM_QUERYDLGCODE: return DLGC_MENU;
    case kFitWindow: FitOpenWindow(); return 0;
    default: return Control::Handle(message, mp1, mp2);
    }
}

// Goes by the owner and not by the items: a submenu that was replaced goes too, one that was lent out stays.
void Menu::Destroy()
{
    // AdoptSubmenu turns submenus into children of the desktop, so they have to be looked for
    // there and not among this window's own children.
    for (HWND window : ChildrenOf(HWND_DESKTOP)) {
        if (WinQueryWindow(window, QW_OWNER) == Window() && IsWindowOfClass(window, WC_MENU))
            WinDestroyWindow(window);
    }
}

// Climbs from owner to owner past the menus, so that a nested submenu reports to the same window
// as the outermost menu. The result is null if the chain ends without such a window.
HWND Menu::Recipient() const
{
    HWND owner = Owner();
    while (owner && IsWindowOfClass(owner, WC_MENU))
        owner = WinQueryWindow(owner, QW_OWNER);
    return owner;
}

// If several items share the id, the first one counts.
int Menu::IndexOf(USHORT id) const
{
    auto found = std::find_if(m_items.begin(), m_items.end(), [&](const MenuEntry& item) { return item.id == id; });
    return found == m_items.end() ? kNone : static_cast<int>(found - m_items.begin());
}

// The indexes come in ascending order, which the binary search in MenuSession::PressMnemonic
// relies on.
std::vector<int> Menu::ItemsWithMnemonic(char character) const
{
    std::vector<int> matches;
    for (int index = 0; index < Count(); ++index) {
        if (m_items[index].IsSelectable() && HasMnemonic(m_items[index].text, character))
            matches.push_back(index);
    }
    return matches;
}

// Hands out a copy, which stays valid when a message sent by the caller makes someone insert or
// delete items.
std::optional<MenuEntry> Menu::Item(int index) const
{
    if (index < 0 || index >= Count())
        return std::nullopt;
    return m_items[index];
}

LONG Menu::IdAt(int index) const
{
    return index < 0 || index >= Count() ? MIT_ERROR : m_items[index].id;
}

// An id of 0 means that there is no default. A default item that is missing or cannot be chosen
// also yields nothing, and then the parent's item opens this menu instead of choosing from it.
std::optional<MenuEntry> Menu::DefaultItem() const
{
    std::optional<MenuEntry> item = Item(m_defaultId ? IndexOf(m_defaultId) : kNone);
    return item && item->IsSelectable() && HasStyle(MS_CONDITIONALCASCADE) ? item : std::nullopt;
}

// Ties the submenu to the item by id and owner. This runs when an item is inserted or set and
// again before opening, because a popup session or another item may have given the submenu a
// different owner in between.
std::shared_ptr<Menu> Menu::AdoptSubmenu(int index) const
{
    std::optional<MenuEntry> item = Item(index);
    std::shared_ptr<Menu> submenu = item && item->submenu ? From<Menu>(item->submenu) : nullptr;
    if (!submenu)
        return nullptr;
    WinSetWindowUShort(item->submenu, QWS_ID, item->id);
    WinSetOwner(item->submenu, Window());
    // A submenu that is still a child window is turned into a hidden top-level one. It loses the
    // bar style, and with it the layout made for a bar. One that is top-level already skips this,
    // so an open submenu is not hidden when its item is set again.
    if (!IsTopLevel(item->submenu)) {
        submenu->SetStyle(MS_ACTIONBAR, false);
        submenu->ForgetLayout();
        WinShowWindow(item->submenu, false);
        WinSetParent(item->submenu, HWND_DESKTOP, false);
    }
    return submenu;
}

void Menu::Highlight(int index)
{
    int previous = std::exchange(m_highlighted, index);
    if (previous == index)
        return;
    Invalidate(ItemRect(previous));
    Invalidate(ItemRect(index));
}

// Looks through this menu's own items first and then through each submenu in depth. The result
// names the menu that holds the item, so callers must work on `found.menu`, which may differ from
// this one.
Menu::Found Menu::Find(USHORT id, bool searchSubmenus)
{
    if (int index = IndexOf(id); index != kNone)
        return {this, index};
    if (!searchSubmenus)
        return {};
    for (const MenuEntry& item : m_items) {
        std::shared_ptr<Menu> submenu = item.submenu ? From<Menu>(item.submenu) : nullptr;
        if (Found found = submenu ? submenu->Find(id, true) : Found{})
            return found;
    }
    return {};
}

LONG Menu::Insert(const MENUITEM* item, const char* text)
{
    if (!item)
        return MIT_ERROR;
    // A negative position appends and one past the end is cut back: with 3 items, position 10
    // becomes 3.
    int index = item->iPosition < 0 ? Count() : std::min<int>(item->iPosition, Count());
    // The highlight lives in m_highlighted alone. The bit is stripped from stored attributes and
    // added again by Attributes.
    auto attributes = static_cast<USHORT>(item->afAttribute & ~MIA_HILITED);
    m_items.insert(m_items.begin() + index,
        {item->id, item->afStyle, attributes, item->hwndSubMenu, item->hItem, text ? text : ""});
    // Keeps the highlight on the same item: with item 2 highlighted, an insertion at 1 makes it 3.
    if (m_highlighted >= index)
        ++m_highlighted;
    AdoptSubmenu(index);
    ItemsChanged();
    return index;
}

LONG Menu::Delete(Found found)
{
    if (!found)
        return Count();
    // Holds the menu while the messages below run, since it may be a submenu of this one.
    std::shared_ptr<Menu> menu = From<Menu>(found.menu->Window());
    HWND submenu = found->submenu;
    menu->m_items.erase(menu->m_items.begin() + found.index);
    // With item 3 highlighted, deleting item 1 leaves 2, and deleting item 3 leaves no highlight.
    if (menu->m_highlighted >= found.index)
        menu->m_highlighted = menu->m_highlighted == found.index ? kNone : menu->m_highlighted - 1;
    menu->ItemsChanged();
    // Destroyed last, when no item refers to it any longer and the session has had the chance to
    // close it.
    if (submenu)
        WinDestroyWindow(submenu);
    return menu->Count();
}

bool Menu::Query(Found found, MENUITEM* item)
{
    if (!found || !item)
        return false;
    *item = {
        static_cast<SHORT>(found.index), found->style, Attributes(found), found->id, found->submenu, found->handle};
    return true;
}

// The item keeps its text and its place, whatever position the structure names. A replaced submenu
// is not destroyed here.
bool Menu::Set(const MENUITEM* item, bool searchSubmenus)
{
    Found found = item ? Find(item->id, searchSubmenus) : Found{};
    if (!found)
        return false;
    found->style = item->afStyle;
    found->attributes = item->afAttribute & ~MIA_HILITED;
    found->submenu = item->hwndSubMenu;
    found->handle = item->hItem;
    found.menu->AdoptSubmenu(found.index);
    found.menu->ItemsChanged();
    return true;
}

LONG Menu::QueryText(Found found, LONG size, char* buffer)
{
    return CopyToBuffer(found ? std::string_view(found->text) : "", size, buffer);
}

bool Menu::SetText(Found found, const char* text)
{
    if (!found)
        return false;
    found->text = text ? text : "";
    found.menu->ItemsChanged();
    return true;
}

USHORT Menu::Attributes(Found found)
{
    if (!found)
        return 0;
    return found->attributes | (found.index == found.menu->m_highlighted ? MIA_HILITED : 0);
}

bool Menu::SetAttributes(Found found, USHORT mask, USHORT attributes)
{
    if (!found)
        return false;
    // Bits in the mask come from `attributes` and the rest are kept: 5 with mask 4 and value 0
    // becomes 1.
    auto changed = static_cast<USHORT>(((found->attributes & ~mask) | (attributes & mask)) & ~MIA_HILITED);
    // An actual change repaints but keeps the layout. The session is told because disabling the
    // highlighted item must close its submenu.
    if (std::exchange(found->attributes, changed) != changed) {
        found.menu->Invalidate();
        MenuSession::ItemsChanged(*found.menu);
    }
    return true;
}

bool Menu::QueryRect(Found found, RECTL* rect)
{
    if (!found || !rect)
        return false;
    *rect = found.menu->ItemRect(found.index);
    return true;
}

// Moves the check mark from the old default item to the new one, within this menu. An id of 0 just
// takes the mark away.
void Menu::SetDefaultItem(USHORT id)
{
    if (USHORT previous = std::exchange(m_defaultId, id))
        SetAttributes(Find(previous, false), MIA_CHECKED, 0);
    if (id)
        SetAttributes(Find(id, false), MIA_CHECKED, MIA_CHECKED);
}

void Menu::ItemsChanged()
{
    ForgetLayout();
    Invalidate();
    // A bar of title buttons has its frame updated, while an open popup posts itself a request to
    // resize. m_fitPosted merges a run of changes into one request, and it stays false if posting
    // fails, so that the next change tries again.
    if (IsBar() && HasStyle(MS_TITLEBUTTON))
        WinSendMsg(Owner(), WM_UPDATEFRAME, 0, 0);
    else if (!IsBar() && HasStyle(WS_VISIBLE) && !m_fitPosted)
        m_fitPosted = WinPostMsg(Window(), kFitWindow, 0, 0);
    MenuSession::ItemsChanged(*this);
}

} // namespace platform
