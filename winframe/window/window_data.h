// From a window handle to its object, and the references that keep the object alive.
//
// Whether a pointer is a live object is decided by a registry, under the window-list mutex, so any thread may ask and
// the memory behind a stale or foreign pointer is never read.
#pragma once

#include "platform/window/win.h"

#include <functional>

class CRyWin;

// The kinds of object that a window pointer may refer to.
inline constexpr ULONG kWinDatMagic = 0x6E6987;
inline constexpr ULONG kSecWinMagic = 0x636583;
inline constexpr ULONG kSpinMagic = 0x5370696E;

void RyRegisterObject(const void* object, ULONG magic);
void RyUnregisterObject(const void* object);
bool RyIsObject(const void* object, ULONG magic);

void RySetWindowPtr(HWND window, void* object);
void* RyQueryWindowPtr(HWND window);

// The window's pointer if it refers to a live object of that kind.
void* QueryWinPtr(HWND window, ULONG magic);

// The first such object on the window, on its ancestors, or on its direct children.
void* QueryWinDat(HWND window, ULONG magic);

// Takes no reference: for the window's own thread, and only until it next sends or dispatches a message.
CRyWin* RyFindWinDat(HWND window);

// For other threads, which must not end up destroying the object by holding its last reference: runs the action under
// the window-list mutex if the window has an object. The action sends no message.
void RyVisitWinDat(HWND window, const std::function<void(CRyWin&)>& action);

// Takes a reference, which RyFreeWinDat gives back.
CRyWin* RyOpenWinDat(HWND window);

// The last reference destroys the object. An object that is already gone is left alone.
void RyFreeWinDat(CRyWin* object);
bool RyFreeWinDatOfWindow(HWND window);

// A reference for the length of a scope; empty when there is no live object.
class CRyWinRef {
public:
    // The object that RyFindWinDat finds.
    explicit CRyWinRef(HWND window)
        : m_object(RyOpenWinDat(window))
    {
    }
    // The object may be gone already.
    explicit CRyWinRef(CRyWin* object);
    CRyWinRef(const CRyWinRef&) = delete;
    CRyWinRef& operator=(const CRyWinRef&) = delete;
    ~CRyWinRef() { RyFreeWinDat(m_object); }

    // The object of this very window, not of its relatives.
    static CRyWinRef BoundTo(HWND window) { return CRyWinRef(static_cast<CRyWin*>(RyQueryWindowPtr(window))); }

    explicit operator bool() const { return m_object != nullptr; }
    CRyWin* Get() const { return m_object; }
    CRyWin* operator->() const { return m_object; }
    CRyWin& operator*() const { return *m_object; }

private:
    CRyWin* m_object;
};
