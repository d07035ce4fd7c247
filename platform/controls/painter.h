// The classic grey bevelled look, in one place. Nothing here keeps state. Every function takes a presentation space
// in RGB mode and rectangles that exclude their right and top edges.
#pragma once

#include "platform/graphics/gpi.h"

#include <string_view>

namespace platform::painter {

using Rgb = LONG;

inline constexpr Rgb kFace = 0xCCCCCC;
inline constexpr Rgb kLight = 0xFFFFFF;
inline constexpr Rgb kShadow = 0x808080;
inline constexpr Rgb kDark = 0x000000;

inline constexpr LONG kBevelWidth = 2;
inline constexpr LONG kCheckSize = 13;

// The thin kinds are one pixel wide, the others kBevelWidth.
enum class Bevel { Raised, Sunken, Pressed, Etched, ThinRaised, ThinSunken };
enum class Direction { Up, Down, Left, Right };

struct State {
    bool disabled = false;
    bool pressed = false;
    bool checked = false;
};

void Fill(HPS hps, const RECTL& rect, Rgb color);
void Outline(HPS hps, const RECTL& rect, Rgb color);
// A one-pixel outline in two colours.
void Edges(HPS hps, const RECTL& rect, Rgb topLeft, Rgb bottomRight);
// Draws along the inside of the rectangle and gives what is left of it.
RECTL DrawBevel(HPS hps, const RECTL& rect, Bevel bevel);
// A raised or pressed button without a label. Gives the label's rectangle, which moves when pressed.
RECTL ButtonFace(HPS hps, const RECTL& rect, State state, Rgb face = kFace);
void FocusOutline(HPS hps, const RECTL& rect, Rgb color = kDark);

// A tab that points the given way, open on the opposite side, with its two outer corners cut off by `cut` pixels.
void Tab(HPS hps, const RECTL& rect, Direction direction, LONG cut, Rgb face);

// These are centred in the rectangle.
void Arrow(HPS hps, const RECTL& rect, Direction direction, Rgb color);
void ArrowButton(HPS hps, const RECTL& rect, Direction direction, State state);
void CheckMark(HPS hps, const RECTL& rect, Rgb color);
void CheckBox(HPS hps, const RECTL& rect, State state);
void RadioButton(HPS hps, const RECTL& rect, State state);

// Text with the DT_ flags of WinDrawText, in as many lines as its breaks and DT_WORDBREAK make. Disabled text is
// embossed.
void Text(HPS hps, const RECTL& rect, std::string_view text, ULONG flags, Rgb color, State state = {});
// The room that Text needs. The width only matters with DT_WORDBREAK.
SIZEL TextSize(HPS hps, std::string_view text, ULONG flags = 0, LONG width = 0);
LONG LineHeight(HPS hps);

// The part of a rectangle that lies along one side.
RECTL Strip(const RECTL& rect, Direction side, LONG depth);
// The rest of it.
RECTL WithoutStrip(const RECTL& rect, Direction side, LONG depth);
RECTL Centered(const RECTL& rect, SIZEL size);
Direction Opposite(Direction direction);
constexpr bool IsVertical(Direction direction)
{
    return direction == Direction::Up || direction == Direction::Down;
}

} // namespace platform::painter
