// The base of the system's window classes: it binds one object to each window and turns messages into calls.
//
// The object outlives its window for as long as any of its messages is being handled. So an owner may destroy a
// control from inside a notification: the members stay readable and calls on the stale handle just fail. Code that
// would go on to act elsewhere (notify again, take the focus) checks the result of Notify or IsAlive first.
#pragma once

#include "platform/controls/painter.h"
#include "platform/window/win.h"

#include <memory>
#include <string>

namespace platform {

// A WM_CHAR, unpacked.
struct KeyEvent {
    KeyEvent(MPARAM mp1, MPARAM mp2);

    bool IsDown() const { return !(flags & KC_KEYUP); }
    bool Shift() const { return flags & KC_SHIFT; }
    bool Ctrl() const { return flags & KC_CTRL; }
    bool Alt() const { return flags & KC_ALT; }
    // Whether it types a printable character.
    bool IsText() const;

    USHORT flags;
    unsigned char character;
    USHORT virtualKey; // 0 when there is none
};

class Control {
public:
    // The window procedure of a class T, which is constructed from its window handle.
    template <typename T>
    static MRESULT Procedure(HWND hwnd, ULONG message, MPARAM mp1, MPARAM mp2)
    {
        if (message == WM_CREATE)
            Bind(std::make_shared<T>(hwnd));
        return Dispatch(hwnd, message, mp1, mp2);
    }

    // The object of a window of the calling thread, or null when it is no T.
    template <typename T>
    static std::shared_ptr<T> From(HWND hwnd)
    {
        return std::dynamic_pointer_cast<T>(Find(hwnd));
    }

    explicit Control(HWND hwnd);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    HWND Window() const { return m_window; }
    bool IsAlive() const;

protected:
    // An override routes its own messages and leaves the rest to this one, which calls the operations below, repaints
    // when text, focus, enabling or a presentation parameter changes, and ends in WinDefWindowProc.
    virtual MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2);

    // False refuses the creation.
    virtual bool Create(const void* controlData, const CREATESTRUCT& creation);
    virtual void Destroy() { }
    // The presentation space is in RGB mode.
    virtual void Paint(HPS) { }
    virtual void Resized() { }
    virtual void FocusChanged(bool /*gained*/) { }
    // A key that is not taken goes to the owner.
    virtual bool Key(const KeyEvent&) { return false; }

    ULONG Style() const;
    bool HasStyle(ULONG bits) const { return Style() & bits; }
    void SetStyle(ULONG bits, bool on);
    USHORT Id() const;
    HWND Owner() const;
    HWND Parent() const;
    RECTL Bounds() const;
    bool IsEnabled() const;
    bool HasFocus() const;
    std::string Text() const { return TextOf(m_window); }

    // The colour of an RGB presentation parameter (PP_FOREGROUNDCOLOR, ...) or of its index form, else a SYSCLR_ one.
    enum class Inherit { No, Yes };
    painter::Rgb Color(ULONG parameter, LONG systemColor, Inherit inherit = Inherit::Yes) const;
    // In the window's font.
    SIZEL TextSize(std::string_view text, ULONG flags = 0) const;
    LONG LineHeight() const;

    void Invalidate() const;
    void Invalidate(const RECTL& rect) const;
    void TakeFocus() const;

    // Sends WM_CONTROL to the owner and gives whether this window still exists. mp2 is the window unless given.
    bool Notify(USHORT code) { return Notify(code, m_window); }
    bool Notify(USHORT code, MPARAM mp2);

    static std::string TextOf(HWND hwnd);
    // The position in mp1 of a mouse message.
    static POINTL MousePoint(MPARAM mp1);

private:
    static void Bind(std::shared_ptr<Control> control);
    static std::shared_ptr<Control> Find(HWND hwnd);
    static MRESULT Dispatch(HWND hwnd, ULONG message, MPARAM mp1, MPARAM mp2);
    void PaintWindow();

    HWND m_window;
    bool m_destroyed = false;
};

} // namespace platform
