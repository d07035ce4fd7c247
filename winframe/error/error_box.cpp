/*
 * Turns return codes and window system errors into message boxes. RyErrorMsg has LookUp fetch the
 * system's message, Compose add the function and context, and RyErrorBox show the result. A
 * look-up that fails gets a box of its own first, then the original error follows with its number
 * as text. CRyPMError builds its text from the error record of an anchor block instead.
 */
#include "winframe/error/error_box.h"

#include "base/text/string.h"
#include "winframe/error/error_window.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr char kSystemMessageFile[] = "OSO001.MSG";
constexpr ULONG kLongestMessage = 2000;

struct SLookup {
    std::string file;
    std::string text;
    APIRET error = NO_ERROR;
};

HWND VisibleAncestor(HWND window)
{
    // Climbs past hidden windows. A handle that is not valid, or a climb that ends at the desktop,
    // gives HWND_DESKTOP.
    while (RyIsWindow(window) && !WinIsWindowVisible(window))
        window = RyParent(window);
    return RyIsWindow(window) && !RyIsDesktop(window) ? window : HWND_DESKTOP;
}

std::string FindMessageFile(const char* name)
{
    char path[CCHMAXPATH];
    // If the search along DPATH fails, the bare name is left for DosGetMessage to resolve.
    return DosSearchPath(SEARCH_ENVIRONMENT, "DPATH", name, path, sizeof path) == NO_ERROR ? path : name;
}

void Retrieve(SLookup& lookup, APIRET returnCode, std::initializer_list<const char*> inserts)
{
    char text[kLongestMessage];
    ULONG length = 0;
    lookup.error = DosGetMessage(inserts.begin(), static_cast<ULONG>(inserts.size()), text, sizeof text, returnCode,
        lookup.file.c_str(), &length);
    lookup.text.assign(text, lookup.error ? 0 : length);
}

// A message with exactly one place for an insert takes the context there.
SLookup LookUp(APIRET returnCode, const char* context, const char* messageFile)
{
    SLookup lookup{FindMessageFile(messageFile ? messageFile : kSystemMessageFile)};
    // The first call passes no inserts, so the places for them are still in the text and can be
    // counted.
    Retrieve(lookup, returnCode, {});
    if (context && std::count(lookup.text.begin(), lookup.text.end(), '%') == 1)
        Retrieve(lookup, returnCode, {context});
    else if (context)
        Retrieve(lookup, returnCode, {"???", context});

    // The message's own line end would stand as an empty line before whatever follows it.
    while (!lookup.text.empty() && (lookup.text.back() == '\n' || lookup.text.back() == '\r'))
        lookup.text.pop_back();
    std::replace(lookup.text.begin(), lookup.text.end(), '\n', ' ');
    // The caller still gets a usable text: for return code 5 it is "Returncode 5". The error stays
    // in the result, so RyErrorMsg can report it.
    if (lookup.error)
        lookup.text = RyFormat("Returncode %u", returnCode);
    return lookup;
}

std::string Compose(const SLookup& lookup, const char* function, const char* context)
{
    std::string text = lookup.text;
    if (function)
        text = RyFormat("In der Funktion '%s' ist ein Fehler aufgetreten.\n\n", function) + text;
    // The context is left out if the message already shows it, as it does after taking it as an
    // insert.
    if (context && text.find(context) == std::string::npos)
        text += RyFormat("\n\nKontext = %s", context);
    return text;
}

bool IsReportable(APIRET returnCode)
{
    // An inaccessible message file is not reported either, so a system without one does not get a
    // second box for every error.
    return returnCode != NO_ERROR && returnCode != ERROR_MR_UN_ACC_MSGF;
}

// Should this look-up fail as well, the box shows the number and that is the end of it.
void ReportFailedLookup(HWND owner, const char* title, const SLookup& failed)
{
    const char* context = failed.file.c_str();
    // Calls LookUp directly and not RyErrorMsg, which would come back here if the look-up kept
    // failing.
    const std::string text = Compose(LookUp(failed.error, context, nullptr), "DosGetMessage", context);
    RyErrorBox(owner, text.c_str(), title, 0, MB_CANCEL | MB_ERROR, failed.error);
}

std::string Details(const ERRINFO& info)
{
    const auto* record = reinterpret_cast<const char*>(&info);
    // The record holds the offset of an array of 16-bit offsets, one for each detail level, and
    // each of these leads to a string. All are counted from the start of the record.
    platform::ByteReader offsets(platform::AsBytes(record + info.offaoffszMsg, info.cDetailLevel * sizeof(USHORT)));
    std::string details;
    while (offsets.Remaining() > 0)
        details += record + offsets.Read<USHORT>();
    return details;
}

} // namespace

ULONG RyErrorBox(HWND owner, const char* text, const char* title, ULONG helpId, ULONG style, APIRET returnCode)
{
    if (RyIsThreadInCleanup())
        return 0;

    // Only the low 16 bits count as a help id, so 0x10000 gives no help button.
    if (LOUSHORT(helpId) != 0)
        style |= MB_HELP;
    RyErrorRequest request{text, title, VisibleAncestor(owner), LOUSHORT(helpId), LOUSHORT(style), returnCode};
    request.given = owner;
    RyServeErrorRequest(request);
    return request.result;
}

ULONG RyErrorMsg(HWND owner, APIRET returnCode, const char* title, const char* function, const char* context,
    ULONG helpId, ULONG style, const char* messageFile)
{
    if (!IsReportable(returnCode))
        return 0;

    const SLookup lookup = LookUp(returnCode, context, messageFile);
    if (IsReportable(lookup.error))
        ReportFailedLookup(owner, title, lookup);
    const std::string text = Compose(lookup, function, context);
    return RyErrorBox(owner, text.c_str(), title, helpId, (style ? style : MB_CANCEL) | MB_ERROR, returnCode);
}

CRyPMError::CRyPMError(HAB anchorBlock, void (*describe)(ULONG, CMem&))
{
    ERRINFO* info = WinGetErrorInfo(anchorBlock);
    // Without a record there is just the error id, and the text ends after its first line.
    m_id = info ? info->idError : WinGetLastError(anchorBlock);
    m_text = RyFormat("ErrorID = %08X\n", m_id);
    if (!info)
        return;

    CString description;
    describe(m_id, description);
    // Details copies the strings out of the record, so this must come before the record is freed.
    m_text += RyFormat("%s\n\nAdditional infomation:\n", description.Text()) + Details(*info);
    WinFreeErrorInfo(info);
}
