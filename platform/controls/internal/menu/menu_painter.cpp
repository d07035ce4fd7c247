/*
 * Draws menu panels, items and separators, and computes the sizes that the layout gives them.
 * Measuring and drawing share the paddings and column widths below, so a change to one must be
 * matched in the other or texts will no longer fit. An item's text is split at its first tab into
 * a label and a key text. In a pull-down menu these stand between a column for the check mark and
 * one for the arrow.
 */
#include "platform/controls/internal/menu/menu_painter.h"

namespace platform::painter {
namespace {

constexpr LONG kCheckWidth = 20;
constexpr LONG kKeyTextGap = 20;
// Between the end of an item's text and its arrow column. It keeps the text clear of a conditional cascade's box,
// which fills nearly all of that column, and leaves room for the emboss of disabled text.
constexpr LONG kArrowGap = 4;
constexpr LONG kItemPadding = 2;
constexpr LONG kBarItemPadding = 8;
constexpr ULONG kLabelLayout = DT_VCENTER | DT_MNEMONIC;

std::string_view LabelOf(std::string_view text)
{
    return text.substr(0, text.find('\t'));
}

std::string_view KeyTextOf(std::string_view text)
{
    // "Open\tF3" has a label of 4 characters, so the key text starts at 5. Without a tab the start
    // is cut back to the text's end, because substr throws beyond it.
    return text.substr(std::min(LabelOf(text).size() + 1, text.size()));
}

void CascadeArrow(HPS hps, const RECTL& rect, const MenuLook& look, Rgb color)
{
    // The button has a face of its own, so the arrow's colour no longer follows the item's
    // highlight.
    if (look.cascade == Cascade::Conditional) {
        RECTL button = rect.Inflated(-2, -2);
        Fill(hps, button, kFace);
        DrawBevel(hps, button, Bevel::ThinRaised);
        color = look.state.disabled ? kShadow : kDark;
    }
    Arrow(hps, rect, Direction::Right, color);
}

} // namespace

void MenuPanel(HPS hps, const RECTL& rect, Rgb background)
{
    Fill(hps, rect, background);
    Edges(hps, rect, kShadow, kDark);
    Edges(hps, rect.Inflated(-1, -1), kLight, kShadow);
}

void MenuSeparator(HPS hps, const RECTL& rect)
{
    LONG middle = rect.Center().y;
    // The dark line lies directly above the light one, as y grows upwards.
    Fill(hps, {rect.xLeft + 1, middle, rect.xRight - 1, middle + 1}, kShadow);
    Fill(hps, {rect.xLeft + 1, middle - 1, rect.xRight - 1, middle}, kLight);
}

void MenuItem(HPS hps, const RECTL& rect, std::string_view text, const MenuLook& look)
{
    RECTL label{rect.xLeft + kCheckWidth, rect.yBottom, rect.xRight - kMenuArrowWidth, rect.yTop};
    Rgb markColor = look.state.disabled ? kShadow : look.foreground;
    Fill(hps, rect, look.background);
    if (look.state.checked)
        CheckMark(hps, {rect.xLeft, rect.yBottom, label.xLeft, rect.yTop}, markColor);
    // Ends short of the arrow column by the gap that MenuItemSize reserves.
    RECTL keyText = WithoutStrip(label, Direction::Right, kArrowGap);
    Text(hps, label, LabelOf(text), kLabelLayout, look.foreground, look.state);
    Text(hps, keyText, KeyTextOf(text), DT_VCENTER | DT_RIGHT, look.foreground, look.state);
    if (look.cascade != Cascade::None)
        CascadeArrow(hps, {label.xRight, rect.yBottom, rect.xRight, rect.yTop}, look, markColor);
}

SIZEL MenuItemSize(HPS hps, std::string_view text)
{
    LONG width = TextSize(hps, LabelOf(text), DT_MNEMONIC).cx;
    if (std::string_view keyText = KeyTextOf(text); !keyText.empty())
        width += kKeyTextGap + TextWidth(hps, keyText);
    // A label of 50 and a key text of 20 give 50 + 20 + 20 = 90, and with the columns and the gap
    // 20 + 90 + 4 + 20 = 134.
    return {kCheckWidth + width + kArrowGap + kMenuArrowWidth, LineHeight(hps) + 2 * kItemPadding};
}

void MenuBarItem(HPS hps, const RECTL& rect, std::string_view text, const MenuLook& look)
{
    Fill(hps, rect, look.background);
    // A bar leaves out the key text, and MenuBarItemWidth does not count it either.
    Text(hps, rect, LabelOf(text), kLabelLayout | DT_CENTER, look.foreground, look.state);
}

LONG MenuBarItemWidth(HPS hps, std::string_view text)
{
    return TextSize(hps, LabelOf(text), DT_MNEMONIC).cx + 2 * kBarItemPadding;
}

} // namespace platform::painter
