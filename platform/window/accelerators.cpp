#include "platform/window/accelerators.h"

#include "platform/kernel/code_page.h"
#include "platform/window/errors.h"
#include "platform/window/input.h"
#include "platform/window/internal/desktop.h"
#include "platform/window/messages.h"

using namespace platform;
using namespace platform::win;

namespace {

static_assert(AF_SHIFT == KC_SHIFT && AF_CONTROL == KC_CTRL && AF_ALT == KC_ALT);
constexpr USHORT kModifiers = AF_SHIFT | AF_CONTROL | AF_ALT;

// Under the desktop lock.
struct Tables {
    HandleTable<ACCELTABLE> table{0x72000001, 0x72FFFFFF};
};

const ACCELTABLE* RequireTable(HACCEL handle)
{
    const ACCELTABLE* table = Immortal<Tables>().table.Find(handle);
    if (!table)
        SetLastError(PMERR_INVALID_HACCEL);
    return table;
}

bool Matches(const ACCEL& entry, const QMSG& key)
{
    USHORT flags = SHORT1FROMMP(key.mp1);
    if ((flags & KC_KEYUP) || (entry.fs & kModifiers) != (flags & kModifiers))
        return false;
    if (entry.fs & AF_VIRTUALKEY)
        return (flags & KC_VIRTUALKEY) && entry.key == SHORT2FROMMP(key.mp2);
    return ToUpper(static_cast<char>(entry.key)) == ToUpper(static_cast<char>(SHORT1FROMMP(key.mp2)));
}

} // namespace

bool platform::TranslateAccelerator(std::span<const ACCEL> table, HWND window, QMSG& message)
{
    if (message.msg != WM_CHAR)
        return false;
    for (const ACCEL& entry : table) {
        if (!Matches(entry, message))
            continue;
        message.hwnd = window;
        message.msg = entry.fs & AF_HELP ? WM_HELP : entry.fs & AF_SYSCOMMAND ? WM_SYSCOMMAND : WM_COMMAND;
        message.mp1 = entry.cmd;
        message.mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, false);
        return true;
    }
    return false;
}

HACCEL WinCreateAccelTable(HAB, const ACCELTABLE* table)
{
    if (!table) {
        SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
        return NULLHANDLE;
    }
    DesktopLock lock;
    return Immortal<Tables>().table.Add(std::make_shared<ACCELTABLE>(*table));
}

bool WinCopyAccelTable(HACCEL handle, ACCELTABLE* copy)
{
    DesktopLock lock;
    const ACCELTABLE* table = RequireTable(handle);
    if (table && copy)
        *copy = *table;
    return table;
}

bool WinDestroyAccelTable(HACCEL handle)
{
    DesktopLock lock;
    return RequireTable(handle) && Immortal<Tables>().table.Remove(handle);
}

bool WinSetAccelTable(HAB, HACCEL table, HWND handle)
{
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    if (!window || (table && !RequireTable(table)))
        return false;
    window->accelerators = table;
    return true;
}

HACCEL WinQueryAccelTable(HAB, HWND handle)
{
    DesktopLock lock;
    const Window* window = Require(handle);
    return window && Immortal<Tables>().table.Find(window->accelerators) ? window->accelerators : NULLHANDLE;
}

bool WinTranslateAccel(HAB, HWND window, HACCEL handle, QMSG* message)
{
    DesktopLock lock;
    const ACCELTABLE* table = RequireTable(handle);
    return table && message && TranslateAccelerator(table->aaccel, window, *message);
}
