#include "winframe/window/window_data.h"

#include "base/trap/trap_frame.h"
#include "platform/kernel/immortal.h"
#include "winframe/thread/record_lock.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

#include <unordered_map>

namespace {

struct SRegistry {
    CRyMutex windowListMutex;
    std::unordered_map<const void*, ULONG> magics;
};

SRegistry& Registry()
{
    return platform::Immortal<SRegistry>();
}

// The children of the two roots belong to anybody.
bool IsRoot(HWND window)
{
    return !RyParent(window);
}

} // namespace

void RyRegisterObject(const void* object, ULONG magic)
{
    const CRyLock lock(Registry().windowListMutex);
    Registry().magics[object] = magic;
}

void RyUnregisterObject(const void* object)
{
    const CRyLock lock(Registry().windowListMutex);
    Registry().magics.erase(object);
}

bool RyIsObject(const void* object, ULONG magic)
{
    const CRyLock lock(Registry().windowListMutex);
    const auto entry = Registry().magics.find(object);
    return entry != Registry().magics.end() && entry->second == magic;
}

void RySetWindowPtr(HWND window, void* object)
{
    WinSetWindowPtr(window, QWL_USER, object);
}

void* RyQueryWindowPtr(HWND window)
{
    return WinQueryWindowPtr(window, QWL_USER);
}

void* QueryWinPtr(HWND window, ULONG magic)
{
    void* object = RyQueryWindowPtr(window);
    return object && RyIsObject(object, magic) ? object : nullptr;
}

void* QueryWinDat(HWND window, ULONG magic)
{
    if (!window || IsRoot(window))
        return nullptr;
    for (HWND ancestor = window; ancestor; ancestor = RyParent(ancestor)) {
        if (void* object = QueryWinPtr(ancestor, magic))
            return object;
    }
    for (HWND child : RyChildren(window)) {
        if (void* object = QueryWinPtr(child, magic))
            return object;
    }
    return nullptr;
}

CRyWin* RyFindWinDat(HWND window)
{
    return static_cast<CRyWin*>(QueryWinDat(window, kWinDatMagic));
}

void RyVisitWinDat(HWND window, const std::function<void(CRyWin&)>& action)
{
    const CRyLock lock(Registry().windowListMutex);
    if (CRyWin* object = RyFindWinDat(window))
        action(*object);
}

CRyWin* RyOpenWinDat(HWND window)
{
    const CRyLock lock(Registry().windowListMutex);
    CRyWin* object = RyFindWinDat(window);
    if (object)
        ++object->m_references;
    return object;
}

void RyFreeWinDat(CRyWin* object)
{
    if (!object)
        return;

    CRyTrapFrame frame("RyFreeWinDat", object);
    {
        const CRyLock lock(Registry().windowListMutex);
        if (!RyIsObject(object, kWinDatMagic) || --object->m_references > 0)
            return;
        RyUnregisterObject(object);
    }
    // Outside the mutex: a destructor may wait for threads that look windows up.
    delete object;
}

bool RyFreeWinDatOfWindow(HWND window)
{
    const CRyWinRef object(window);
    if (object)
        object->RyFreeWinDat();
    return true;
}

CRyWinRef::CRyWinRef(CRyWin* object)
{
    const CRyLock lock(Registry().windowListMutex);
    m_object = RyIsObject(object, kWinDatMagic) ? object : nullptr;
    if (m_object)
        ++m_object->m_references;
}
