// The ticker's texts, and what a tick does to them.
#include "winframe/running_text/ticker.h"

#include "winframe/running_text/running_text.h"
#include "winframe/window/window_tree.h"

#include <utility>

namespace {

constexpr ULONG kTickTimer = 1;

} // namespace

ULONG CRunText::AddText(const char* text, ULONG flags, ULONG id)
{
    if (!text)
        return 0;

    CText item;
    // A text starts at the right edge at the earliest. Position 0 is avoided because the position
    // may become the id, and 0 stands for no text or for all.
    RyBandPosition x = std::max<RyBandPosition>(m_scrollPosition, 1);
    if (!m_items.empty()) {
        // The pause is handed on from the last text, so one setting lasts for those added later.
        // With the scroll position at 500, the last text ending at 620 and a pause of 20, the new
        // one starts at 640.
        item.SetPause(m_items.back().Pause());
        x = std::max(x, m_items.back().End() + item.Pause());
    }
    item.Set(m_window, text, x, id);
    item.SetOptions(flags);
    m_items.push_back(std::move(item));
    StartTimer();
    return static_cast<ULONG>(x);
}

void CRunText::RemoveText(ULONG id)
{
    for (CText& item : m_items) {
        // Texts are only marked, as the parent may ask for this during a tick that still uses
        // them. A started text runs on until it is dropped; a waiting one will not start.
        if (item.Matches(id))
            item.Mark(CText::kRemoved);
    }
}

void CRunText::RemoveText(const std::deque<CText>::iterator& item)
{
    m_items.erase(item);
    if (m_items.empty())
        StopTimer();
}

std::deque<CText>::const_iterator CRunText::Find(ULONG id) const
{
    return std::find_if(m_items.begin(), m_items.end(), [id](const CText& item) { return item.Id() == id; });
}

ULONG CRunText::QueryText(ULONG id, char* buffer) const
{
    const auto item = Find(id);
    if (item == m_items.end())
        return 0;
    // The size counts the NUL. The buffer must hold that many bytes, which a call with a null
    // buffer tells beforehand.
    const std::size_t size = item->Text().size() + 1;
    if (buffer)
        std::copy_n(item->Text().c_str(), size, buffer);
    return static_cast<ULONG>(size);
}

ULONG CRunText::QueryID(ULONG previous) const
{
    // An id that is not found ends at the same place as the last text, so both give 0.
    auto item = previous == 0 ? m_items.begin() : Find(previous);
    if (previous != 0 && item != m_items.end())
        ++item;
    return item == m_items.end() ? 0 : item->Id();
}

ULONG CRunText::StartedCount() const
{
    return static_cast<ULONG>(
        std::count_if(m_items.begin(), m_items.end(), [](const CText& item) { return item.Has(CText::kStarted); }));
}

void CRunText::SetPause(ULONG id, LONG pause)
{
    for (CText& item : m_items) {
        // Texts already placed do not move; AddText reads the pause of the last one.
        if (item.Matches(id))
            item.SetPause(pause);
    }
}

void CRunText::StartTimer() const
{
    WinStartTimer(m_anchorBlock, m_window, kTickTimer, m_interval);
}

void CRunText::StopTimer() const
{
    WinStopTimer(m_anchorBlock, m_window, kTickTimer);
}

void CRunText::Next()
{
    // The parent may serve the queue while it is notified.
    if (std::exchange(m_isTicking, true))
        return;

    const CText* started = StartNextText();
    // The id is copied now because the reports below may erase texts, which can leave the pointer
    // dangling.
    const ULONG startedId = started ? started->Id() : 0;
    // Reports may append texts or erase later ones, so the loop goes by index and reads the size
    // anew each time.
    for (std::size_t index = 0; index < m_items.size(); ++index)
        ReportProgress(index);
    if (startedId != 0)
        Notify(RTN_STARTED, startedId);
    // A text goes when its end has passed the left edge: in a window 200 wide, one that ends at
    // 300 is dropped at a scroll position of 501. One is dropped per tick at most.
    if (!m_items.empty() && m_items.front().End() + m_size.cx < m_scrollPosition)
        DropFirstText();

    m_scrollPosition += m_step;
    // The pixels move by the same step as the position, and the strip laid bare is invalidated, so
    // WM_PAINT draws just what has come in.
    WinScrollWindow(m_window, -m_step, 0, nullptr, nullptr, NULLHANDLE, nullptr, SW_INVALIDATERGN);
    m_isTicking = false;
}

const CText* CRunText::StartNextText()
{
    // One text at most starts in a tick, the first that is neither started nor removed.
    const auto waiting = std::find_if(
        m_items.begin(), m_items.end(), [](const CText& item) { return !item.Has(CText::kStarted | CText::kRemoved); });
    if (waiting == m_items.end() || waiting->Start() >= m_scrollPosition)
        return nullptr;
    waiting->Mark(CText::kStarted);
    return &*waiting;
}

void CRunText::ReportProgress(std::size_t index)
{
    // Appending to a deque leaves references to its elements valid, so this one survives a repeat
    // added by Announce.
    CText& item = m_items[index];
    if (!item.Has(CText::kStarted))
        return;
    // Mark comes last in the test, so the flag is set only once the place is reached, and each
    // moment is announced once.
    if (item.Start() + m_size.cx < m_scrollPosition && item.Mark(CText::kAtLeft))
        Announce(item, RTN_ATLEFT, kRunTextRepeatAtLeft);
    if (item.End() < m_scrollPosition && item.Mark(CText::kEntered)) {
        Announce(item, RTN_ENTERED, kRunTextRepeatEntered);
        if (item.Has(CText::kRemoved))
            CloseGapBehind(index);
    }
}

// Texts that were removed before they showed give up their room.
void CRunText::CloseGapBehind(std::size_t index)
{
    // Erasing invalidates iterators, so the next text is looked up by index each time.
    const auto next = [&] { return m_items.begin() + static_cast<std::ptrdiff_t>(index) + 1; };
    while (next() != m_items.end() && next()->IsWithdrawn()) {
        // The width is taken before the text is erased. If it was 80, a later text at 500 moves to
        // 420.
        const LONG width = next()->Width();
        RemoveText(next());
        std::for_each(next(), m_items.end(), [width](CText& later) { later.MoveBy(-width); });
        WinInvalidateRect(m_window, nullptr, false);
    }
}

void CRunText::DropFirstText()
{
    const CText& first = m_items.front();
    // A repeat is appended before the old run is erased, so the list does not become empty and the
    // timer keeps running.
    Announce(first, first.RepeatsWhen(kRunTextRepeatGone) ? RTN_REPEATED : RTN_DROPPED, kRunTextRepeatGone);
    RemoveText(m_items.begin());
}

// The parent hears first, so it can still remove the text before that is appended again.
void CRunText::Announce(const CText& item, USHORT code, ULONG moment)
{
    Notify(code, item.Id());
    // The next run keeps the id, so the parent can go on using it.
    if (item.RepeatsWhen(moment))
        AddText(item.Text().c_str(), item.OptionsOfNextRun(), item.Id());
}

void CRunText::Notify(USHORT code, ULONG id) const
{
    // The message is sent, not posted: the parent may call back into the ticker before this
    // returns.
    WinSendMsg(RyParent(m_window), WM_CONTROL, MPFROM2SHORT(RyWindowId(m_window), code), id);
}
