/*
 * Saves the presentation parameters of a window tree and puts them back. Entries carry no window
 * id: the position in the tree walk alone ties an entry to its window, so saving and applying must
 * visit the same windows in the same order. Saving therefore writes an empty entry where a window
 * has nothing to store. Applying first picks the walk that fits the number of entries, then pairs
 * windows and entries by index.
 */
#include "winframe/profile/pres_params.h"

#include "platform/controls/controls.h"
#include "winframe/window/control_type.h"
#include "winframe/window/window_tree.h"

using platform::ByteView;
using platform::ByteWriter;

namespace {

// The library's lists and containers number their own buttons below this.
constexpr USHORT kFirstForeignButtonId = 1000;

bool IsTopLevelFrame(HWND window)
{
    return RyQueryClassNumber(window) == kControlFrame && RyIsDesktop(RyParent(window));
}

// A button in a list or container counts by its id, so the control's own buttons are left out.
// Elsewhere it counts unless its parent is a frame that lies directly on the desktop.
bool ButtonTakesPart(HWND button)
{
    const HWND parent = RyParent(button);
    const std::string parentClass = RyQueryClassName(parent);
    if (parentClass == "RyListClass" || parentClass == "RyCnrClass")
        return RyWindowId(button) >= kFirstForeignButtonId;
    return !IsTopLevelFrame(parent);
}

// Colours come in pairs, an RGB value followed by a colour index. The RGB ids are odd below the
// font, as PP_FOREGROUNDCOLOR is 1, but even from PP_ACTIVECOLOR, which is 18. The ids between the
// font and PP_ACTIVECOLOR are no colours and give false.
bool IsRgbColor(ULONG id)
{
    const bool odd = id % 2 == 1;
    if (id >= PP_ACTIVECOLOR && id <= PP_SHADOW)
        return !odd;
    return odd && (id < PP_FONTNAMESIZE || id > PP_SHADOW);
}

platform::Bytes OwnValue(HWND window, ULONG id)
{
    // The buffer has the size of the longest value that the block parser accepts, so what is saved
    // here can be read again. Inherited values are shut out, as storing them would fix them to
    // this window.
    BYTE value[kLongestPresParam];
    return {value, value + WinQueryPresParam(window, id, 0, nullptr, sizeof value, value, QPF_NOINHERIT)};
}

void RemoveOwnValues(HWND window)
{
    for (ULONG id = 0; id <= kLastPresParam; ++id) {
        if (!OwnValue(window, id).empty())
            WinRemovePresParam(window, id);
    }
}

void SetValue(HWND window, ULONG id, ByteView value)
{
    WinSetPresParam(window, id, static_cast<ULONG>(value.size()), value.data());
}

// Blocks stored by earlier versions have no entries for the windows below one that takes no part.
enum class Walk { Whole, AsStoredBefore };

// Adds the descendants that have an entry, in the order of their entries. Saving and applying share this walk. A
// window that takes no part may still hold some that do, as a spin button holds its entry field; a frame holds a
// window of its own, which keeps its looks itself.
void WorkChildWindows(HWND window, std::vector<HWND>& found, Walk walk)
{
    for (HWND child : RyChildren(window)) {
        // This skips the frame and everything below it.
        if (RyQueryClassNumber(child) == kControlFrame)
            continue;
        // A window goes in before its descendants; changing that order would hand stored entries
        // to other windows.
        const bool takesPart = IfWinClassValid(child, MenuHandling::Skipped);
        if (takesPart)
            found.push_back(child);
        if (takesPart || walk == Walk::Whole)
            WorkChildWindows(child, found, walk);
    }
}

std::vector<HWND> TreeOf(HWND window, Walk walk = Walk::Whole)
{
    // The root goes in untested, so the first entry belongs to it even when that entry is empty.
    std::vector<HWND> tree{window};
    WorkChildWindows(window, tree, walk);
    return tree;
}

// A block with an entry for each window of the earlier walk, and not of this one, was stored by that walk: so each
// entry goes back to the window that it was taken from.
std::vector<HWND> TreeFor(HWND window, std::size_t entries)
{
    // If the whole walk finds 7 windows and the earlier one 5, a block of 5 entries takes the
    // earlier walk. With 6 entries neither fits and the whole walk is used.
    std::vector<HWND> tree = TreeOf(window);
    if (tree.size() == entries)
        return tree;
    std::vector<HWND> before = TreeOf(window, Walk::AsStoredBefore);
    return before.size() == entries ? before : tree;
}

} // namespace

bool IfWinClassValid(HWND window, MenuHandling menus)
{
    if (!RyIsWindow(window))
        return false;
    switch (const LONG number = RyQueryClassNumber(window)) {
    case kControlUnknown: return true;
    case kControlMenu: return menus == MenuHandling::Included;
    case kControlButton: return ButtonTakesPart(window);
    default:
        return (number >= kControlFrame && number <= kControlMle)
            || (number >= kControlContainer && number <= kControlSystemNotebook);
    }
}

