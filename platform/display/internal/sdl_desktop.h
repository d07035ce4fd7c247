// The work of the display's thread, the only one that calls SDL.
#pragma once

#include "platform/display/internal/sdl_events.h"
#include "platform/display/internal/sdl_mailbox.h"

namespace platform {

struct ScreenLayout {
    SIZEL size;
    RECTL workArea;
};

class SdlDesktop {
public:
    // Nothing when there is no display; SDL_GetError then says why.
    static std::optional<ScreenLayout> Connect();

    SdlDesktop(Mailbox& mailbox, ScreenFlip screen);

    [[noreturn]] void Run();

private:
    Requests TakeRequests();
    void ServeWindows(Requests& requests);
    void Apply(HostWindow id, WindowRequest request);
    void ServeDevices(const Requests& requests);
    void ReadClipboard();
    void Present();
    void Expose(HostWindow id);
    void ReportInput(const HostEvent& event);
    int ReportSettledMoves();
    void ReportForeignBounds(HostWindow id);
    SdlWindow* Find(HostWindow id);

    Mailbox& m_mailbox;
    ScreenFlip m_screen;
    SdlWindows m_windows;
    SdlEvents m_events;
    SdlSpeaker m_speaker;
    std::set<HostWindow> m_moved;
    std::map<HostWindow, Uint64> m_ownMovesSettleAt;
    std::map<PointerShape, SDL_Cursor*> m_cursors;
};

} // namespace platform
