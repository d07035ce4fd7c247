// The columns of the channel list: their titles, cells, bubbles and rate graphs.
#pragma once

#include "app/model/byte_text.h"
#include "app/model/channel.h"
#include "ovlist/ovlist.h"

#include <vector>

struct STransferStat;

inline constexpr ULONG kChannelColumns = 12;

std::vector<ovlist::ColumnTemplate> DefaultChannelColumns();

// Markup for the columns from `first` to `last`. The statistics are those of the channel's user, or null.
std::string ChannelTitles(ULONG first, ULONG last);
std::string ChannelCells(
    const SChannel& channel, const STransferStat* statistics, const SByteFormat& format, ULONG first, ULONG last);

// Empty where there is no column.
std::string ChannelBubbleText(const SChannel& channel, LONG column);

// Draws the list's rate graphs, in colours that follow the list's own.
struct SCtrlCh {
    // Subclasses the list, whose window pointer then leads here.
    void Attach(HWND window);
    void Detach();
    void ReadColors();
    void Draw(const SOVListDrawItem& item, const SChannel& channel, bool highlighted) const;

    HWND list = NULLHANDLE;
    PFNWP previousProcedure = nullptr;
    LONG highlightBackground = 0;
    LONG highlightForeground = 0;
    LONG background = 0;
    LONG foreground = 0;
};
