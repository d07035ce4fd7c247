/*
 * Lets dialogs, menus and other resources be described in code and registers their stored form.
 * Functions such as PushButton and Item make plain values, the modifiers return changed copies
 * that can be chained, and the Add functions encode the result and register it under a type and
 * id. They register with NULLHANDLE as the module, so a lookup has to use the same.
 */
#include "platform/controls/resource_tables.h"

#include "platform/controls/internal/resources/menu_resource.h"
#include "platform/kernel/resource.h"

namespace platform::table {
namespace {

// WS_GROUP makes a control start a group of its own. To put several in one group, take the style
// off the later ones with Without(WS_GROUP).
constexpr ULONG kInert = WS_VISIBLE | WS_GROUP;
constexpr ULONG kTakesInput = kInert | WS_TABSTOP;

Bytes CopyOf(ByteView bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Appends one record, made of id, value length and value, behind those already there. Setting the
// same parameter twice therefore leaves two records, not a replaced one.
Control WithPresParam(Control control, ULONG id, ByteView value)
{
    ByteWriter writer;
    writer.WriteBytes(control.presParams);
    writer.Write(id);
    writer.Write(static_cast<ULONG>(value.size()));
    writer.WriteBytes(value);
    control.presParams = writer.Take();
    return control;
}

} // namespace

// The original stays as it is, so one control can serve as the pattern for several variants.
Control Control::With(ULONG styles) const
{
    Control changed = *this;
    changed.style |= styles;
    return changed;
}

Control Control::Without(ULONG styles) const
{
    Control changed = *this;
    changed.style &= ~styles;
    return changed;
}

Control Control::Data(ByteView bytes) const
{
    // Unlike presentation parameters, control data is replaced as a whole. It is copied, which is
    // why callers may pass the address of a local struct.
    Control changed = *this;
    changed.controlData = CopyOf(bytes);
    return changed;
}

Control Control::Font(std::string_view sizeAndFace) const
{
    // The closing zero is part of the value and counts in its length: a text of 6 characters is
    // stored as 7 bytes. The temporary string lives until the call is over, and the record holds a
    // copy.
    return WithPresParam(*this, PP_FONTNAMESIZE, AsBytes(std::string(sizeAndFace) + '\0'));
}

Control Control::Foreground(ULONG rgb) const
{
    return WithPresParam(*this, PP_FOREGROUNDCOLOR, AsBytes(&rgb, sizeof rgb));
}

Control Control::Background(ULONG rgb) const
{
    return WithPresParam(*this, PP_BACKGROUNDCOLOR, AsBytes(&rgb, sizeof rgb));
}

Control PushButton(USHORT id, std::string_view text, Box box)
{
    return {WC_BUTTON, id, std::string(text), box, kTakesInput | BS_PUSHBUTTON};
}

Control HelpButton(USHORT id, std::string_view text, Box box)
{
    // BS_NOPOINTERFOCUS leaves the focus where it was when the button is clicked, so help can
    // still refer to that control.
    return PushButton(id, text, box).With(BS_HELP | BS_NOPOINTERFOCUS);
}

Control CheckBox(USHORT id, std::string_view text, Box box)
{
    return {WC_BUTTON, id, std::string(text), box, kTakesInput | BS_AUTOCHECKBOX};
}

// Buttons that exclude each other must share a group, so all but the first need Without(WS_GROUP).
Control RadioButton(USHORT id, std::string_view text, Box box)
{
    return {WC_BUTTON, id, std::string(text), box, kTakesInput | BS_AUTORADIOBUTTON};
}

Control Label(USHORT id, std::string_view text, Box box, ULONG layout)
{
    return {WC_STATIC, id, std::string(text), box, kInert | SS_TEXT | layout};
}

Control GroupBox(USHORT id, std::string_view text, Box box)
{
    return {WC_STATIC, id, std::string(text), box, kInert | SS_GROUPBOX | DT_MNEMONIC};
}

Control EntryField(USHORT id, Box box, USHORT textLimit)
{
    Control field = Custom(WC_ENTRYFIELD, id, box, ES_MARGIN | ES_AUTOSCROLL);
    ENTRYFDATA data{.cchEditLimit = textLimit};
    // A limit of 0 attaches no control data at all, so the field keeps whatever limit its class
    // gives it.
    return textLimit ? field.Data(AsBytes(&data, sizeof data)) : field;
}

Control ListBox(USHORT id, Box box)
{
    return Custom(WC_LISTBOX, id, box);
}

Control DropDownList(USHORT id, Box box)
{
    return Custom(WC_COMBOBOX, id, box, CBS_DROPDOWNLIST);
}

Control SpinButton(USHORT id, Box box, LONG lower, LONG upper, ULONG textLimit)
{
    // The limits travel as control data, copied by Data before the local struct goes away.
    SPBCDATA data{.ulTextLimit = textLimit, .lLowerLimit = lower, .lUpperLimit = upper};
    return Custom(WC_SPINBUTTON, id, box, SPBS_MASTER).Data(AsBytes(&data, sizeof data));
}

Control Custom(const char* windowClass, USHORT id, Box box, ULONG style)
{
    return {windowClass, id, "", box, kTakesInput | style};
}

void AddDialog(const Dialog& dialog)
{
    RegisterResource(NULLHANDLE, RT_DIALOG, dialog.id, MakeDialogTemplate(dialog));
}

MenuItem MenuItem::With(USHORT styles) const
{
    MenuItem changed = *this;
    changed.style |= styles;
    return changed;
}

MenuItem MenuItem::Disabled() const
{
    MenuItem changed = *this;
    changed.attributes |= MIA_DISABLED;
    return changed;
}

MenuItem MenuItem::NoDismiss() const
{
    MenuItem changed = *this;
    changed.attributes |= MIA_NODISMISS;
    return changed;
}

MenuItem Item(USHORT id, std::string_view text)
{
    return {id, std::string(text)};
}

MenuItem Submenu(USHORT id, std::string_view text, std::vector<MenuItem> items)
{
    // MIS_SUBMENU is required here, because EncodeMenu writes the nested items only for an entry
    // with that bit.
    return {id, std::string(text), MIS_TEXT | MIS_SUBMENU, 0, std::move(items)};
}

MenuItem Separator()
{
    return {0, "", MIS_SEPARATOR, MIA_DISABLED};
}

void AddMenu(USHORT id, const std::vector<MenuItem>& items)
{
    RegisterResource(NULLHANDLE, RT_MENU, id, EncodeMenu(items));
}

// Stores three fields for each key, one after the other, in the order in which WinLoadAccelTable
// reads them back; change both together.
void AddAccelerators(USHORT id, const std::vector<ACCEL>& accelerators)
{
    ByteWriter writer;
    for (const ACCEL& accelerator : accelerators) {
        writer.Write(accelerator.fs);
        writer.Write(accelerator.key);
        writer.Write(accelerator.cmd);
    }
    RegisterResource(NULLHANDLE, RT_ACCELTABLE, id, writer.Take());
}

void AddString(USHORT id, std::string_view text)
{
    // The text is stored without a closing zero; its length is that of the resource.
    RegisterResource(NULLHANDLE, RT_STRING, id, CopyOf(AsBytes(text)));
}

void AddIcon(USHORT id, std::string_view picture)
{
    RegisterResource(NULLHANDLE, RT_POINTER, id, CopyOf(AsBytes(picture)));
}

void AddData(USHORT id, Bytes bytes)
{
    RegisterResource(NULLHANDLE, RT_RCDATA, id, std::move(bytes));
}

} // namespace platform::table
