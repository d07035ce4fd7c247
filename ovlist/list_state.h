// The state of a list, by subject.
#pragma once

#include "ovlist/layout/column_layout.h"
#include "ovlist/markup/attributes.h"
#include "ovlist/markup/grow_buffer.h"

namespace ovlist {

// An absolute row and a column.
struct CellPosition {
    LONG row = OVL_NONE;
    LONG col = OVL_NONE;

    bool operator==(const CellPosition&) const = default;
    bool IsValid() const { return row >= 0 && col >= 0; }
};

struct Settings {
    ULONG version = OVL_VERSION;
    char tag = OVL_DEFAULTTAG;
    ULONG options = 0;
    LONG rowArea = OVLA_BODY; // in which OVLM_INSERTROWS and its kin count
    bool syncPaint = false;   // the window's own WS_SYNCPAINT
};

struct Appearance {
    std::array<LONG, OVLCLR_COUNT> colors{};
    LONG highlightForeground = 0;
    LONG highlightBackground = 0;
    SLenText selectedMarkup;
    std::optional<SCellAttr> selectedAttributes;
    ULONG listEmphasis = 0; // the kinds that frame the whole data area

    Appearance() { colors.fill(OVL_DEFAULTCOLOR); }
    ~Appearance() { selectedMarkup.Free(); }
    Appearance(const Appearance&) = delete;
    Appearance& operator=(const Appearance&) = delete;

    LONG ColorOr(ULONG index, LONG fallback) const
    {
        return colors[index] == OVL_DEFAULTCOLOR ? fallback : colors[index];
    }
};

struct WindowText {
    std::string text;
    SGrowBuf compiled;
};

struct Coupling {
    HWND list = NULLHANDLE;
    ULONG flags = 0;
    ULONG guard = 0;      // the kinds that are being mirrored to this list, and must not go back
    ULONG forcedBars = 0; // OVLCP_HSCROLLBAR, OVLCP_VSCROLLBAR: the other list needs that bar
};

struct Overflow {
    bool narrower = false;
    bool lower = false;
};

// The rows between which an extended selection grows.
struct Anchor {
    LONG row = OVL_NONE;
    LONG extendedTo = OVL_NONE;
};

struct Key {
    USHORT flags = 0;
    char character = 0;
    USHORT virtualKey = 0;

    static Key FromMessage(MPARAM mp1, MPARAM mp2);
    bool Has(USHORT anyOf) const { return (flags & anyOf) != 0; }

    // A key of the keypad that types a digit counts as a character.
    bool IsCharacter() const;
    bool IsVirtual() const { return Has(KC_VIRTUALKEY) && !IsCharacter(); }
};

struct KeyboardState {
    bool shift = false; // only while a key is being handled
    std::string prefix; // what has been typed ahead, in upper case
    std::size_t searchLength = 0;
};

enum class ButtonState { Up, Pressed, Dragging };

struct MouseState {
    ButtonState button = ButtonState::Up;
    bool onTitleButtons = false;
    LONG pressedTitle = OVL_NONE;
    bool autoScrolls = false;
    CellPosition lastHit;
    std::optional<SOVListCell> enteredCell;
};

enum class Side : USHORT { None, Left, Right };

struct Split {
    Side side = Side::None;
    LONG col = OVL_NONE;

    bool IsDraggable() const { return side == Side::Right || (side == Side::Left && col > 0); }
};

struct BorderDrag {
    LONG leftCol = OVL_NONE; // the columns on both sides of the border that are not hidden
    LONG rightCol = OVL_NONE;
    LONG startX = 0;
    bool inRightGroup = false;
    std::vector<LONG> startWidths;
};

struct EditState {
    HWND window = NULLHANDLE;
    CellPosition cell;
    SOVListEdit record;
    PFNWP savedProcedure = nullptr;
    HWND savedOwner = NULLHANDLE;
    Key lastKey;
    USHORT exitKey = 0; // only while that key is being handled

    bool IsOpen() const { return window && cell.IsValid(); }
};

struct DropTarget {
    CellPosition cell;
    ULONG bits = 0; // OVLC_TARGET*

    bool operator==(const DropTarget&) const = default;
    bool Exists() const { return cell.row != OVL_NONE; }
};

struct ShowRequest {
    SOVListTextRange range;
    bool allowHidden = false;
};

} // namespace ovlist
