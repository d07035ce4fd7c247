#include "winframe/error/error_texts.h"

#include "base/text/string.h"

#include <algorithm>
#include <span>

namespace {

struct SIdRange {
    USHORT first;
    USHORT last;
};

struct SErrorText {
    SIdRange ids;
    const char* text;
};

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

constexpr SErrorText kWindowSystemTexts[] = {
    {{0x1001, 0x1001}, "An invalid window handle was specified."},
    {{0x1002, 0x1002}, "An invalid message-queue handle was specified."},
    {{0x1003, 0x1003}, "The value of a parameter was not within the defined valid range for that parameter."},
    {{0x100A, 0x100A}, "The specified resource identity could not be found."},
    {{0x100E, 0x1010}, "Invalid data was found within the heap."},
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
    {{0x1530, 0x1530}, "Attempted to start an application whose type is not recognized by OS/2."},
    {{0x1F00, 0x1F00}, "A drag operation is not in progress at this time."},
    {{0x2001, 0x2001}, "An attempt was made to begin a new area while an existing area bracket was already open."},
    {{0x2019, 0x2022}, "Miscellaneous error available for use by user written device drivers."},
    {{0x207F, 0x207F}, "The handle names no presentation space."},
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

bool Contains(SIdRange range, USHORT id)
{
    return id >= range.first && id <= range.last;
}

const char* Find(std::span<const SErrorText> table, USHORT id)
{
    const auto row =
        std::find_if(table.begin(), table.end(), [id](const SErrorText& it) { return Contains(it.ids, id); });
    return row == table.end() ? nullptr : row->text;
}

std::string Describe(
    USHORT id, std::span<const SIdRange> known, std::span<const SErrorText> texts, std::span<const SErrorText> groups)
{
    if (std::none_of(known.begin(), known.end(), [id](SIdRange range) { return Contains(range, id); }))
        return "unknown ErrorID";
    if (const char* text = Find(texts, id))
        return text;
    return RyFormat("%s reported error %04X.", Find(groups, id), id);
}

void Assign(CMem& buffer, const std::string& text)
{
    buffer.Clear();
    buffer.Add(text.c_str(), text.size() + 1);
}

} // namespace

void RyPMErrorText(ULONG errorId, CMem& text)
{
    Assign(text, Describe(LOUSHORT(errorId), kWindowSystemIds, kWindowSystemTexts, kWindowSystemGroups));
}
