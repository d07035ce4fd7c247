// The life of a window object, and its language.
#include "winframe/window/window.h"

#include "base/memory/allocator.h"
#include "base/profile/profile.h"
#include "base/trap/trap_frame.h"
#include "winframe/messages.h"
#include "winframe/window/window_tree.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr std::size_t kLongestName = 63;

// Memory that has been handed out and not yet constructed in. What operator new stored in it would not survive the
// start of the constructor, so the origin waits here. Allocations nest when one is an argument of another.
struct SAllocation {
    const char* memory;
    std::size_t size;
    SWinOrigin origin;
};
thread_local std::vector<SAllocation> t_allocations;

SWinOrigin TakeOrigin(const void* object)
{
    if (t_allocations.empty())
        return {};
    const SAllocation last = t_allocations.back();
    if (ToWord(object) - ToWord(last.memory) >= last.size)
        return {};
    t_allocations.pop_back();
    return last.origin;
}

std::string BoundedName(std::string_view name)
{
    return std::string(name.substr(0, kLongestName));
}

ULONG SystemLogoDisplayTime()
{
    char text[16] = "";
    RyQueryProfileText(HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", text, sizeof text);
    return static_cast<ULONG>(std::strtoul(text, nullptr, 10));
}

void AnnounceLanguage(CRyWin& object, ULONG country, ULONG oldCountry)
{
    object.LanguageChanged(country, oldCountry);
    WinSendMsg(object.Window(), RYM_LANGUAGE, country, oldCountry);
}

} // namespace

void* RyAllocWinDat(std::size_t size, const SWinOrigin& origin)
{
    CRyTrapFrame frame("RyAllocWinDat");
    void* memory = RyMalloc(nullptr, size);
    t_allocations.push_back({static_cast<const char*>(memory), size, origin});
    return memory;
}

void CRyWin::operator delete(void* memory)
{
    TakeOrigin(memory); // still there if the construction failed early
    RyFree(&memory);
}

CRyWin::CRyWin()
    : m_logoDisplayTime(SystemLogoDisplayTime())
{
    StartFrom(TakeOrigin(this));
    RyRegisterObject(this, kWinDatMagic);
}

CRyWin::~CRyWin()
{
    RyUnregisterObject(this);
}

void CRyWin::StartFrom(const SWinOrigin& origin)
{
    if (const CRyWin* parent = origin.parent) {
        m_help.library = parent->m_help.library;
        m_help.tableId = parent->m_help.tableId;
        m_anchorBlock = parent->m_anchorBlock;
        m_module = parent->m_module;
        m_profile.store = parent->m_profile.store;
        m_profile.application = parent->m_profile.application;
        m_country = parent->m_country;
    }
    if (origin.anchorBlock)
        m_anchorBlock = origin.anchorBlock;
    if (origin.module)
        m_module = origin.module;
    if (origin.profileApplication)
        m_profile.application = BoundedName(origin.profileApplication);
    SetWindowName(origin.windowName);
}

void CRyWin::SetWindowName(const char* name)
{
    if (name)
        m_profile.windowName = BoundedName(name);
}

void CRyWin::RyFreeWinDat()
{
    ::RyFreeWinDat(this);
}

void CRyWin::ReleaseFirstReference()
{
    if (std::exchange(m_hasFirstReference, false))
        RyFreeWinDat();
}

void CRyWin::Discard()
{
    const CRyWinRef keep(this);
    if (RyIsWindow(Frame()))
        DestroyWindow(Frame());
    ReleaseFirstReference();
}

MRESULT CRyWin::Default(ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("CRyWin::Default", this, Window(), message, mp1, mp2);
    return WinDefWindowProc(Window(), message, mp1, mp2);
}

const char* CRyWin::LoadString(ULONG id)
{
    LoadString(id, sizeof m_string, m_string);
    return m_string;
}

ULONG CRyWin::LoadString(ULONG id, ULONG size, char* buffer) const
{
    return WinLoadString(m_anchorBlock, m_module, id, static_cast<LONG>(size), buffer);
}

void CRyWin::SetLanguage(ULONG country)
{
    if (country == m_country)
        return;
    const ULONG oldCountry = std::exchange(m_country, country);
    AnnounceLanguage(*this, country, oldCountry);

    std::vector<HWND> relatives = m_childFrames;
    relatives.push_back(Owner());
    for (HWND frame : relatives) {
        if (const CRyWinRef relative{frame}) {
            relative->SetLanguage(country);
            AnnounceLanguage(*relative, country, oldCountry);
        }
    }
}

bool CRyWin::LoadBubbleTable(ULONG resourceId)
{
    const bool loaded = m_bubble.Load(resourceId);
    EnableBubbles(loaded);
    return loaded;
}

void CRyWin::EnableBubbles(bool enable)
{
    if (enable)
        Bubble(0, kFlagRefresh);
}
