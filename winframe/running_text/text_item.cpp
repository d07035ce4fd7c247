/*
 * Keeps one text's place, width and progress, and derives from its options whether it runs again.
 * The high word of the options counts the runs, this one included.
 */
#include "winframe/running_text/text_item.h"

#include "winframe/drawing/text.h"
#include "winframe/running_text/running_text.h"

namespace {

constexpr USHORT kEndless = 0;

} // namespace

void CText::Set(HWND window, const char* text, RyBandPosition x, ULONG id)
{
    m_text = text;
    m_x = x;
    m_id = id != 0 ? id : static_cast<ULONG>(x);
    Measure(window);
}

void CText::Measure(HWND window)
{
    // A width of at least 1 keeps an empty text from sharing its start with the next.
    m_width = std::max(RyTextSize(CRyWindowSpace(window), m_text).cx, 1);
}

bool CText::Mark(ULONG flag)
{
    const bool isNew = !Has(flag);
    m_flags |= flag;
    return isNew;
}

bool CText::IsTransparent() const
{
    return m_options & kRunTextTransparent;
}

bool CText::RepeatsWhen(ULONG moment) const
{
    // A count of 1 means that this run is the last.
    return (m_options & kRunTextRepeatMask) == moment && HIUSHORT(m_options) != 1 && !Has(kRemoved);
}

ULONG CText::OptionsOfNextRun() const
{
    const USHORT runs = HIUSHORT(m_options);
    // A count of 3 becomes 2, while 0 stays 0 and does not wrap to 65535.
    return MAKEULONG(LOUSHORT(m_options), runs == kEndless ? kEndless : runs - 1);
}
