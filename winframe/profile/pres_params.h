// The colours and fonts of a window tree, saved into a block and applied from it.
#pragma once

#include "platform/window/win.h"
#include "winframe/profile/pres_param_block.h"

enum class MenuHandling { Skipped, Included };

// In the result of RySetAllPresParams.
inline constexpr ULONG kPresParamsDamaged = 0x80000000;

// Whether the window's parameters are saved at all.
bool IfWinClassValid(HWND window, MenuHandling menus);

// Adds the window's own RGB colours and font to an entry. Returns the entry's length, 0 when it does not take part.
ULONG RyGetPresParams(HWND window, platform::ByteWriter& entry, MenuHandling menus);

// Appends an entry for the window to a block; an empty one when it is missing or does not take part.
void RyAddWindowEntry(HWND window, platform::ByteWriter& block, MenuHandling menus);

// Appends entries for the window and its tree to a block. Returns the block's length.
ULONG RyGetAllPresParams(HWND window, platform::ByteWriter& block);

// The same as a finished block.
platform::Bytes RyCapturePresParams(HWND window);

// Replaces the window's own parameters by the entry's.
void RySetPresParams(HWND window, const PresParamEntry& entry, MenuHandling menus);

// Returns the number of windows set. No block takes the tree back to its inherited look; a damaged one changes nothing
// and gives kPresParamsDamaged; one of an unknown version changes nothing either.
ULONG RySetAllPresParams(HWND window, platform::ByteView block);

// Returns the number of parameters copied.
ULONG RyCopyPresParams(HWND target, HWND source);

// Presentation parameters for the creation of a window.
class CRyPresParamBlock {
public:
    CRyPresParamBlock(ULONG id, const char* text);

    void Add(ULONG id, ULONG number);
    const PRESPARAMS* Get() const { return reinterpret_cast<const PRESPARAMS*>(m_entry.View().data()); }

private:
    platform::ByteWriter m_entry;
};
