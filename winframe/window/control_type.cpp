#include "winframe/window/control_type.h"

#include "platform/controls/controls.h"

#include <charconv>

namespace {

struct SClassPrefix {
    std::string_view prefix;
    LONG type;
};

constexpr SClassPrefix kLibraryClasses[] = {
    {"RyCnr", kControlContainer},
    {"RyList", kControlListBox},
    {"RyEntr", kControlEntryField},
    {"RyNote", kControlNotebook},
    {"ovListC", kControlOvList},
};

LONG ClassNumber(std::string_view name)
{
    LONG number = kControlUnknown;
    if (name.starts_with('#'))
        std::from_chars(name.data() + 1, name.data() + name.size(), number);
    return number;
}

} // namespace

std::string RyQueryClassName(HWND window)
{
    char name[64] = "";
    WinQueryClassName(window, sizeof name, name);
    return name;
}

LONG RyQueryClassNumber(HWND window)
{
    return ClassNumber(RyQueryClassName(window));
}

LONG RyQueryControlType(HWND window)
{
    const std::string name = RyQueryClassName(window);
    for (const SClassPrefix& known : kLibraryClasses) {
        if (name.starts_with(known.prefix))
            return known.type;
    }
    return ClassNumber(name);
}

bool RyIsDropDownComboBox(HWND window)
{
    return RyQueryClassNumber(window) == kControlComboBox
        && WinQueryWindowULong(window, QWL_STYLE) & (CBS_DROPDOWN | CBS_DROPDOWNLIST);
}
