// Control data written as a table:
//
//     ovlist::ListTemplate{
//         .leftColumns = 1,
//         .columns = {{60, OVLCF_WIDENBODY, "!FBUser"}, {65, OVLCF_BODYRIGHT, "!FBsince"}},
//         .lines = {.body = 0},
//         .colors = {{OVLCLR_BODYBACK + OVLCLR_SCROLLED, 0xFFFFCC}},
//     }.Build()
#pragma once

#include "ovlist/control_data.h"
#include "platform/kernel/bytes.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ovlist {

// Widths in pixels. The values here are those a new list starts with.
struct GridLines {
    LONG left = 1;
    LONG header = 3;
    LONG scrolled = 1;
    LONG body = 3;
    LONG right = 1;
    LONG footer = 3;
    LONG leftEdge = 2;
    LONG headerEdge = 5;
    LONG rightEdge = 2;
    LONG footerEdge = 5;
    LONG textRow = 4;
};

struct ColumnTemplate {
    USHORT width = 0;
    ULONG flags = 0;
    std::string_view title = {}; // when no column has one, the data handler is asked for the title row
};

struct ColorTemplate {
    ULONG index = 0;
    LONG color = OVL_DEFAULTCOLOR;
};

struct AltGroupTemplate {
    USHORT rows = 1;
    std::string_view attributes = {};
    ULONG heightMode = OVLALT_FONTHEIGHT;
    USHORT height = 0;
};

// Null pointers, empty lists and texts, ids of 0 and a missing row count leave the list's values as they are.
struct ListTemplate {
    void* user = nullptr;
    OVListDataHandler dataHandler = nullptr;
    char tag = OVL_DEFAULTTAG;
    ULONG headerRows = 0;
    std::optional<ULONG> bodyRows = {};
    ULONG footerRows = 0;
    ULONG leftColumns = 0;
    ULONG rightColumns = 0;
    std::vector<ColumnTemplate> columns = {}; // of all three groups
    GridLines lines = {};
    SIZEL margins = {2, 2};
    ULONG options = 0;
    ULONG coupledId = 0;
    ULONG coupling = 0;
    ULONG editId = 0;
    std::vector<ColorTemplate> colors = {};
    std::string_view selectedAttributes = {};
    std::vector<AltGroupTemplate> alternating = {};

    // A block for WM_CREATE or OVLM_SETCTLDATA.
    platform::Bytes Build() const;
};

// A block for OVLM_SETALTATT.
platform::Bytes BuildAltData(const std::vector<AltGroupTemplate>& groups);

} // namespace ovlist
