// Resources written as tables. Each Add function turns a table into its stored form and makes it a resource of the
// program. Texts are in code page 850.
//
//     AddDialog({kLoginDialog, "Login", {120, 40}, {
//         Label(0, "~Name", {4, 24, 30, 8}),
//         EntryField(kName, {38, 24, 76, 8}),
//         PushButton(DID_OK, "~OK", {4, 4, 40, 12}).Default().Disabled(),
//     }});
//     AddMenu(kMainMenu, {
//         Submenu(kHelp, "~Help", {Item(kIndex, "~Index")}),
//         Separator(),
//         Item(kClose, "Close\tF3").Disabled(),
//     });
#pragma once

#include "platform/controls/controls.h"
#include "platform/graphics/text.h"
#include "platform/kernel/bytes.h"

#include <string>
#include <vector>

namespace platform::table {

// In dialog units, from the lower left corner.
struct Box {
    SHORT x = 0;
    SHORT y = 0;
    SHORT cx = 0;
    SHORT cy = 0;
};

// One row of a dialog. The functions below make one that is visible, starts a group and, if it takes input, is a tab
// stop; the member functions give a changed copy.
struct Control {
    const char* windowClass = nullptr;
    USHORT id = 0;
    std::string text;
    Box box;
    ULONG style = 0;
    Bytes controlData;
    Bytes presParams; // records of id, length and value

    Control With(ULONG styles) const;
    Control Without(ULONG styles) const;
    Control Disabled() const { return With(WS_DISABLED); }
    Control Hidden() const { return Without(WS_VISIBLE); }
    Control Default() const { return With(BS_DEFAULT); }
    // Joins the group of the row before, within which the arrow keys move.
    Control SameGroup() const { return Without(WS_GROUP | WS_TABSTOP); }

    Control Data(ByteView bytes) const;
    Control Font(std::string_view sizeAndFace) const;
    Control Foreground(ULONG rgb) const;
    Control Background(ULONG rgb) const;
};

Control PushButton(USHORT id, std::string_view text, Box box);
Control HelpButton(USHORT id, std::string_view text, Box box);
Control CheckBox(USHORT id, std::string_view text, Box box);
// The first button of a group; add SameGroup() to the others.
Control RadioButton(USHORT id, std::string_view text, Box box);
// The layout is a set of DT_ flags. A mnemonic moves the focus to the next control.
Control Label(USHORT id, std::string_view text, Box box, ULONG layout = DT_VCENTER | DT_MNEMONIC);
Control GroupBox(USHORT id, std::string_view text, Box box);
// With a margin, which lies outside the box. A limit of 0 leaves the usual one.
Control EntryField(USHORT id, Box box, USHORT textLimit = 0);
Control ListBox(USHORT id, Box box);
// The field lies along the top of the box.
Control DropDownList(USHORT id, Box box);
// A master. Equal limits are no limits.
Control SpinButton(USHORT id, Box box, LONG lower = 0, LONG upper = 0, ULONG textLimit = 0);
Control Custom(const char* windowClass, USHORT id, Box box, ULONG style = 0);

// The rows are in tab order. As it stands, a dialog has no border and is meant to lie inside another window.
struct Dialog {
    USHORT id = 0;
    std::string title;
    SIZEL size; // in dialog units
    std::vector<Control> controls;
    ULONG style = WS_VISIBLE; // add FS_DLGBORDER for a dialog on the desktop
    ULONG frameFlags = 0;     // FCF_TITLEBAR and its kin
    std::string font;         // empty for the inherited one
};

// For WinCreateDlg: the bytes begin with a DLGTEMPLATE. Empty if they would exceed 64 KB.
Bytes MakeDialogTemplate(const Dialog& dialog);
void AddDialog(const Dialog& dialog);

struct MenuItem {
    USHORT id = 0;
    std::string text;
    USHORT style = MIS_TEXT;
    USHORT attributes = 0;
    std::vector<MenuItem> submenu;

    MenuItem With(USHORT styles) const;
    MenuItem Disabled() const;
    MenuItem NoDismiss() const;
};

MenuItem Item(USHORT id, std::string_view text);
MenuItem Submenu(USHORT id, std::string_view text, std::vector<MenuItem> items = {});
MenuItem Separator();

void AddMenu(USHORT id, const std::vector<MenuItem>& items);

// Rows of {AF_ flags, key, command}.
void AddAccelerators(USHORT id, const std::vector<ACCEL>& accelerators);

void AddString(USHORT id, std::string_view text);

// For WinLoadPointer: a picture in the text form that ParsePicture reads.
void AddIcon(USHORT id, std::string_view picture);

// RT_RCDATA.
void AddData(USHORT id, Bytes bytes);

} // namespace platform::table
