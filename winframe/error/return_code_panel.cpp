// The help panel of an error box, composed from the system's advice on a return code.
#include "base/text/string.h"
#include "platform/kernel/immortal.h"
#include "winframe/error/error_box.h"
#include "winframe/error/error_window.h"

#include <atomic>

namespace {

constexpr char kHelpManager[] = "HELPMGR.DLL";
constexpr char kAdviceFile[] = "OSO001H.MSG";
constexpr ULONG kLongestAdvice = 4000;

// Loaded once and never freed.
class CPanelFunctions {
public:
    CPanelFunctions()
    {
        char detail[CCHMAXPATH];
        if (DosLoadModule(detail, sizeof detail, kHelpManager, &m_module) != NO_ERROR)
            failure = RyFormat("can't laod %s", kHelpManager);
        Load(initialize, ORD_DDFINITIALIZE, "DdfInitialize");
        Load(paragraph, ORD_DDFPARA, "DdfPara");
        Load(setFormat, ORD_DDFSETFORMAT, "DdfSetFormat");
        Load(text, ORD_DDFTEXT, "DdfText");
    }

    decltype(&DdfInitialize) initialize = nullptr;
    decltype(&DdfPara) paragraph = nullptr;
    decltype(&DdfSetFormat) setFormat = nullptr;
    decltype(&DdfText) text = nullptr;
    std::string failure; // the first one
    std::atomic_flag failureReported;

private:
    template <typename Function>
    void Load(Function& function, ULONG ordinal, const char* name)
    {
        PFN entry = nullptr;
        if (failure.empty() && DosQueryProcAddr(m_module, ordinal, nullptr, &entry) != NO_ERROR)
            failure = RyFormat("can't laod %s from %s", name, kHelpManager);
        function = reinterpret_cast<Function>(entry);
    }

    HMODULE m_module = NULLHANDLE;
};

// With line feeds alone between the lines. A code without advice gets a panel with its number alone: a box about the
// missing advice would only stand in the way of the panel.
std::string Advice(APIRET returnCode)
{
    std::string advice(kLongestAdvice, '\0');
    ULONG length = 0;
    if (DosGetMessage(nullptr, 0, advice.data(), kLongestAdvice, returnCode, kAdviceFile, &length) != NO_ERROR)
        return {};
    advice.resize(std::min(length, kLongestAdvice));
    std::erase(advice, '\r');
    return advice;
}

} // namespace

HDDF RyHM_QUERY_DDF_DATA(HWND window, HWND helpInstance, const char* title, APIRET returnCode)
{
    auto& functions = platform::Immortal<CPanelFunctions>();
    if (!functions.failure.empty()) {
        if (!functions.failureReported.test_and_set())
            WinMessageBox(HWND_DESKTOP, window, functions.failure.c_str(), title, 0, MB_ERROR | MB_MOVEABLE);
        return NULLHANDLE;
    }

    const HDDF panel = functions.initialize(helpInstance, 0, 0);
    if (!panel)
        return NULLHANDLE;
    functions.paragraph(panel);
    functions.text(panel, RyFormat("Informationen zum Returncode %u", returnCode).c_str());

    const std::string advice = Advice(returnCode);
    functions.paragraph(panel);
    functions.setFormat(panel, 0);
    functions.text(panel, advice.c_str());
    return panel;
}
