// The time during which menus are open: which they are, and what the mouse and the keys do with them.
//
// A thread has at most one session. Its first menu has the capture and the keyboard. The owner may change or destroy
// any menu, or end the session, whenever it is notified, so nothing is taken for granted after a notification.
#pragma once

#include "platform/controls/internal/menu/menu_window.h"

namespace platform {

class MenuSession {
public:
    // Takes a menu's input messages, and gives whether this was one.
    static bool Handle(const std::shared_ptr<Menu>& menu, ULONG message, MPARAM mp1, MPARAM mp2);
    static bool StartPopup(const std::shared_ptr<Menu>& menu, HWND owner, POINTL point, USHORT itemId);
    static bool StartByMnemonic(HWND bar, char character);
    // Closes the submenu of an item that is gone or disabled.
    static void ItemsChanged(const Menu& menu);
    static void EndCurrent();

    explicit MenuSession(const std::shared_ptr<Menu>& first);

private:
    enum class Device { Keyboard, Mouse };

    static constexpr ULONG kRestTimer = 1; // of the first menu

    // A place under the pointer. The level counts the open menus from the first.
    struct Hit {
        int level = Menu::kNone;
        int index = Menu::kNone;
        bool onDefaultChoice = false;
    };

    // Where a pop-up menu belongs while it is closed.
    struct Home {
        HWND parent = NULLHANDLE;
        HWND owner = NULLHANDLE;
    };

    static std::shared_ptr<MenuSession> Start(const std::shared_ptr<Menu>& first);
    static bool StartBar(const std::shared_ptr<Menu>& bar, ULONG message, MPARAM mp1, MPARAM mp2);

    int Depth() const { return static_cast<int>(m_open.size()); }
    std::shared_ptr<Menu> MenuAt(int level) const;
    int LevelOf(const Menu& menu) const;
    void Notify(ULONG message, MPARAM mp1, const Menu& menu) const;

    void Select(int level, int index);
    void OpenSubmenu(int level, Device device);
    void CloseFrom(int level);
    void SendHome(HWND popup) const;
    void Activate(int level, Device device);
    void Choose(const Menu& menu, const MenuEntry& item, Device device);
    void End();

    // menu_input.cpp
    bool Input(ULONG message, MPARAM mp1, MPARAM mp2);
    Hit HitAt(POINTL onScreen) const;
    void Point(const Hit& hit);
    void Move();
    bool IsOnTheWayToSubmenu(POINTL previous, const Hit& hit) const;
    void CatchUp();
    void Press(const Hit& hit);
    void Release(const Hit& hit);
    void Key(const KeyEvent& key);
    void SelectNext(int level, int start, int step);
    void SelectNeighbourInBar(int step);
    void KeyLeft();
    void KeyRight();
    void KeyEscape();
    void AskForHelp();
    bool PressMnemonic(char character);

    std::vector<std::shared_ptr<Menu>> m_open; // empty once the session has ended
    HWND m_recipient = NULLHANDLE;
    std::optional<Home> m_home;
    POINTL m_pointer;
    // False until the mouse is moved or pressed, so that the release of the click that opened a menu chooses nothing.
    bool m_mouseUsed = false;
    bool m_lagging = false; // the highlight has not followed the pointer yet
};

} // namespace platform
