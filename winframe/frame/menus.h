// Changing menus and popping them up.
#pragma once

#include "platform/window/win.h"

class CRyWin;

// The mode of RyInsertMenuItem: what the reference means, and whether the owner draws the item.
inline constexpr ULONG kMenuAtPosition = 0x0;
inline constexpr ULONG kMenuBeforeItem = 0x1; // one place ahead of the item, which clears the separator above it
inline constexpr ULONG kMenuAfterItem = 0x2;
inline constexpr ULONG kMenuOwnerDraw = 0x4;

enum class MenuInsertion { Failed, Inserted, Relabelled };

// No text or id 0 gives a separator. An item that is already there only gets the new text.
MenuInsertion RyInsertMenuItem(
    HWND menu, HWND submenu, LONG reference, ULONG mode, USHORT id, const char* text, UWORD itemHandle = 0);
MenuInsertion RyInsertSysMenuItem(const CRyWin* window, USHORT id, const char* text);

// Sets the check mark to `checked`, or with `toggle` to the opposite. Returns what it set.
bool RySetCheckMenuItem(HWND menu, USHORT id, bool checked, bool toggle = false);

// Makes the submenu of item `id` a conditional cascade with that default item; 0 makes it a plain submenu again.
void RySetDefaultMenuItemID(HWND menu, USHORT id, USHORT defaultId);

// Pops the menu up at the pointer.
bool RyContextMenu(HWND parent, HWND owner, HWND menu);

// The same on behalf of the system menu. No menu means the exchanged one, no owner the system menu.
bool RyContextSysMenu(CRyWin* window, HWND parent, HWND owner, HWND menu);
