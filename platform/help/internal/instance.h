// The object window behind a help instance: it finds the panel that is asked for and hands it to its viewer.
#pragma once

#include "platform/controls/internal/control.h"
#include "platform/help/help_instance.h"
#include "platform/help/help_tables.h"
#include "platform/help/internal/viewer.h"

namespace platform {

class HelpInstance final : public Control {
public:
    // A WM_HELP that nobody took. mp1 is the top-level window where it ended; mp2 holds its command and source.
    static constexpr ULONG kContextHelp = WM_USER;

    static HWND Open(const HELPINIT& init, HelpLibrary library);
    static bool Is(HWND window);

    using Control::Control;

protected:
    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    void Destroy() override;

private:
    // These return 0 or an HMERR_ code.
    ULONG ShowContextHelp(HWND topLevel, USHORT command, USHORT source);
    ULONG ShowHelpFor(HWND window, std::vector<USHORT> items);
    ULONG ShowPanel(USHORT id);
    ULONG ShowPanel(const char* name);
    ULONG ShowPanel(HelpLibrary::const_iterator found);
    ULONG ShowTopics(HelpViewer::Topics topics);
    ULONG ReplaceLibrary(const char* names);
    ULONG Report(ULONG error);

    HWND ApplicationWindow() const;
    std::shared_ptr<HelpViewer> RaiseViewer();

    HelpViewer::Setup m_setup;
    HelpTable m_table;
    HWND m_activeWindow = NULLHANDLE;
    HWND m_viewer = NULLHANDLE; // its frame, which the user or its owner may have destroyed
};

} // namespace platform
