/*
 * Produces what the channel list shows: markup for titles and cells, a bubble text for a column,
 * and bar graphs for the two transfer rates. The text functions take a range of columns and join
 * the cells into one string, while the rate columns are also marked as owner-drawn and painted by
 * SCtrlCh::Draw. SCtrlCh subclasses the list to follow its colours, so Attach has to come before
 * drawing, and the object must stay in place until Detach.
 */
#include "app/main_window/channel_list.h"

#include "app/model/statistics.h"
#include "app/support/list_view.h"
#include "base/text/string.h"
#include "platform/graphics/gpi.h"
#include "platform/window/win.h"

#include <utility>

namespace {

// These values index kColumns, so both must keep the same order, and kChannelColumns must grow
// with them. A forgotten row at the end of the table would compile and leave a null title.
enum Column : ULONG {
    kChannel,
    kStatus,
    kUser,
    kTime,
    kReceived,
    kSent,
    kReceiveRate,
    kSendRate,
    kOwnAddress,
    kRemoteAddress,
    kReceivedSum,
    kSentSum,
};

constexpr ULONG kRight = OVLCF_TITLERIGHT | OVLCF_BODYRIGHT;

// A title that is wider than its column stays at the left, so that its beginning can be read.
constexpr struct {
    const char* title;
    USHORT width;
    ULONG flags;
} kColumns[kChannelColumns] = {
    {"Channel", 25, 0},
    {"Status", 14, OVLCF_BODYCENTER},
    {"User", 58, 0},
    {"time", 62, 0},
    {"RX", 57, kRight},
    {"TX", 57, kRight},
    {"RR", 57, kRight | OVLCF_OWNERDRAW},
    {"TR", 57, kRight | OVLCF_OWNERDRAW},
    {"my ip", 70, 0},
    {"remote ip", 10, 0},
    {"RX sum.", 40, OVLCF_BODYRIGHT},
    {"TX sum.", 40, OVLCF_BODYRIGHT},
};

constexpr LONG kGraphColor = 0x0000FF;

// Empty for a state other than Open and Up, so that such a cell gets no colour code.
std::string ColorOf(ChannelState state)
{
    return state == ChannelState::Open ? "!CF00ff00" : state == ChannelState::Up ? "!CFffff00" : "";
}

const char* NameOf(ChannelState state)
{
    return state == ChannelState::Open ? "Open" : state == ChannelState::Down ? "Down" : "Hook Up";
}

// The colour goes in front of the text and "!T" ends the cell. A missing sum still yields "!T", as
// the cells are simply strung together and the next one would otherwise move a column to the left.
std::string ChannelCell(const SChannel& channel, const STraffic* sums, const SByteFormat& format, ULONG column)
{
    std::string color = ColorOf(channel.state);
    switch (column) {
    // The values of level and state are themselves the characters shown, so changing those
    // enumerators changes the list.
    case kChannel: return RyFormat("%s%c\t%u!T", color.c_str(), static_cast<char>(channel.level), channel.number);
    case kStatus: return color + static_cast<char>(channel.state) + "!T";
    case kUser: return color + PlainCell(channel.user);
    case kTime: return color + PlainCell(channel.time);
    case kReceived: return Ulong2Text1(color, channel.traffic.received, format);
    case kSent: return Ulong2Text1(color, channel.traffic.sent, format);
    case kReceiveRate: return Ulong2Text1(color, channel.receiveRate, format);
    case kSendRate: return Ulong2Text1(color, channel.sendRate, format);
    case kOwnAddress: return color + PlainCell(channel.ip);
    case kRemoteAddress: return color + PlainCell(channel.ip2);
    case kReceivedSum: return sums ? Ulong2Text1(color, sums->received, format) : "!T";
    case kSentSum: return sums ? Ulong2Text1(color, sums->sent, format) : "!T";
    default: return {};
    }
}

MRESULT SubListProc(HWND list, ULONG message, MPARAM mp1, MPARAM mp2)
{
    auto& control = *static_cast<SCtrlCh*>(WinQueryWindowPtr(list, QWL_USER));
    // The old procedure runs first, so that ReadColors finds the new colour already in place.
    MRESULT result = control.previousProcedure(list, message, mp1, mp2);
    if (message == WM_PRESPARAMCHANGED)
        control.ReadColors();
    return result;
}

} // namespace

