#include "app/driver/driver_binding.h"

#include "base/memory/allocator.h"
#include "base/text/text_functions.h"
#include "platform/kernel/dos.h"

#include <atomic>
#include <cstdio>

namespace {

constexpr ULONG kFailureNameSize = 512;
constexpr ULONG kSystemStateStep = 64 * 1024;

// Counts the threads inside a stretch of code. A thread enters before it looks at what it is about to call, so that
// whoever takes that away and then finds the count at 0 knows that nobody uses it.
class CVisit {
public:
    explicit CVisit(std::atomic<ULONG>& visitors)
        : m_visitors(visitors)
    {
        ++m_visitors;
    }
    ~CVisit() { --m_visitors; }

private:
    std::atomic<ULONG>& m_visitors;
};

struct {
    std::atomic<HMODULE> module;
    std::atomic<decltype(&Init)> init;
    std::atomic<decltype(&DeInit)> deInit;
    std::atomic<decltype(&Command)> command;
    std::atomic<bool> started;
    std::atomic<ULONG> callers;
} library;

struct {
    std::atomic<DriverCallback> function;
    std::atomic<ULONG> callers;
} listener;

void Forward(void* user, const char* text, std::uint32_t flags)
{
    // Busy threads that are no longer heard must not keep the count from reaching 0.
    if (!listener.function)
        return;
    CVisit visit(listener.callers);
    if (DriverCallback callback = listener.function; callback && text)
        callback(user, text, flags);
}

template <typename Function>
Function Resolve(const char* name)
{
    PFN entry = nullptr;
    if (APIRET rc = DosQueryProcAddr(library.module, 0, name, &entry))
        std::printf("could not load function %s, rc = %u\n", name, rc);
    return reinterpret_cast<Function>(entry);
}

// A driver may write into its argument, so it never gets the caller's own text.
ULONG CallCommand(const char* command, std::string* argument)
{
    CVisit visit(library.callers);
    auto entry = library.command.load();
    if (!entry)
        return kDriverNotBound;
    if (argument && argument->size() < DRV_ARGUMENT_SIZE)
        argument->resize(DRV_ARGUMENT_SIZE);
    return entry(command, argument ? argument->data() : nullptr);
}

// Null when the process has gone.
RyPointer<QSPTRREC> QueryLoadedModules(PID process)
{
    for (ULONG size = kSystemStateStep;; size += kSystemStateStep) {
        RyPointer<QSPTRREC> state(static_cast<QSPTRREC*>(RyMalloc(nullptr, size)));
        APIRET rc = DosQuerySysState(QS_PROCESS | QS_MTE, 0, process, 0, state.get(), size);
        if (rc != ERROR_BUFFER_OVERFLOW)
            return rc == NO_ERROR ? std::move(state) : nullptr;
    }
}

std::string_view FileNameOf(std::string_view path)
{
    return path.substr(path.find_last_of("\\/") + 1);
}

} // namespace

bool DrvLoad(const char* name)
{
    DrvUnload();
    char failure[kFailureNameSize] = "";
    HMODULE module = NULLHANDLE;
    if (APIRET rc = DosLoadModule(failure, sizeof failure, name, &module)) {
        std::printf("could not load ZENDRIK.DLL, rc = %u\n", rc);
        if (*failure)
            std::printf("additional information:\n%s\n", failure);
        return false;
    }
    library.module = module;

    auto init = Resolve<decltype(&Init)>("Init");
    auto deInit = init ? Resolve<decltype(&DeInit)>("DeInit") : nullptr;
    auto command = deInit ? Resolve<decltype(&Command)>("Command") : nullptr;
    if (!command)
        return false;
    library.init = init;
    library.deInit = deInit;
    library.command = command;
    return true;
}

void DrvInit(const std::string& configPath, DriverCallback callback, void* user)
{
    CVisit visit(library.callers);
    if (auto init = library.init.load()) {
        listener.function = callback;
        init(platform::ToHostPath(configPath).c_str(), Forward, user);
        library.started = true;
    }
}

void DrvDeInit()
{
    CVisit visit(library.callers);
    if (auto deInit = library.deInit.load(); deInit && library.started.exchange(false))
        deInit();
}

APIRET DrvUnload()
{
    library.init = nullptr;
    library.deInit = nullptr;
    library.command = nullptr;
    library.started = false;
    listener.function = nullptr;
    while (listener.callers != 0)
        DosSleep(1);

    // The layer looks after the library's own threads; one of ours that is stuck inside it is our concern.
    HMODULE module = library.module.exchange(NULLHANDLE);
    if (module == NULLHANDLE)
        return NO_ERROR;
    return library.callers == 0 ? DosFreeModule(module) : ERROR_THREAD_NOT_TERMINATED;
}

ULONG DrvCommand(const char* command, const char* argument)
{
    std::string copy = argument ? argument : "";
    return CallCommand(command, argument ? &copy : nullptr);
}

ULONG DrvCommandWithNumber(const char* command, ULONG number)
{
    return DrvCommand(command, std::to_string(number).c_str());
}

std::string DrvQueryText(const char* command)
{
    std::string answer;
    CallCommand(command, &answer);
    return answer.substr(0, answer.find('\0'));
}

HMODULE DrvFindModule(std::string fileName, PID process)
{
    fileName = FileNameOf(fileName);
    RyMapCase(fileName.data(), fileName.size());
    // The system reports the host's ".so" as ".DLL".
    if (fileName.ends_with(".SO"))
        fileName.replace(fileName.rfind('.'), std::string::npos, ".DLL");

    RyPointer<QSPTRREC> state = QueryLoadedModules(process);
    for (const QSLREC* module = state ? state->pLibRec : nullptr; module; module = module->pNextRec) {
        if (FileNameOf(module->pName) == fileName)
            return module->hmte;
    }
    return fileName.find('.') == std::string::npos ? DrvFindModule(fileName + ".DLL", process) : NULLHANDLE;
}
