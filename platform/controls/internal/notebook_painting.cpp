/*
 * Draws the notebook from back to front: background, back pages, the sheet with its status line
 * and arrows, the binding, then the tabs. Paint asks Layout() and Tabs() once for all the places
 * and passes them on, so that the parts of one painting agree with each other. What appears
 * follows m_pages, m_top and m_heldButton, which the painting reads and leaves unchanged.
 */
#include "platform/controls/internal/notebook_control.h"

namespace platform {

using painter::Direction;

namespace {

constexpr LONG kBackPages = 2;
constexpr LONG kRoundedCut = 2;
constexpr LONG kPolygonCut = 6;
constexpr LONG kRingPitch = 12;
constexpr LONG kRingWidth = 4;
constexpr LONG kTabTextIndent = 4;

} // namespace

void NotebookControl::Paint(HPS hps)
{
    const NotebookLayout layout = Layout();
    const std::vector<Tab> tabs = Tabs();
    painter::Fill(hps, Bounds(), Color(PP_BACKGROUNDCOLOR, SYSCLR_DIALOGBACKGROUND));
    // The farthest page goes first, so that nearer ones cover it. With an offset of 6 the two
    // pages lie at 6 and then 3; dividing before multiplying would turn the half step into 0.
    for (LONG behind = kBackPages; behind > 0; --behind) {
        const POINTL offset{
            layout.backPagesOffset.x * behind / kBackPages, layout.backPagesOffset.y * behind / kBackPages};
        painter::Fill(hps, layout.sheet.Moved(offset), PageColor());
        painter::DrawBevel(hps, layout.sheet.Moved(offset), painter::Bevel::ThinRaised);
    }
    PaintSheet(hps, layout);
    PaintBinding(hps, layout);
    // Raised tabs are drawn in a second pass, on top of their neighbours and of the edge of the
    // sheet.
    for (bool raised : {false, true}) {
        for (const Tab& tab : tabs) {
            if (tab.raised == raised)
                PaintTab(hps, tab);
        }
    }
}

painter::Rgb NotebookControl::PageColor() const
{
    return m_pageColor.value_or(StandardColor(SYSCLR_PAGEBACKGROUND));
}

void NotebookControl::PaintBinding(HPS hps, const NotebookLayout& layout) const
{
    if (layout.binding.IsEmpty())
        return;
    if (!HasStyle(BKS_SPIRALBIND)) {
        painter::ButtonFace(hps, layout.binding, {}, painter::kShadow);
        return;
    }
    // Rings run along the binding, with one ring's width left free at both ends. A binding 32 long
    // leaves 24, so rings start at 4 and 16, and then nothing is left.
    const Direction start = painter::IsVertical(layout.majorTabs.side) ? Direction::Left : Direction::Up;
    RECTL rest = painter::WithoutStrip(layout.binding, layout.majorTabs.side, -painter::kBevelWidth);
    rest = painter::WithoutStrip(rest, painter::Opposite(start), kRingWidth);
    for (rest = painter::WithoutStrip(rest, start, kRingWidth); !rest.IsEmpty();) {
        painter::ButtonFace(hps, painter::Strip(rest, start, kRingWidth), {});
        rest = painter::WithoutStrip(rest, start, kRingPitch);
    }
}

void NotebookControl::PaintSheet(HPS hps, const NotebookLayout& layout) const
{
    painter::ButtonFace(hps, layout.sheet, {}, PageColor());
    const Page* top = m_pages.Find(m_top);
    if (top && top->style & BKA_STATUSTEXTON) {
        painter::Text(hps, layout.statusLine, top->statusText,
            DT_VCENTER | (HasStyle(BKS_STATUSTEXTRIGHT) ? DT_RIGHT : DT_LEFT),
            Color(PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT), {.disabled = !IsEnabled()});
    }
    // Search gives 0 when no page lies in that direction, which disables the arrow at that end of
    // the book, and both arrows in an empty one.
    const auto stateOf = [this](USHORT order) {
        return painter::State{
            .disabled = !IsEnabled() || !m_pages.Search(m_top, order), .pressed = m_heldButton == order};
    };
    painter::ArrowButton(hps, layout.previousButton, Direction::Left, stateOf(BKA_PREV));
    painter::ArrowButton(hps, layout.nextButton, Direction::Right, stateOf(BKA_NEXT));
}

// The page of the tab must be in m_pages, because its text is read through the pointer found. A
// raised tab takes the page colour to look like one piece with the sheet.
void NotebookControl::PaintTab(HPS hps, const Tab& tab) const
{
    const LONG cut = HasStyle(BKS_POLYGONTABS) ? kPolygonCut : HasStyle(BKS_ROUNDEDTABS) ? kRoundedCut : 0;
    painter::Tab(hps, tab.rect, tab.side, cut, tab.raised ? PageColor() : painter::kFace);

    // A text that is cut keeps its beginning.
    const std::string& text = m_pages.Find(tab.page)->tabText;
    const RECTL label = tab.rect.Inflated(-kTabTextIndent, -painter::kBevelWidth);
    const bool fits = painter::TextSize(hps, text).cx <= label.Width();
    painter::Text(hps, label, text, DT_VCENTER | (fits && HasStyle(BKS_TABTEXTCENTER) ? DT_CENTER : DT_LEFT),
        Color(PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT), {.disabled = !IsEnabled()});
    if (tab.raised && HasFocus())
        painter::FocusOutline(hps, label.Inflated(0, -1));
}

} // namespace platform