std::vector<ovlist::ColumnTemplate> DefaultChannelColumns()
{
    std::vector<ovlist::ColumnTemplate> columns;
    for (const auto& column : kColumns)
        columns.push_back({column.width, column.flags | OVLCF_KEEPCOLORS});
    return columns;
}

std::string ChannelTitles(ULONG first, ULONG last)
{
    std::string markup = "!LCFffffff";
    // Both ends are included and the range is cut at the last column: 10 to 20 gives columns 10
    // and 11.
    for (ULONG column = first; column <= last && column < kChannelColumns; ++column)
        markup += PlainCell(kColumns[column].title);
    return markup;
}

std::string ChannelCells(
    const SChannel& channel, const STransferStat* statistics, const SByteFormat& format, ULONG first, ULONG last)
{
    // Without statistics the two sum cells stay empty, while the channel's own figures are still
    // shown.
    const STraffic* sums = statistics ? &(*statistics)[Counter::Total].traffic : nullptr;
    std::string markup;
    for (ULONG column = first; column <= last && column < kChannelColumns; ++column)
        markup += ChannelCell(channel, sums, format, column);
    return markup;
}

std::string ChannelBubbleText(const SChannel& channel, LONG column)
{
    // A negative column turns into a very large number here and ends in the default case.
    switch (static_cast<ULONG>(column)) {
    case kChannel: return RyFormat("%s Channel %u", channel.IsHigh() ? "High" : "Low", channel.number);
    case kStatus: return RyFormat("Channel Status %s", NameOf(channel.state));
    case kUser: return "User " + channel.user;
    case kTime: return "connected time " + channel.time;
    case kReceived: return "downloaded data";
    case kSent: return "uploaded data";
    case kReceiveRate: return "download transfer rate";
    case kSendRate: return "upload transfer rate";
    case kOwnAddress: return "my IP address " + channel.ip;
    case kRemoteAddress: return "remote IP address " + channel.ip2;
    case kReceivedSum: return "download sum";
    case kSentSum: return "upload sum";
    default: return {};
    }
}

void SCtrlCh::Attach(HWND window)
{
    list = window;
    // The pointer must be there before the subclassing, because SubListProc follows it for
    // whatever message comes first.
    WinSetWindowPtr(list, QWL_USER, this);
    previousProcedure = WinSubclassWindow(list, SubListProc);
    ReadColors();
}

void SCtrlCh::Detach()
{
    // Clearing the handle in the same step makes a second Detach do nothing.
    if (list)
        WinSubclassWindow(std::exchange(list, NULLHANDLE), previousProcedure);
}

void SCtrlCh::ReadColors()
{
    highlightBackground = platform::QueryWindowColor(list, PP_HILITEBACKGROUNDCOLOR, SYSCLR_HILITEBACKGROUND);
    highlightForeground = platform::QueryWindowColor(list, PP_HILITEFOREGROUNDCOLOR, SYSCLR_HILITEFOREGROUND);
    background = platform::QueryWindowColor(list, PP_BACKGROUNDCOLOR, SYSCLR_ENTRYFIELD);
    foreground = platform::QueryWindowColor(list, PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT);
}

// One pixel for each sample, the newest at the right edge.
void SCtrlCh::Draw(const SOVListDrawItem& item, const SChannel& channel, bool highlighted) const
{
    const RECTL& cell = item.cellRect;
    WinFillRect(item.hps, &cell, highlighted ? highlightBackground : background);
    // Whatever column is not the receive rate is drawn as the send rate, so no third column may be
    // marked OVLCF_OWNERDRAW without a change here.
    const SRateHistory& history = item.col == kReceiveRate ? channel.receiveHistory : channel.sendHistory;
    if (history.count == 0)
        return;

    // The right edge lies just outside the cell. The loop steps left before it draws, which puts
    // the newest sample on the last pixel inside, and it ends at the left edge or when the samples
    // run out.
    LONG x = cell.xRight;
    for (auto sample = history.samples.rbegin(); sample != history.samples.rend() && --x >= cell.xLeft; ++sample) {
        // The added 1 keeps a sample of 0 visible as a single pixel. In a cell 21 pixels high, 0
        // gives 1, half of kFull gives 11 and kFull gives 21. Multiplying before dividing matters,
        // as the division drops fractions.
        LONG height = *sample * (cell.Height() - 1) / static_cast<LONG>(SRateHistory::kFull) + 1;
        RECTL bar = RECTL::At({x, cell.yBottom}, {1, height});
        WinFillRect(item.hps, &bar, kGraphColor);
    }
}
