/*
 * Keeps a window's colours and other settings as raw bytes under their ids in presParams, and
 * finds a value by walking from the window along its owners. A colour has an RGB id and an index
 * id, and storing one form erases the other. Setting or removing a value happens under
 * DesktopLock, and then the windows that take it from the changed one are invalidated and told. A
 * parameter block goes through the same store step, without that notice.
 */
#include "platform/window/presentation_parameters.h"

#include "platform/graphics/colors.h"
#include "platform/window/errors.h"
#include "platform/window/internal/damage.h"
#include "platform/window/internal/parameter_block.h"
#include "platform/window/messages.h"

#include <cstring>

using namespace platform;
using namespace platform::win;

namespace {

using Value = std::vector<BYTE>;

bool IsColorIndex(ULONG id)
{
    // In this range the index forms are the odd ids: 18 is an RGB form and 19 its index. In the
    // ranges below they are the even ones, as with 1 and 2.
    if (id >= PP_ACTIVECOLOR && id < PP_SHADOW)
        return id % 2 == 1;
    bool isPaired = (id >= PP_FOREGROUNDCOLOR && id <= PP_BORDERCOLORINDEX)
        || (id >= PP_MENUFOREGROUNDCOLOR && id <= PP_MENUHILITEBGNDCOLORINDEX);
    return isPaired && id % 2 == 0;
}

// The other form of a colour; any other id is its own.
ULONG OtherForm(ULONG id)
{
    // 14 gives 13, 18 gives 19, and 15 has no partner and gives 15.
    return IsColorIndex(id) ? id - 1 : IsColorIndex(id + 1) ? id + 1 : id;
}

bool HasOwn(const Window& window, ULONG id)
{
    return window.presParams.contains(id) || window.presParams.contains(OtherForm(id));
}

const Window* InheritsFrom(const Window& window)
{
    return window.IsTopLevel() && !window.IsPopup() ? nullptr : Find(window.owner);
}

void Store(Window& window, ULONG id, const void* value, ULONG size)
{
    const auto* bytes = static_cast<const BYTE*>(value);
    // With both forms present, a query would answer with whichever id it tries first, even if that
    // value is the older.
    window.presParams.erase(OtherForm(id));
    window.presParams[id].assign(bytes, bytes + size);
}

bool TakesFrom(const Window* window, const Window& source, ULONG id)
{
    // The source is tested before HasOwn, so the walk still ends there after a removal, when the
    // source has no value of its own.
    while (window && window != &source && !HasOwn(*window, id))
        window = InheritsFrom(*window);
    return window == &source;
}

void AnnounceChange(DesktopLock& lock, Window& changed, ULONG id)
{
    std::vector<HWND> heirs;
    for (const auto& [handle, window] : TheDesktop().windows) {
        if (!TakesFrom(window.get(), changed, id))
            continue;
        Invalidate(*window, window->Bounds(), Reach::WindowOnly);
        if (window.get() != &changed)
            heirs.push_back(handle);
    }
    std::sort(heirs.begin(), heirs.end());
    heirs.insert(heirs.begin(), changed.handle);
    // Sending runs window procedures, so the lock goes first. A procedure may destroy a window, so
    // only handles are used from here on.
    lock.unlock();
    for (HWND heir : heirs)
        Send(heir, WM_PRESPARAMCHANGED, id);
}

ULONG CopyValue(const Value& value, bool resolveIndex, ULONG size, void* buffer)
{
    size = buffer ? std::min<ULONG>(size, value.size()) : 0;
    std::copy_n(value.begin(), size, static_cast<BYTE*>(buffer));
    if (resolveIndex && size == sizeof(LONG)) {
        LONG color = 0;
        std::memcpy(&color, buffer, size);
        color = StandardColor(color);
        std::memcpy(buffer, &color, size);
    }
    return size;
}

} // namespace

void win::ReadParameterBlock(Window& window, const PRESPARAMS* block)
{
    if (!block)
        return;
    // Blocks are packed, so nothing in them need be aligned.
    const auto* next = reinterpret_cast<const BYTE*>(block);
    auto takeWord = [&] {
        ULONG word = 0;
        std::memcpy(&word, next, sizeof word);
        next += sizeof word;
        return word;
    };
    ULONG blockSize = takeWord();
    const BYTE* end = next + blockSize;
    while (end - next >= static_cast<std::ptrdiff_t>(2 * sizeof(ULONG))) {
        ULONG id = takeWord();
        ULONG size = takeWord();
        // A record that claims more than is left ends the reading, and those before it stay
        // stored. One 4-byte colour makes a block size of 12: id, length and value.
        if (size > end - next)
            return;
        Store(window, id, next, size);
        next += size;
    }
}

bool WinSetPresParam(HWND handle, ULONG id, ULONG size, const void* value)
{
    if (id == 0 || size == 0 || !value)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    if (!window || !RequireCurrentQueue())
        return false;
    Store(*window, id, value, size);
    AnnounceChange(lock, *window, id);
    return true;
}

bool WinRemovePresParam(HWND handle, ULONG id)
{
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    // Only the exact id is removed: asking for 1 fails while the colour is held as 2.
    if (!window || !RequireCurrentQueue() || window->presParams.erase(id) == 0)
        return false;
    AnnounceChange(lock, *window, id);
    return true;
}

ULONG WinQueryPresParam(HWND handle, ULONG id1, ULONG id2, ULONG* idFound, ULONG size, void* value, ULONG options)
{
    DesktopLock lock;
    for (const Window* window = Require(handle); window; window = InheritsFrom(*window)) {
        // Both ids are tried before the owner, so a window's own id2 wins over an id1 on its
        // owner.
        for (ULONG id : {id1, id2}) {
            auto found = window->presParams.find(id);
            if (id == 0 || found == window->presParams.end())
                continue;
            if (idFound)
                *idFound = id;
            bool resolveIndex = IsColorIndex(id) && (options & (QPF_ID1COLORINDEX | QPF_ID2COLORINDEX));
            return CopyValue(found->second, resolveIndex, size, value);
        }
        if (options & QPF_NOINHERIT)
            break;
    }
    return 0;
}

LONG platform::QueryWindowColor(HWND window, ULONG id, LONG systemColor, ULONG options)
{
    LONG color = 0;
    ULONG size =
        WinQueryPresParam(window, id, OtherForm(id), nullptr, sizeof color, &color, options | QPF_ID2COLORINDEX);
    return size == sizeof color && color != CLR_ERROR ? color & static_cast<LONG>(kRgbMask)
                                                      : StandardColor(systemColor);
}
