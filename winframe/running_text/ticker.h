// The data of a running text window.
#pragma once

#include "platform/window/win.h"
#include "winframe/running_text/text_item.h"

#include <deque>

// A text's left edge is at the window's right edge when the scroll position reaches its start.
class CRunText {
public:
    CRunText(HWND window, const CREATESTRUCT& creation);

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2);

private:
    // running_text.cpp
    void Create();
    void Init();
    void Destroy();
    void Move();
    void SetSize(LONG width, LONG height) { m_size = {width, height}; }
    void FontChanged();
    void LooksChanged(ULONG parameter);
    void SetInterval(ULONG interval);
    bool SetParameters(const WNDPARAMS* parameters);
    bool QueryParameters(WNDPARAMS* parameters) const;
    void Paint();
    void DrawTexts(HPS space, const RECTL& damage) const;

    // ticker.cpp
    ULONG AddText(const char* text, ULONG flags, ULONG id);
    void RemoveText(ULONG id);
    void RemoveText(const std::deque<CText>::iterator& item);
    ULONG QueryText(ULONG id, char* buffer) const;
    ULONG QueryID(ULONG previous) const;
    ULONG StartedCount() const;
    void SetPause(ULONG id, LONG pause);
    std::deque<CText>::const_iterator Find(ULONG id) const;
    void StartTimer() const;
    void StopTimer() const;
    void Next();
    const CText* StartNextText();
    void ReportProgress(std::size_t index);
    void CloseGapBehind(std::size_t index);
    void DropFirstText();
    void Announce(const CText& item, USHORT code, ULONG moment);
    void Notify(USHORT code, ULONG id) const;

    HAB m_anchorBlock;
    HWND m_window;
    POINTL m_position;
    SIZEL m_size;
    LONG m_step = 0;
    ULONG m_interval = 0;
    bool m_backgroundIsFresh = false;
    LONG m_descent = 0;
    LONG m_lineHeight = 0;
    LONG m_characterWidth = 0;
    RyBandPosition m_scrollPosition = 0;
    // Only a tick deletes texts and ticks do not nest, so a text stays valid while the parent is notified of it.
    std::deque<CText> m_items;
    bool m_isTicking = false;
};
