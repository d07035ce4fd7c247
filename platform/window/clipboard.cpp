#include "platform/window/clipboard.h"

#include "platform/kernel/code_page.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/memory.h"
#include "platform/window/errors.h"
#include "platform/window/internal/message_queue.h"

#include <cstring>

using namespace platform;
using namespace platform::win;

namespace {

// Under the desktop lock. A queue that goes has closed the clipboard thereby.
HMQ opener = NULLHANDLE;

bool RequireOpen()
{
    DesktopLock lock;
    return (CurrentQueue() && CurrentQueue()->handle == opener) || SetLastError(PMERR_CLIPBOARD_NOT_OPEN);
}

std::string WithLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            result += lineEnd;
        else if (text.substr(i, 2) != "\r\n")
            result += text[i];
    }
    return result;
}

} // namespace

std::string platform::ClipboardText()
{
    return WithLineEnds(FromUtf8(TheDisplay().ClipboardText()), "\r\n");
}

void platform::SetClipboardText(std::string_view text)
{
    TheDisplay().SetClipboardText(ToUtf8(WithLineEnds(text, "\n")));
}

bool WinOpenClipbrd(HAB)
{
    const Queue* queue = RequireCurrentQueue();
    if (!queue)
        return false;
    DesktopLock lock;
    if (opener != queue->handle && TheDesktop().queues.Find(opener))
        return SetLastError(PMERR_CLIPBOARD_NOT_OPEN);
    opener = queue->handle;
    return true;
}

bool WinCloseClipbrd(HAB)
{
    if (!RequireOpen())
        return false;
    DesktopLock lock;
    opener = NULLHANDLE;
    return true;
}

bool WinEmptyClipbrd(HAB)
{
    if (!RequireOpen())
        return false;
    SetClipboardText("");
    return true;
}

bool WinSetClipbrdData(HAB, UWORD data, ULONG format, ULONG formatInfo)
{
    if (!RequireOpen())
        return false;
    auto* text = reinterpret_cast<char*>(data);
    ULONG size = ~ULONG{0};
    ULONG attributes = 0;
    if (format != CF_TEXT || formatInfo != CFI_POINTER || DosQueryMem(text, &size, &attributes) != NO_ERROR
        || !(attributes & PAG_READ))
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    SetClipboardText({text, strnlen(text, size)});
    DosFreeMem(text);
    return true;
}
