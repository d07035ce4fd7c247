#include "platform/controls/internal/control.h"

#include "platform/window/system_classes.h"

namespace platform {

namespace {

constexpr unsigned char kDelete = 0x7F;

// A presentation space for measuring in a window's font.
class MeasuringSpace {
public:
    explicit MeasuringSpace(HWND window)
        : m_hps(WinGetPS(window))
    {
    }
    ~MeasuringSpace() { WinReleasePS(m_hps); }
    MeasuringSpace(const MeasuringSpace&) = delete;
    MeasuringSpace& operator=(const MeasuringSpace&) = delete;

    HPS Get() const { return m_hps; }

private:
    HPS m_hps;
};

} // namespace

KeyEvent::KeyEvent(MPARAM mp1, MPARAM mp2)
    : flags(SHORT1FROMMP(mp1))
    , character(static_cast<unsigned char>(SHORT1FROMMP(mp2)))
    , virtualKey(flags & KC_VIRTUALKEY ? SHORT2FROMMP(mp2) : 0)
{
}

bool KeyEvent::IsText() const
{
    return flags & KC_CHAR && character >= ' ' && character != kDelete;
}

Control::Control(HWND hwnd)
    : m_window(hwnd)
{
}

void Control::Bind(std::shared_ptr<Control> control)
{
    const HWND window = control->m_window;
    AttachClassData(window, std::move(control));
}

std::shared_ptr<Control> Control::Find(HWND hwnd)
{
    return std::static_pointer_cast<Control>(ClassData(hwnd));
}

MRESULT Control::Dispatch(HWND hwnd, ULONG message, MPARAM mp1, MPARAM mp2)
{
    const std::shared_ptr<Control> control = Find(hwnd);
    if (!control || control->m_destroyed)
        return WinDefWindowProc(hwnd, message, mp1, mp2);
    const MRESULT result = control->Handle(message, mp1, mp2);
    if (message == WM_DESTROY)
        control->m_destroyed = true;
    return result;
}

bool Control::IsAlive() const
{
    // A subclass may have kept WM_DESTROY to itself.
    return !m_destroyed && WinIsWindow(NULLHANDLE, m_window);
}

MRESULT Control::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_CREATE: return !Create(PointerFromMp<void>(mp1), *PointerFromMp<CREATESTRUCT>(mp2));
    case WM_DESTROY: Destroy(); return 0;
    case WM_PAINT: PaintWindow(); return 0;
    case WM_SIZE: Resized(); return 0;
    case WM_SETFOCUS:
        Invalidate();
        FocusChanged(SHORT1FROMMP(mp2) != 0);
        return 0;
    case WM_CHAR:
        if (Key(KeyEvent(mp1, mp2)))
            return true;
        break;
    case WM_ENABLE: WinInvalidateRect(m_window, nullptr, true); break;
    case WM_SETWINDOWPARAMS:
    case WM_PRESPARAMCHANGED: Invalidate(); break;
    }
    return WinDefWindowProc(m_window, message, mp1, mp2);
}

bool Control::Create(const void*, const CREATESTRUCT&)
{
    return true;
}

void Control::PaintWindow()
{
    RECTL damage;
    const HPS hps = WinBeginPaint(m_window, NULLHANDLE, &damage);
    UseRgbColors(hps);
    Paint(hps);
    WinEndPaint(hps);
}

ULONG Control::Style() const
{
    return WinQueryWindowULong(m_window, QWL_STYLE);
}

void Control::SetStyle(ULONG bits, bool on)
{
    WinSetWindowBits(m_window, QWL_STYLE, on ? bits : 0, bits);
}

USHORT Control::Id() const
{
    return WinQueryWindowUShort(m_window, QWS_ID);
}

HWND Control::Owner() const
{
    return WinQueryWindow(m_window, QW_OWNER);
}

HWND Control::Parent() const
{
    return WinQueryWindow(m_window, QW_PARENT);
}

RECTL Control::Bounds() const
{
    RECTL bounds;
    WinQueryWindowRect(m_window, &bounds);
    return bounds;
}

bool Control::IsEnabled() const
{
    return WinIsWindowEnabled(m_window);
}

bool Control::HasFocus() const
{
    return WinQueryFocus(HWND_DESKTOP) == m_window;
}

painter::Rgb Control::Color(ULONG parameter, LONG systemColor, Inherit inherit) const
{
    return QueryWindowColor(m_window, parameter, systemColor, inherit == Inherit::Yes ? 0 : QPF_NOINHERIT);
}

SIZEL Control::TextSize(std::string_view text, ULONG flags) const
{
    return painter::TextSize(MeasuringSpace(m_window).Get(), text, flags);
}

LONG Control::LineHeight() const
{
    return painter::LineHeight(MeasuringSpace(m_window).Get());
}

void Control::Invalidate() const
{
    WinInvalidateRect(m_window, nullptr, false);
}

void Control::Invalidate(const RECTL& rect) const
{
    WinInvalidateRect(m_window, &rect, false);
}

void Control::TakeFocus() const
{
    if (!HasFocus())
        WinSetFocus(HWND_DESKTOP, m_window);
}

bool Control::Notify(USHORT code, MPARAM mp2)
{
    if (const HWND owner = Owner())
        WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(Id(), code), mp2);
    return IsAlive();
}

std::string Control::TextOf(HWND hwnd)
{
    return WindowText(hwnd);
}

POINTL Control::MousePoint(MPARAM mp1)
{
    return POINTFROMMP(mp1);
}

} // namespace platform
