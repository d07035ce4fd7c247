// The looks of a frame, in the manner of painter.h.
#pragma once

#include "platform/controls/painter.h"

namespace platform::painter {

// A border of one pixel is a line; a wider one is a raised edge.
void FrameBorder(HPS hps, const RECTL& rect, POINTL thickness);
void TitleBar(HPS hps, const RECTL& rect, std::string_view title, Rgb foreground, Rgb background);
// The button for an SC_ command. That of the system menu shows the icon, if there is one.
void TitleButton(HPS hps, const RECTL& rect, USHORT command, HPOINTER icon, State state);

} // namespace platform::painter
