// What the system's own window classes (frames, menus, controls, help) need beyond the public calls.
//
// A visible child of the desktop is one host window. It is a pop-up if its class has CS_POPUP: the host then keeps it
// above the others, and it is never activated. Pop-ups get WM_DISMISSPOPUP when the active window loses that state,
// and learn of clicks outside through WinSetCapture. An owned top-level window stays above its owner, and a click on
// a disabled one activates the window it owns.
#pragma once

#include "platform/graphics/handles.h"
#include "platform/window/queue.h"

#include <memory>
#include <string>

namespace platform {

// Registers a class for the life of the process; it gets CS_POPUP unless it has CS_FRAME. This works during static
// initialisation, so an inline variable in the header of the classes can do it for every program that uses them.
bool RegisterSystemClass(const char* name, PFNWP procedure, ULONG classStyle);

// A class's own state for one window, apart from the window words, which stay the application's. The window lets go
// of it after its children are gone, whether or not a subclass passed WM_DESTROY on. Hold the pointer while handling
// a message: the window may be destroyed meanwhile.
void AttachClassData(HWND window, std::shared_ptr<void> data);
std::shared_ptr<void> ClassData(HWND window);

bool IsWindowOfClass(HWND window, const char* className);
std::string WindowText(HWND window);

// The ancestor, or the window itself, whose parent is the desktop or the object window.
HWND TopLevelWindow(HWND window);

// The part of the desktop that the host's panels leave free.
RECTL WorkArea();

void SetHostIcon(HWND topLevel, HPOINTER icon);

// Lists the window in WinQuerySwitchList.
void SetInTaskList(HWND topLevel, bool listed);

// Keys go to this window, past the accelerators and without a change of focus, until it is NULLHANDLE again or the
// window is destroyed. Meanwhile WM_QUIT waits in its queue, unless it is a shutdown. Returns the window that had
// the keys.
HWND GrabKeyboard(HWND window);

// Gets a WM_HELP that no window took, at the top-level window where it ended.
using HelpHandler = void (*)(HWND topLevel, MPARAM mp1, MPARAM mp2);
void SetHelpHandler(HelpHandler handler);

// A nested message loop on behalf of a modal dialog. While one runs, WM_QUIT waits in the queue. A shutdown, which is a
// WM_QUIT without a window from the system or from the program itself, ends them all.
class ModalLoop {
public:
    explicit ModalLoop(HWND window);
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

    // Waits for the next message. False once the loop has been ended or its window destroyed.
    bool Next(QMSG& message);

    // Dispatches messages until then.
    void Run();

    // Ends the loops of a window. Any thread may.
    static void End(HWND window);

    // How many loops the calling thread is in.
    static int Depth();

private:
    HMQ m_queue = NULLHANDLE;
};

} // namespace platform