ULONG RyGetPresParams(HWND window, ByteWriter& entry, MenuHandling menus)
{
    if (!IfWinClassValid(window, menus))
        return 0;

    const bool withFont = RyQueryClassNumber(window) != kControlScrollBar;
    for (ULONG id = 0; id <= kLastPresParam; ++id) {
        // Colour indices and the font handle are passed over; the font goes by its name and size.
        if (id == PP_FONTNAMESIZE ? !withFont : !IsRgbColor(id))
            continue;
        // The loop's rising ids give the ascending order that the parser demands.
        if (const platform::Bytes value = OwnValue(window, id); !value.empty())
            RyAddPresParam(entry, id, value);
    }
    return static_cast<ULONG>(entry.Size());
}

void RyAddWindowEntry(HWND window, ByteWriter& block, MenuHandling menus)
{
    ByteWriter entry;
    // Even if nothing is added, this leaves a valid empty entry that keeps the later ones in step
    // with their windows.
    RyInitPresParamBlock(entry);
    RyGetPresParams(window, entry, menus);
    RyAddPresParamBlock(block, entry);
}

ULONG RyGetAllPresParams(HWND window, ByteWriter& block)
{
    for (HWND member : TreeOf(window))
        RyAddWindowEntry(member, block, MenuHandling::Skipped);
    return static_cast<ULONG>(block.Size());
}

platform::Bytes RyCapturePresParams(HWND window)
{
    ByteWriter block;
    RyInitDlgDBlock(block);
    RyGetAllPresParams(window, block);
    return block.Take();
}

void RySetPresParams(HWND window, const PresParamEntry& entry, MenuHandling menus)
{
    if (!IfWinClassValid(window, menus))
        return;

    // Clearing first lets a parameter that the entry lacks fall back to the inherited value.
    RemoveOwnValues(window);
    for (const SPresParam& parameter : entry) {
        if (parameter.id != PP_FONTHANDLE && parameter.id != PP_RESERVED)
            SetValue(window, parameter.id, parameter.value);
    }
}

ULONG RySetAllPresParams(HWND window, ByteView block)
{
    const std::vector<HWND> tree = TreeOf(window);
    // With no block, one empty entry for each window stands in, so applying them clears the tree.
    SPresParamBlock parsed{SPresParamBlock::Form::Current, std::vector<PresParamEntry>(tree.size())};
    if (!block.empty())
        parsed = SPresParamBlock::Parse(block);
    if (parsed.form == SPresParamBlock::Form::Damaged)
        return kPresParamsDamaged;

    const bool withMenus = parsed.form == SPresParamBlock::Form::Older;
    constexpr std::size_t kMenuEntries = 2;
    // An older block begins with entries for the menu and the system menu, which the walk does not
    // find: 9 entries leave 7 for the tree. The minimum keeps a block of fewer than 2 entries from
    // wrapping below 0.
    const std::size_t treeEntries =
        parsed.entries.size() - (withMenus ? std::min(parsed.entries.size(), kMenuEntries) : 0);
    std::vector<HWND> windows = TreeFor(window, treeEntries);
    // A menu that does not exist still takes its place in the list, which keeps the pairs after it
    // aligned.
    if (withMenus)
        windows.insert(windows.begin(), {WinWindowFromID(window, FID_MENU), WinWindowFromID(window, FID_SYSMENU)});

    // A block of an unknown version has no entries, so the count is 0 and no window is touched.
    const std::size_t count = std::min(windows.size(), parsed.entries.size());
    for (std::size_t i = 0; i < count; ++i)
        RySetPresParams(windows[i], parsed.entries[i], withMenus ? MenuHandling::Included : MenuHandling::Skipped);
    return static_cast<ULONG>(count);
}

ULONG RyCopyPresParams(HWND target, HWND source)
{
    // Target and source must be different windows, since the target is cleared before the source
    // is read. Unlike saving, the copy takes every id up to the last, without a test of the
    // window's class.
    RemoveOwnValues(target);
    ULONG copied = 0;
    for (ULONG id = 0; id <= kLastPresParam; ++id) {
        if (const platform::Bytes value = OwnValue(source, id); !value.empty()) {
            SetValue(target, id, value);
            ++copied;
        }
    }
    return copied;
}

CRyPresParamBlock::CRyPresParamBlock(ULONG id, const char* text)
{
    RyInitPresParamBlock(m_entry);
    // The value includes the closing NUL, hence the 1 added to the length.
    RyAddPresParam(m_entry, id, platform::AsBytes(text, std::strlen(text) + 1));
}

void CRyPresParamBlock::Add(ULONG id, ULONG number)
{
    RyAddPresParam(m_entry, id, platform::AsBytes(&number, sizeof number));
}
