// Reporting failures to the user, from any thread.
#pragma once

#include "platform/controls/controls.h"
#include "winframe/error/error_texts.h"

#include <string>

// Shows a message box, also on a thread without a queue and for an owner that is hidden or gone. A help id adds a Help
// button if the owner's window object has help, and its panel explains the return code. Returns MBID_..., or 0 when
// nothing was shown, as during the calling thread's clean-up.
ULONG RyErrorBox(HWND owner, const char* text, const char* title, ULONG helpId, ULONG style, APIRET returnCode = 0);

// An error box with the system's text for a return code; the function's name and the context are optional.
ULONG RyErrorMsg(HWND owner, APIRET returnCode, const char* title, const char* function, const char* context,
    ULONG helpId = 0, ULONG style = 0, const char* messageFile = nullptr);

// The window system's last error, as a text for a box.
class CRyPMError {
public:
    // The Help Manager's ids overlap the window system's, so after one of its calls pass RyHMErrorText.
    explicit CRyPMError(HAB anchorBlock, void (*describe)(ULONG errorId, CMem& text) = RyPMErrorText);

    ULONG Id() const { return m_id; }
    const std::string& Text() const { return m_text; }

private:
    ULONG m_id = 0;
    std::string m_text;
};
