// The stored form of a frame's placement, and how it is fitted to the screen. Needs no window.
//
// "RyWd", version 100, the SWP flags, x, y, cx, cy and the border's size (32 bits each), six 16-bit window words, and a
// block of presentation parameters. The older "RyWn", which is only read, lacks the version and has the older block.
#pragma once

#include "platform/graphics/geometry.h"
#include "winframe/profile/pres_param_block.h"

#include <array>
#include <optional>

struct SFramePlacement {
    ULONG flags = 0;
    POINTL origin;
    SIZEL size; // with the title bar, also when that is hidden
    SIZEL border;
    std::array<USHORT, 6> windowWords{}; // the restored x, y, cx and cy, then the minimised x and y

    // Whether a frame could ever have had this size and border. `hiddenHeight` is that of a title bar not shown.
    bool IsSound(LONG hiddenHeight = 0) const;

    // Where the frame goes when it is restored from being minimised or maximised.
    SFramePlacement Restored() const;

    // Moved, and if need be shrunk, onto the screen.
    SFramePlacement Fitted(SIZEL screen, LONG hiddenHeight) const;
};

struct SPlacementRecord {
    enum class Form { Current, UnknownVersion, Older };

    Form form = Form::Current;
    SFramePlacement placement;
    platform::Bytes looks;

    static std::optional<SPlacementRecord> Parse(platform::ByteView value);
    platform::Bytes Encode() const;
};
