/*
 * Ties each system window class name to the window procedure instantiated for its control type,
 * and registers them all in one pass. The header's inline constant makes the call while the
 * program's static objects are initialised, and does so once however many files include it.
 */
#include "platform/controls/registration.h"

#include "platform/controls/internal/button_control.h"
#include "platform/controls/internal/combo_box_control.h"
#include "platform/controls/internal/entry_field_control.h"
#include "platform/controls/internal/frame/frame_window.h"
#include "platform/controls/internal/frame/title_bar.h"
#include "platform/controls/internal/list_box_control.h"
#include "platform/controls/internal/menu/menu_window.h"
#include "platform/controls/internal/notebook_control.h"
#include "platform/controls/internal/scroll_bar_control.h"
#include "platform/controls/internal/spin_button_control.h"
#include "platform/controls/internal/static_control.h"
#include "platform/window/system_classes.h"

namespace platform {

namespace {

struct SystemClass {
    const char* name;
    PFNWP procedure;
    ULONG style;
};

// Clipping keeps the window's own painting off its child windows.
constexpr ULONG kComposite = CS_SIZEREDRAW | CS_CLIPCHILDREN;

// Being constexpr, the table is complete before any code runs, so registration during static
// initialisation can rely on it. A new control type needs a row here.
constexpr SystemClass kSystemClasses[] = {
    {WC_BUTTON, Control::Procedure<ButtonControl>, CS_SIZEREDRAW},
    {WC_COMBOBOX, Control::Procedure<ComboBoxControl>, kComposite},
    {WC_ENTRYFIELD, Control::Procedure<EntryFieldControl>, CS_SIZEREDRAW},
    {WC_FRAME, Control::Procedure<Frame>, CS_SIZEREDRAW | CS_FRAME},
    {WC_LISTBOX, Control::Procedure<ListBoxControl>, kComposite},
    {WC_MENU, Control::Procedure<Menu>, CS_SIZEREDRAW},
    {WC_NOTEBOOK, Control::Procedure<NotebookControl>, kComposite},
    {WC_SCROLLBAR, Control::Procedure<ScrollBarControl>, CS_SIZEREDRAW},
    {WC_SPINBUTTON, Control::Procedure<SpinButtonControl>, kComposite},
    {WC_STATIC, Control::Procedure<StaticControl>, CS_SIZEREDRAW},
    {WC_TITLEBAR, Control::Procedure<TitleBar>, CS_SIZEREDRAW},
};

} // namespace

bool RegisterSystemClasses()
{
    for (const SystemClass& systemClass : kSystemClasses)
        RegisterSystemClass(systemClass.name, systemClass.procedure, systemClass.style);
    // The result carries no status; it gives the header's constant a value to be initialised with.
    return true;
}

} // namespace platform
