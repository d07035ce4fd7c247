// A help instance is a window that shows the panels of a help library (see help_library.h) in a viewer. Associated with
// a frame, it answers the help requests that nobody in or owned by that frame has taken.
#pragma once

#include "platform/window/win.h"

// To the instance. Each answers 0, or an HMERR_ code that the application window also gets as HM_ERROR.
inline constexpr ULONG HM_DISPLAY_HELP = 0x0222;      // mp1 a panel id or name, mp2 HM_RESOURCEID or HM_PANELNAME
inline constexpr ULONG HM_EXT_HELP = 0x0223;          // the help table's general panel for the application window
inline constexpr ULONG HM_SET_ACTIVE_WINDOW = 0x0224; // mp1 stands in for the associated frame; 0 ends that
inline constexpr ULONG HM_HELP_INDEX = 0x022A;
inline constexpr ULONG HM_HELP_CONTENTS = 0x022B;
inline constexpr ULONG HM_KEYS_HELP = 0x022C;             // the panel named "keys"
inline constexpr ULONG HM_SET_HELP_LIBRARY_NAME = 0x022D; // mp1 the names; an empty text closes the library

// To the instance: mp1 is MPFROM2SHORT(0, HMQW_COVERPAGE). Answers the viewer's frame, or 0 while there is none.
inline constexpr ULONG HM_QUERY = 0x0237;
inline constexpr USHORT HMQW_COVERPAGE = 1;

// To the application window.
inline constexpr ULONG HM_ERROR = 0x022E;          // mp1 the HMERR_ code
inline constexpr ULONG HM_QUERY_DDF_DATA = 0x023A; // mp2 the id of a dynamic panel; answer its HDDF or 0

inline constexpr USHORT HM_RESOURCEID = 0;
inline constexpr USHORT HM_PANELNAME = 1;

inline constexpr ULONG CMIC_HIDE_PANEL_ID = 0;
inline constexpr ULONG CMIC_SHOW_PANEL_ID = 1;

inline constexpr ULONG HMERR_NO_FRAME_WND_IN_CHAIN = 0x1001;
inline constexpr ULONG HMERR_INVALID_ASSOC_APP_WND = 0x1002;
inline constexpr ULONG HMERR_INVALID_ASSOC_HELP_INST = 0x1003;
inline constexpr ULONG HMERR_INVALID_DESTROY_HELP_INST = 0x1004;
inline constexpr ULONG HMERR_NO_HELP_INST_IN_CHAIN = 0x1005;
inline constexpr ULONG HMERR_INVALID_HELP_INSTANCE_HDL = 0x1006;
inline constexpr ULONG HMERR_INVALID_QUERY_APP_WND = 0x1007;
inline constexpr ULONG HMERR_HELP_INST_CALLED_INVALID = 0x1008;
inline constexpr ULONG HMERR_HELPTABLE_UNDEFINE = 0x1009;
inline constexpr ULONG HMERR_HELP_INSTANCE_UNDEFINE = 0x100A;
inline constexpr ULONG HMERR_HELPITEM_NOT_FOUND = 0x100B;
inline constexpr ULONG HMERR_INVALID_HELPSUBITEM_SIZE = 0x100C;
inline constexpr ULONG HMERR_HELPSUBITEM_NOT_FOUND = 0x100D;
inline constexpr ULONG HMERR_INDEX_NOT_FOUND = 0x2001;
inline constexpr ULONG HMERR_CONTENT_NOT_FOUND = 0x2002;
inline constexpr ULONG HMERR_OPEN_LIB_FILE = 0x2003;
inline constexpr ULONG HMERR_READ_LIB_FILE = 0x2004;
inline constexpr ULONG HMERR_CLOSE_LIB_FILE = 0x2005;
inline constexpr ULONG HMERR_INVALID_LIB_FILE = 0x2006;
inline constexpr ULONG HMERR_NO_MEMORY = 0x2007;
inline constexpr ULONG HMERR_ALLOCATE_SEGMENT = 0x2008;
inline constexpr ULONG HMERR_FREE_MEMORY = 0x2009;
inline constexpr ULONG HMERR_PANEL_NOT_FOUND = 0x2010;
inline constexpr ULONG HMERR_DATABASE_NOT_OPEN = 0x2011;
inline constexpr ULONG HMERR_LOAD_DLL = 0x2013;

struct HELPINIT {
    ULONG cb = sizeof(HELPINIT);
    ULONG ulReturnCode = 0;
    const char* pszTutorialName = nullptr;
    UWORD phtHelpTable = 0; // platform::HelpResourceReference(id), or 0
    HMODULE hmodHelpTableModule = NULLHANDLE;
    HMODULE hmodAccelActionBarModule = NULLHANDLE;
    ULONG idAccelTable = 0;
    ULONG idActionBar = 0;
    const char* pszHelpWindowTitle = nullptr;
    ULONG fShowPanelId = CMIC_HIDE_PANEL_ID;
    const char* pszHelpLibraryName = nullptr; // paths with blanks between them; one with blanks in it goes in quotes
};

// Failures leave their HMERR_ code as the thread's last error, and creation also in ulReturnCode.
HWND WinCreateHelpInstance(HAB hab, HELPINIT* init);
bool WinDestroyHelpInstance(HWND instance);

// With the frame that `window` is or lies in. HWND_DESKTOP frees the instance of its frames, and no instance frees the
// frame of its instance.
bool WinAssociateHelpInstance(HWND instance, HWND window);

// The instance of the nearest frame among the window's parents and owners that has one.
HWND WinQueryHelpInstance(HWND window);
