#include "resources/resources.h"

#include "platform/controls/resource_tables.h"
#include "resources/main_window_ids.h"

using namespace ids;
using namespace platform::table;

void AddMenusAndKeys()
{
    // clang-format off
    AddMenu(kMainMenu, {
        Submenu(kHelpMenu, "Help\tF1", {
            Item(kHelpIndexItem, "Help ~index"),
            Item(kGeneralHelpItem, "~General Help"),
            Item(kHelpForHelpItem, "Help for ~Help"),
            Item(kKeysHelpItem, "Help for ~Keys"),
            Item(kHelpContentsItem, "Content"),
            Item(kExtendedHelpItem, "Extended~ Help\tF1").With(MIS_HELP),
            Separator(),
            Item(kAboutItem, "~Product information"),
        }),
        Separator(),
        Item(kSettingsItem, "~Settings"),
        Item(kStatisticsItem, "Statistik"),
        Separator(),
        Item(kTitleBarItem, "Titlebar"),
        Item(kMiniItem, "Mini"),
        Separator(),
        Submenu(kDialMenu, "~Dial").Disabled(),
        Submenu(kHangUpUserMenu, "Ha~ngup User").Disabled(),
        Submenu(kHangUpChannelMenu, "Hangup ~Channel").Disabled(),
        Item(kHangUpAllItem, "Hangup ~All").Disabled(),
        Separator(),
        Item(kAutodialItem, "Au~todial").Disabled().NoDismiss(),
        Item(kMultilinkItem, "~Multilink").Disabled().NoDismiss(),
        Item(kDialInItem, "Dial~in").Disabled().NoDismiss(),
        Item(kTraceItem, "~Trace"),
        Item(kUpdateItem, "~Update").Disabled(),
        Separator(),
        Item(kWindowMenu, "~Window"),
        Separator(),
        Item(kCloseItem, "Close\tF3"),
    });
    AddMenu(kUserMenu, {
        Item(kUserAutodialItem, "Autodial").NoDismiss(),
        Item(kUserMultilinkItem, "Multilink").NoDismiss(),
    });

    AddAccelerators(kMainFrame, {
        {AF_VIRTUALKEY, VK_F3, kCloseItem},
        {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, kCopyAddressKey},
        {AF_CHAR | AF_CONTROL | AF_ALT | AF_SHIFT, 'C', kDebugLayoutKey},
    });
    AddAccelerators(kTraceFrame, {
        {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, kCopyTraceKey},
    });
    // clang-format on
}
