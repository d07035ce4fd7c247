/*
 * Turns an error id into an English sentence by looking it up in constant tables. The window
 * system and the Help Manager have a set each, because one id can mean different things in them:
 * 1001 is an invalid window handle in the first and a missing frame window in the second. A set
 * holds the known ids, sentences for some of them, and wide ranges that name the reporter for the
 * rest. Describe consults them in that order; the two exported functions choose the set and copy
 * the result into the caller's buffer.
 */
#include "winframe/error/error_texts.h"

#include "base/text/string.h"

#include <algorithm>
#include <span>

namespace {

// Both ends belong to the range, so a single id is written with the same value twice, as in
// {0x1007, 0x1007}.
struct SIdRange {
    USHORT first;
    USHORT last;
};

// Rows are tried from the top, so if two ranges overlapped, the earlier row would win.
struct SErrorText {
    SIdRange ids;
    const char* text;
};

// An id outside these ranges counts as unknown even where a sentence or a group covers it. 0x1006
// falls between the first two ranges and is unknown, though the window manager's group spans it. A
// new sentence therefore needs its id here as well.
constexpr SIdRange kWindowSystemIds[] = {{0x1001, 0x1005}, {0x1007, 0x1007}, {0x100A, 0x101E}, {0x1036, 0x1037},
    {0x103D, 0x1041}, {0x1043, 0x1048}, {0x104D, 0x104D}, {0x104F, 0x104F}, {0x1051, 0x1052}, {0x1102, 0x1106},
    {0x110B, 0x110B}, {0x110F, 0x1110}, {0x1112, 0x1113}, {0x1115, 0x1115}, {0x1124, 0x1124}, {0x1200, 0x1202},
    {0x1206, 0x1206}, {0x1208, 0x1208}, {0x120B, 0x120B}, {0x1301, 0x1301}, {0x1303, 0x1304}, {0x1309, 0x1309},
    {0x130B, 0x130D}, {0x1502, 0x1502}, {0x150D, 0x150D}, {0x1530, 0x1530}, {0x1532, 0x1534}, {0x1630, 0x1630},
    {0x1641, 0x1642}, {0x1644, 0x164D}, {0x164F, 0x1651}, {0x1653, 0x165A}, {0x1719, 0x1719}, {0x1720, 0x1721},
    {0x1F00, 0x1F00}, {0x2001, 0x2006}, {0x2008, 0x200F}, {0x2012, 0x2014}, {0x2016, 0x2029}, {0x202B, 0x202F},
    {0x2032, 0x2037}, {0x203A, 0x2041}, {0x2043, 0x206E}, {0x2070, 0x2074}, {0x2076, 0x2076}, {0x2078, 0x207C},
    {0x207E, 0x2085}, {0x2087, 0x2087}, {0x2089, 0x208F}, {0x2092, 0x20AE}, {0x20B0, 0x20B6}, {0x20B8, 0x20C6},
    {0x20C8, 0x20CA}, {0x20CD, 0x20CD}, {0x20CF, 0x20D2}, {0x20D5, 0x20DA}, {0x20DC, 0x20E8}, {0x20EB, 0x20F0},
    {0x20F2, 0x20F2}, {0x20F5, 0x20F5}, {0x20F7, 0x20FA}, {0x20FC, 0x2119}, {0x2120, 0x2120}, {0x4003, 0x400E},
    {0x4010, 0x4017}, {0x4019, 0x401E}, {0x4020, 0x4022}, {0x4024, 0x4026}, {0x4028, 0x402B}, {0x402D, 0x4039},
    {0x4040, 0x4040}, {0x5001, 0x5009}};

// Used for both ids, so the text alone does not tell which of the two occurred.
constexpr const char* kSharedByManagerAndShell = "The window manager or the shell reported error 1016 or 130B.";

// A known id without a row here gets its group's wording. The bounds are hexadecimal: 0x2019 to
// 0x2022 covers ten ids, not four.
constexpr SErrorText kWindowSystemTexts[] = {
    {{0x1001, 0x1001}, "An invalid window handle was specified."},
    {{0x1002, 0x1002}, "An invalid message-queue handle was specified."},
    {{0x1003, 0x1003}, "The value of a parameter was not within the defined valid range for that parameter."},
    {{0x100A, 0x100A}, "The specified resource identity could not be found."},
    {{0x100E, 0x1010}, "Invalid data was found within the heap."},
    {{0x1016, 0x1016}, kSharedByManagerAndShell},
    {{0x101A, 0x101A}, "The handle names no accelerator table."},
    {{0x101B, 0x101B}, "The handle names no pointer or icon."},
    {{0x101C, 0x101C}, "The handle names no enumeration of windows."},
    {{0x1036, 0x1036}, "PMERR_NO_MSG_QUEUE"},
    {{0x1037, 0x1037}, "The message queue has no room for another message."},
    {{0x1043, 0x1043}, "Only the thread that created the window may do this."},
    {{0x1044, 0x1044}, "No window class of that name has been registered."},
    {{0x1045, 0x1045}, "The window refused to be created."},
    {{0x1046, 0x1046}, "The clipboard has not been opened."},
    {{0x1052, 0x1052},
        "An attempt to create a message queue for a thread failed because a message queue already exists for the "
        "calling thread."},
    {{0x1112, 0x1113}, "An error occurred during memory management."},
    {{0x1200, 0x1200}, "A DOS call returned an error."},
    {{0x1301, 0x1301}, "Unable to open initialization file (due to lack of disk space for example)."},
    {{0x1309, 0x1309}, "An error occurred during memory management."},
    {{0x130B, 0x130B}, kSharedByManagerAndShell},
    {{0x1530, 0x1530}, "Attempted to start an application whose type is not recognized by OS/2."},
    {{0x164B, 0x164B},
        "The message layer reported error 164B. Things to check:\no the message's parameters\no the window it is for"},
    {{0x1F00, 0x1F00}, "A drag operation is not in progress at this time."},
    {{0x2001, 0x2001}, "An attempt was made to begin a new area while an existing area bracket was already open."},
    {{0x2005, 0x2005},
        "The graphics engine reported error 2005. Things to check:\no the call's arguments\no the system's resources"},
    {{0x2019, 0x2022}, "Miscellaneous error available for use by user written device drivers."},
    {{0x207F, 0x207F}, "The handle names no presentation space."},
    {{0x2089, 0x208A}, "The graphics engine reported error 2089 or 208A."},
    {{0x209E, 0x209F}, "The graphics engine reported error 209E or 209F."},
    {{0x4003, 0x4003},
        "The device has not been installed.  PMERR_SPL_DRIVER_ERROR No Presentation Manager device driver supplied or "
        "found."},
    {{0x4040, 0x4040}, "Unable to close the print device (for example, powered off or off line)."},
    {{0x5001, 0x5001}, "Invalid file-type parameter."},
};

// For the ids that have no sentence of their own: who reports them.
constexpr SErrorText kWindowSystemGroups[] = {
    {{0x1000, 0x10FF}, "The window manager"},
    {{0x1100, 0x15FF}, "The shell"},
    {{0x1600, 0x1FFF}, "The message layer"},
    {{0x2000, 0x3FFF}, "The graphics engine"},
    {{0x4000, 0x4FFF}, "The print spooler"},
    {{0x5000, 0x5FFF}, "The picture converter"},
};

// The gaps count here too: 0x200A to 0x200F are unknown, although the help library's group
// includes them.
constexpr SIdRange kHelpIds[] = {
    {0x1001, 0x100D}, {0x2001, 0x2009}, {0x2010, 0x2011}, {0x2013, 0x2013}, {0x3001, 0x3012}};

// 0x1008 is known but has no row, so it becomes "The help instance reported error 1008."
constexpr SErrorText kHelpTexts[] = {
    {{0x1001, 0x1001},
        "There is no frame window in the window chain from which to find or set the associated help instance."},
    {{0x1002, 0x1002}, "The handle of the window that is to get the help instance names no window."},
    {{0x1003, 0x1003}, "The handle that is to be associated with the window names no help instance."},
    {{0x1004, 0x1004}, "The handle that is to be destroyed names no help instance."},
    {{0x1005, 0x1005}, "None of the window's parents and owners has a help instance."},
    {{0x1006, 0x1006}, "The handle names no help instance."},
    {{0x1007, 0x1007}, "The handle whose help instance was asked for names no window."},
    {{0x1009, 0x1009}, "The application did not provide a help table for context-sensitive help."},
    {{0x100B, 0x100B}, "The help table has no entry for this window."},
    {{0x2003, 0x2003}, "The library file cannot be opened."},
    {{0x2004, 0x2004}, "Reading the help library failed."},
    {{0x2006, 0x2006}, "The file is no help library, or it is damaged."},
    {{0x2010, 0x2010}, "Unable to find the requested help panel."},
    {{0x2011, 0x2011}, "The help instance has no library to take the panel from."},
    {{0x2013, 0x2013}, "Unable to load resource data link library."},
    {{0x3001, 0x3001}, "Not enough memory is available."},
    {{0x300E, 0x300E}, "The DDF handle is invalid."},
    {{0x3012, 0x3012}, "Internal error detected by the Help Manager."},
};

// Each id in kHelpIds must lie in one of these ranges. They run from 0x1000 to 0x3FFF without a
// gap, so a known id of 0x4000 or more would need a new row.
constexpr SErrorText kHelpGroups[] = {
    {{0x1000, 0x1FFF}, "The help instance"},
    {{0x2000, 0x2FFF}, "The help library"},
    {{0x3000, 0x3FFF}, "The composer of dynamic help panels"},
};

bool Contains(SIdRange range, USHORT id)
{
    return id >= range.first && id <= range.last;
}

// Returns null when no row covers the id. The text is a literal, so the pointer stays valid after
// the call.
const char* Find(std::span<const SErrorText> table, USHORT id)
{
    const auto row =
        std::find_if(table.begin(), table.end(), [id](const SErrorText& it) { return Contains(it.ids, id); });
    return row == table.end() ? nullptr : row->text;
}

// With the window system's tables, 0x1001 gives its own sentence, 0x1005 gives "The window manager
// reported error 1005." and 0x1006 gives "unknown ErrorID".
std::string Describe(
    USHORT id, std::span<const SIdRange> known, std::span<const SErrorText> texts, std::span<const SErrorText> groups)
{
    // This test has to come first, since the groups are much wider than the ids in use and would
    // name a reporter for an id that is not listed. Id 0 ends here as well.
    if (std::none_of(known.begin(), known.end(), [id](SIdRange range) { return Contains(range, id); }))
        return "unknown ErrorID";
    if (const char* text = Find(texts, id))
        return text;
    // The group is not checked for null: the format relies on the groups covering all known ids.
    return RyFormat("%s reported error %04X.", Find(groups, id), id);
}

void Assign(CMem& buffer, const std::string& text)
{
    // The old contents go first, so a caller can use one buffer for several ids.
    buffer.Clear();
    // size() leaves out the NUL that c_str() has behind the text, hence the extra byte: "unknown
    // ErrorID" takes 15 + 1 = 16.
    buffer.Add(text.c_str(), text.size() + 1);
}

} // namespace

// WinGetLastError keeps the severity in the high half, which the lookup must not see: 0x00081001
// is looked up as 0x1001.
void RyPMErrorText(ULONG errorId, CMem& text)
{
    Assign(text, Describe(LOUSHORT(errorId), kWindowSystemIds, kWindowSystemTexts, kWindowSystemGroups));
}

// 0x2004 is a failed read of the help library here, while RyPMErrorText makes it "The graphics
// engine reported error 2004."
void RyHMErrorText(ULONG errorId, CMem& text)
{
    Assign(text, Describe(LOUSHORT(errorId), kHelpIds, kHelpTexts, kHelpGroups));
}
