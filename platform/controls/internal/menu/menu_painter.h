// The looks of menus, in the manner of painter.h.
#pragma once

#include "platform/controls/painter.h"

namespace platform::painter {

inline constexpr LONG kMenuBorder = 3;
inline constexpr LONG kMenuSeparatorHeight = 7;
inline constexpr LONG kMenuArrowWidth = 20;

// The arrow of a conditional cascade is a button of its own.
enum class Cascade { None, Plain, Conditional };

struct MenuLook {
    Rgb foreground = kDark;
    Rgb background = kFace;
    State state;
    Cascade cascade = Cascade::None;
};

void MenuPanel(HPS hps, const RECTL& rect, Rgb background);
void MenuSeparator(HPS hps, const RECTL& rect);

// What follows a tab in the text is set flush right.
void MenuItem(HPS hps, const RECTL& rect, std::string_view text, const MenuLook& look);
SIZEL MenuItemSize(HPS hps, std::string_view text);

void MenuBarItem(HPS hps, const RECTL& rect, std::string_view text, const MenuLook& look);
LONG MenuBarItemWidth(HPS hps, std::string_view text);

} // namespace platform::painter
