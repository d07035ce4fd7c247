#include "platform/controls/internal/notebook_layout.h"

namespace platform {

using painter::Direction;
using painter::IsVertical;
using painter::Strip;
using painter::WithoutStrip;

namespace {

constexpr LONG kOuterMargin = 3;
constexpr LONG kTabRise = 2;
constexpr LONG kTabPadding = 4; // added to the room that the owner asks for, for the edges and the focus outline
constexpr LONG kBindingDepth = 12;
constexpr LONG kBackPagesDepth = 6;
constexpr LONG kGap = 2;

Direction MajorSide(ULONG style)
{
    if (style & BKS_MAJORTABTOP)
        return Direction::Up;
    if (style & BKS_MAJORTABBOTTOM)
        return Direction::Down;
    return style & BKS_MAJORTABLEFT ? Direction::Left : Direction::Right;
}

Direction MinorSide(ULONG style)
{
    if (IsVertical(MajorSide(style)))
        return style & (BKS_BACKPAGESBL | BKS_BACKPAGESTL) ? Direction::Left : Direction::Right;
    return style & (BKS_BACKPAGESTR | BKS_BACKPAGESTL) ? Direction::Up : Direction::Down;
}

} // namespace

RECTL TabRow::TabRect(std::size_t index, std::size_t count, bool raised) const
{
    const bool upright = IsVertical(side);
    const Direction start = upright ? Direction::Left : Direction::Up;
    const LONG room = (upright ? area.Width() : area.Height()) - 2 * kTabRise;
    const LONG length = std::min(tabLength, room / static_cast<LONG>(count));
    const RECTL tab = Strip(WithoutStrip(area, start, kTabRise + static_cast<LONG>(index) * length), start, length);
    if (!raised)
        return WithoutStrip(tab, side, kTabRise);
    const RECTL widened = upright ? tab.Inflated(kTabRise, 0) : tab.Inflated(0, kTabRise);
    return WithoutStrip(widened, painter::Opposite(side), -painter::kBevelWidth);
}

NotebookLayout::NotebookLayout(const RECTL& bounds, ULONG style, const NotebookDimensions& dimensions, LONG lineHeight)
    : sheet(bounds.Inflated(-kOuterMargin, -kOuterMargin))
{
    const bool tabbedDialog = style & BKS_TABBEDDIALOG;
    if (tabbedDialog)
        majorTabs = TakeTabRow(Direction::Up, dimensions.majorTab);
    else
        ArrangeBook(style, dimensions);
    ArrangeSheet(tabbedDialog ? Direction::Up : Direction::Down, dimensions.pageButton, lineHeight);
}

void NotebookLayout::ArrangeBook(ULONG style, const NotebookDimensions& dimensions)
{
    const Direction major = MajorSide(style);
    const Direction minor = MinorSide(style);
    sheet = WithoutStrip(sheet, painter::Opposite(major), kBindingDepth);
    majorTabs = TakeTabRow(major, dimensions.majorTab);
    const RECTL withMinorTabs = sheet;
    minorTabs = TakeTabRow(minor, dimensions.minorTab);
    const LONG minorDepth = IsVertical(minor) ? withMinorTabs.Height() - sheet.Height() //
                                              : withMinorTabs.Width() - sheet.Width();
    majorTabs.area = WithoutStrip(majorTabs.area, minor, minorDepth);
    binding =
        Strip(WithoutStrip(sheet, painter::Opposite(major), -kBindingDepth), painter::Opposite(major), kBindingDepth);
    backPagesOffset = {major == Direction::Left || minor == Direction::Left ? -kBackPagesDepth : kBackPagesDepth,
        major == Direction::Up || minor == Direction::Up ? kBackPagesDepth : -kBackPagesDepth};
}

void NotebookLayout::ArrangeSheet(Direction statusSide, SIZEL button, LONG lineHeight)
{
    const RECTL inside = sheet.Inflated(-painter::kBevelWidth - kGap, -painter::kBevelWidth - kGap);
    const LONG statusHeight = std::max(button.cy, lineHeight) + 2 * kGap;
    const RECTL status = Strip(inside, statusSide, statusHeight).Inflated(-kGap, 0);
    nextButton = painter::Centered(Strip(status, Direction::Right, button.cx), button);
    previousButton = nextButton.Moved({-button.cx, 0});
    statusLine = WithoutStrip(status, Direction::Right, 2 * button.cx + 4 * kGap);
    page = WithoutStrip(inside, statusSide, statusHeight);
}

TabRow NotebookLayout::TakeTabRow(Direction side, SIZEL tab)
{
    const SIZEL padded{tab.cx + 2 * kTabPadding, tab.cy + kTabPadding / 2};
    const LONG depth = (IsVertical(side) ? padded.cy : padded.cx) + kTabRise;
    TabRow row{side, Strip(sheet, side, depth), IsVertical(side) ? padded.cx : padded.cy};
    sheet = WithoutStrip(sheet, side, depth);
    return row;
}

} // namespace platform
