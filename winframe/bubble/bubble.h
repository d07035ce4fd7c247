// Bubble help: a small yellow box with a text about the control under the pointer.
#pragma once

#include "platform/window/win.h"
#include "winframe/bubble/bubble_table.h"

class CRyWin;

inline constexpr ULONG kBubbleRequestSize = 512;
inline constexpr ULONG kBubbleQuerySize = 256;

// Comes with RYM_QUERYBUBBLETEXT. Leave the text empty to let the table answer.
struct SBubbleTextRequest {
    ULONG controlId = 0;
    ULONG parentId = 0;
    char* text = nullptr; // kBubbleRequestSize bytes
};

// A control's text comes from the owner's frame, else from the table, else from QueryText.
class CRyBubble {
public:
    explicit CRyBubble(CRyWin* owner)
        : m_owner(owner)
    {
    }
    CRyBubble(const CRyBubble&) = delete;
    CRyBubble& operator=(const CRyBubble&) = delete;

    // The buffer holds kBubbleQuerySize bytes. By default the owner is asked.
    virtual void QueryText(USHORT controlId, USHORT parentId, char* text);
    virtual ~CRyBubble();

    // A resource that is missing or too short leaves the table as it is.
    bool Load(ULONG resourceId);
    void Clear();
    bool HasTable() const { return !m_table.IsEmpty(); }
    const char* Lookup(USHORT controlId, USHORT parentId) const { return m_table.Lookup(controlId, parentId); }

    void MouseEnter(HWND window);
    void MouseLeave(HWND window);

    // After a delay, above the anchor, or without one above the pointer.
    void Show(const char* text, HWND anchor);
    void Place();
    void Hide();

    // None before the first Show.
    HWND Window() const { return m_window; }

private:
    friend MRESULT RyBubbleWndProc(HWND, ULONG, MPARAM, MPARAM);

    std::string FindText(USHORT controlId, USHORT parentId);
    void CreateBubbleWindow();
    void Measure();
    void Paint();

    CRyWin* m_owner;
    RyBubbleTable m_table;
    HWND m_window = NULLHANDLE;
    PFNWP m_previousProcedure = nullptr;
    HWND m_anchor = NULLHANDLE;
    HWND m_entered = NULLHANDLE;
    std::string m_text;
    SIZEL m_size;
    LONG m_lineHeight = 0;
};

MRESULT RyBubbleWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
