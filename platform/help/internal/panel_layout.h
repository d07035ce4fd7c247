// Breaks a help panel into lines for a given width.
#pragma once

#include "platform/graphics/gpi.h"
#include "platform/help/help_library.h"

namespace platform {

// Here y counts downwards from the top of the panel.
struct PlacedText {
    std::string text;
    const char* font = nullptr;
    LONG color = 0;
    LONG x = 0;
    LONG y = 0;
};

struct PanelLayout {
    std::vector<PlacedText> texts;
    LONG height = 0;
};

// Measures in the space, whose font it changes.
PanelLayout LayOutPanel(HPS hps, const HelpPanel& panel, LONG width);

} // namespace platform
