// How a control follows the size of its dialog. Needs no window.
#pragma once

#include "platform/kernel/types.h"

// A word of a layout table is a control id plus these flags. With the default ratios, "move" follows the right or top
// edge, and "size" with "scale" grows by as much as the dialog.
inline constexpr ULONG kLayoutSizeX = 0x00010000; // only together with kLayoutScaleX
inline constexpr ULONG kLayoutMoveX = 0x00020000; // with kLayoutScaleX the width follows as well
inline constexpr ULONG kLayoutMoveY = 0x00040000;
inline constexpr ULONG kLayoutSizeY = 0x00080000;
inline constexpr ULONG kLayoutScaleX = 0x00100000; // also asks the dialog for ratios
inline constexpr ULONG kLayoutScaleY = 0x00200000;
inline constexpr ULONG kLayoutAskY = 0x00400000; // asks for ratios without scaling
inline constexpr ULONG kLayoutAskX = 0x00800000;
inline constexpr ULONG kLayoutKeepWidth = 0x01000000;
inline constexpr ULONG kLayoutKeepHeight = 0x02000000;
inline constexpr ULONG kLayoutWordList = 0x80000000; // words follow, up to a 0, that stay with the entry

inline constexpr ULONG kLayoutStretchX = kLayoutSizeX | kLayoutScaleX;
inline constexpr ULONG kLayoutStretchY = kLayoutSizeY | kLayoutScaleY;

// In the flags of LayoutQueryRatio: the question is about the horizontal axis.
inline constexpr USHORT kRatioHorizontal = HIUSHORT(kLayoutScaleX);

// The shares of the dialog's growth by which a control moves and grows. A divisor of 0 means no share.
struct SLayoutRatios {
    LONG moveDivisor = 2;
    LONG sizeDivisor = 2;
    LONG moveFactor = 2;
    LONG sizeFactor = 2;
};

// A control's place along one axis.
struct SLayoutSpan {
    LONG start = 0;
    LONG length = 0;

    bool operator==(const SLayoutSpan&) const = default;
};

// The flags of one axis.
struct SLayoutRule {
    bool move = false;
    bool size = false;
    bool scale = false;
    bool ask = false;

    static SLayoutRule Horizontal(ULONG flags);
    static SLayoutRule Vertical(ULONG flags);

    bool NeedsRatios() const { return scale || ask; }
    bool ChangesLength() const { return scale && (move || size); }
    SLayoutSpan Apply(SLayoutSpan span, LONG growth, const SLayoutRatios& ratios) const;
};
