// The two menus beside a frame's title: the system menu and the min/max buttons.
#pragma once

#include "platform/window/win.h"

namespace platform {

// Applications take these windows out of the frame, and hang the pull-down into menus of their own, so they are known
// by their handles and not looked for.
class SystemMenus {
public:
    // `flags` are the frame's FCF_ flags.
    void Create(HWND frame, ULONG flags);

    HWND SystemMenu() const { return m_systemMenu; }
    HWND Buttons() const { return m_buttons; }

    // Whether the user may give this SC_ command. Without a system menu, that is any.
    bool Allows(USHORT command) const;

    // Brings items and buttons up to date when the frame has been minimised, maximised or restored.
    void FollowFrameState();

    // Turns the keys that the system menu names into their commands.
    bool TranslateKey(QMSG& message) const;

private:
    void CreateSystemMenu();
    void CreateButtons();
    void UpdateItems() const;
    void ReplaceButton(USHORT oldCommand, USHORT newCommand) const;

    HWND m_frame = NULLHANDLE;
    ULONG m_flags = 0;
    ULONG m_state = 0; // WS_MINIMIZED and WS_MAXIMIZED
    HWND m_systemMenu = NULLHANDLE;
    HWND m_pullDown = NULLHANDLE;
    HWND m_buttons = NULLHANDLE;
};

} // namespace platform
