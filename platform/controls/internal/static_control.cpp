#include "platform/controls/internal/static_control.h"

#include "platform/controls/static.h"

#include <cstdlib>

namespace platform {

using painter::Direction;

namespace {

constexpr ULONG kTextFlags = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_MNEMONIC | DT_WORDBREAK;
constexpr LONG kTitleIndent = 7;
constexpr LONG kTitlePadding = 3;

ULONG IconIdOf(const char* text)
{
    if (!text)
        return 0;
    if (text[0] == '\xFF')
        return static_cast<BYTE>(text[1]) | static_cast<BYTE>(text[2]) << 8;
    return text[0] == '#' ? std::strtoul(text + 1, nullptr, 10) : 0;
}

} // namespace

StaticControl::~StaticControl()
{
    if (m_loadedIcon)
        WinDestroyPointer(m_loadedIcon);
}

MRESULT StaticControl::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_QUERYDLGCODE: return DLGC_STATIC;
    case WM_HITTEST: return Kind() == SS_GROUPBOX ? HT_TRANSPARENT : HT_NORMAL;
    case SM_SETHANDLE:
        m_icon = static_cast<HPOINTER>(mp1);
        Invalidate();
        return m_icon;
    default: return Control::Handle(message, mp1, mp2);
    }
}

bool StaticControl::Create(const void*, const CREATESTRUCT& creation)
{
    if (const ULONG id = Kind() == SS_ICON ? IconIdOf(creation.pszText) : 0)
        m_icon = m_loadedIcon = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, id);
    return true;
}

void StaticControl::Paint(HPS hps)
{
    switch (Kind()) {
    case SS_GROUPBOX: PaintGroupBox(hps); break;
    case SS_ICON: PaintIcon(hps); break;
    default: PaintText(hps, Bounds(), Style() & kTextFlags); break;
    }
}

ULONG StaticControl::Kind() const
{
    return Style() & SS_PRIMARYSTYLES;
}

painter::Rgb StaticControl::Background() const
{
    return Color(PP_BACKGROUNDCOLOR, SYSCLR_DIALOGBACKGROUND);
}

void StaticControl::PaintText(HPS hps, const RECTL& rect, ULONG flags) const
{
    painter::Fill(hps, rect, Background());
    painter::Text(
        hps, rect, Text(), flags, Color(PP_FOREGROUNDCOLOR, SYSCLR_WINDOWSTATICTEXT), {.disabled = !IsEnabled()});
}

// The inside is left alone: it belongs to the parent and to the controls that lie there.
void StaticControl::PaintGroupBox(HPS hps) const
{
    const LONG lineHeight = painter::LineHeight(hps);
    const RECTL titleRow = painter::Strip(Bounds(), Direction::Up, lineHeight);
    painter::DrawBevel(hps, painter::WithoutStrip(Bounds(), Direction::Up, lineHeight / 2), painter::Bevel::Etched);
    if (const LONG width = painter::TextSize(hps, Text(), DT_MNEMONIC).cx) {
        const RECTL title =
            painter::Strip(titleRow.Inflated(-kTitleIndent, 0), Direction::Left, width + 2 * kTitlePadding);
        PaintText(hps, title, DT_CENTER | DT_MNEMONIC);
    }
}

void StaticControl::PaintIcon(HPS hps) const
{
    painter::Fill(hps, Bounds(), Background());
    const RECTL place = painter::Centered(Bounds(), {kIconSize, kIconSize});
    if (m_icon)
        WinDrawPointer(hps, place.xLeft, place.yBottom, m_icon, DP_NORMAL);
}

} // namespace platform
