#include "winframe/logo/logo_window.h"

#include "base/trap/trap_frame.h"
#include "winframe/logo/logo_picture.h"
#include "winframe/window/control_procedure.h"

#include <vector>

namespace {

constexpr ULONG kFrameTimer = 100;
constexpr ULONG kDefaultInterval = 35;
constexpr LONG kDefaultStep = 10;
constexpr LONG kFullCircle = 360;

// The first turn draws and keeps one frame for each step; later turns only show them.
class RyLogoData {
public:
    RyLogoData(HWND window, const CREATESTRUCT& creation)
        : m_window(window)
        , m_anchorBlock(WinQueryAnchorBlock(window))
        , m_createdSize{creation.cx, creation.cy}
        , m_picture(m_anchorBlock)
        , m_frameSpace(m_anchorBlock)
    {
    }

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2);

private:
    void Start();
    void Resize(SIZEL size);
    void Setup();
    void SetAngle(LONG angle, bool repaint);
    void SetInterval(ULONG interval);
    LONG SetStep(LONG step);
    void SetShadow(LONG phase);
    void NextFrame();
    void Repaint() const;
    void Paint() const;
    LONG Background() const;

    HWND m_window;
    HAB m_anchorBlock;
    SIZEL m_createdSize;
    CRyLogoPicture m_picture;
    CRyMemorySpace m_frameSpace; // holds the frame on show
    std::vector<CRyBitmap> m_frames;
    std::size_t m_renderedCount = 0;
    std::size_t m_nextFrame = 0;
    LONG m_step = kDefaultStep;
    LONG m_angle = 0;
};

MRESULT RyLogoData::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_CREATE: Start(); return 0;
    case WM_SIZE: Resize({SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)}); return 0;
    case WM_TIMER: NextFrame(); return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_QUIT: return WinSendMsg(m_window, WM_CLOSE, 0, 0);
    case WM_PRESPARAMCHANGED:
    case LOGOM_SETUP: Setup(); return 0;
    case LOGOM_SETANGLE: SetAngle(LONGFROMMP(mp1), mp2 == 0); return 0;
    case LOGOM_SETINTERVAL: SetInterval(static_cast<ULONG>(mp1)); return 0;
    case LOGOM_SETSTEP: return MRFROMLONG(SetStep(LONGFROMMP(mp1)));
    case LOGOM_SETSHADOW: SetShadow(LONGFROMMP(mp1)); return 0;
    default: return WinDefWindowProc(m_window, message, mp1, mp2);
    }
}

void RyLogoData::Start()
{
    WinSetWindowPos(m_window, NULLHANDLE, 0, 0, m_createdSize.cx + 1, m_createdSize.cy + 1, SWP_SIZE);
    SetInterval(kDefaultInterval);
}

void RyLogoData::Resize(SIZEL size)
{
    if (size.cx == 0 || size.cy == 0 || size == m_picture.Size())
        return;
    m_picture.SetSize(size);
    SetStep(m_step);
    Setup();
}

void RyLogoData::Setup()
{
    m_picture.SetBackground(Background());
    m_renderedCount = 0;
    m_nextFrame = 0;
}

void RyLogoData::SetAngle(LONG angle, bool repaint)
{
    m_angle = angle % kFullCircle;
    if (repaint)
        Repaint();
}

void RyLogoData::SetInterval(ULONG interval)
{
    if (interval == 0)
        WinStopTimer(m_anchorBlock, m_window, kFrameTimer);
    else
        WinStartTimer(m_anchorBlock, m_window, kFrameTimer, interval);
}

LONG RyLogoData::SetStep(LONG step)
{
    const LONG stepsPerTurn = step != 0 ? kFullCircle / step : 0;
    if (stepsPerTurn == 0)
        return 0;
    m_step = kFullCircle / stepsPerTurn;
    m_frames.resize(std::abs(stepsPerTurn));
    for (CRyBitmap& frame : m_frames)
        frame = CRyBitmap(m_frameSpace, m_picture.Size(), kLogoBitmapDepth);
    m_renderedCount = 0;
    m_nextFrame = 0;
    m_angle = 0;
    return m_step;
}

void RyLogoData::SetShadow(LONG phase)
{
    m_picture.SetShadowPhase(phase);
    Repaint();
}

void RyLogoData::NextFrame()
{
    if (m_frames.empty())
        return;
    m_angle = (m_angle + m_step) % kFullCircle;
    GpiSetBitmap(m_frameSpace, m_frames[m_nextFrame]);
    if (m_renderedCount < m_frames.size()) {
        m_picture.DrawPicture(m_angle);
        RyCopyPixels(m_frameSpace, m_picture.Space(), RECTL::At({}, m_picture.Size()));
        ++m_renderedCount;
    }
    m_nextFrame = (m_nextFrame + 1) % m_frames.size();
    Repaint();
}

void RyLogoData::Repaint() const
{
    if (WinIsWindowShowing(m_window))
        WinInvalidateRect(m_window, nullptr, false);
}

void RyLogoData::Paint() const
{
    RECTL damage;
    const HPS space = WinBeginPaint(m_window, NULLHANDLE, &damage);
    if (m_renderedCount > 0) {
        RyCopyPixels(space, m_frameSpace, damage);
    } else {
        platform::UseRgbColors(space);
        WinFillRect(space, &damage, Background());
    }
    WinEndPaint(space);
}

LONG RyLogoData::Background() const
{
    return platform::QueryWindowColor(m_window, PP_BACKGROUNDCOLOR, SYSCLR_DIALOGBACKGROUND);
}

} // namespace

bool RyRegisterLogo(HAB anchorBlock)
{
    CRyTrapFrame frame("RyRegisterLogo");
    return WinRegisterClass(anchorBlock, kLogoClass, NewLogoWndProc, CS_SIZEREDRAW | CS_MOVENOTIFY, kControlWordBytes);
}

MRESULT NewLogoWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("NewLogoWndProc", 0, window, message, mp1, mp2);
    return RyControlProcedure<RyLogoData>(window, message, mp1, mp2);
}
