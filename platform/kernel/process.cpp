/*
 * Holds the process's command line and exit list, and ends the process. An initialiser records
 * main's arguments early, and DosGetInfoBlocks later hands out a pointer to them along with blocks
 * kept for the calling thread. DosExit and a return from main both lead to ExitList::Run, which
 * empties the list before static objects are destroyed.
 */
#include "platform/kernel/process.h"

#include "platform/kernel/immortal.h"
#include "platform/kernel/internal/results.h"
#include "platform/kernel/internal/thread.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace platform;

namespace {

struct CommandLine {
    std::string block;
};

// The C library hands main's arguments to initialisers too. This one comes before all static objects.
[[gnu::constructor(101)]] void RecordCommandLine(int count, char** words)
{
    std::string arguments;
    // Words are joined without quoting, so the two words "a b" and "c" can no longer be told from
    // three.
    for (int index = 1; index < count; ++index)
        arguments.append(index > 1 ? " " : "").append(words[index]);
    SetCommandLine(count > 0 ? words[0] : "", arguments);
}

class ExitList {
public:
    void Add(BYTE order, PFNEXITLIST routine)
    {
        std::lock_guard lock(m_mutex);
        // lower_bound stops before equal orders, which puts the newest first: a new 5 in 1, 5, 5
        // goes to index 1.
        m_entries.insert(std::ranges::lower_bound(m_entries, order, {}, &Entry::order), {order, routine});
    }

    bool Remove(PFNEXITLIST routine)
    {
        std::lock_guard lock(m_mutex);
        // Drops every entry of the routine, whatever its order.
        return std::erase_if(m_entries, [routine](const Entry& entry) { return entry.routine == routine; }) > 0;
    }

    void Run()
    {
        MustComplete section;
        // Each entry is removed before its call, and the mutex is free during it. A routine may
        // therefore use DosExitList, and one that calls DosExit continues with the rest of the
        // list instead of starting itself again.
        while (PFNEXITLIST routine = TakeFirst())
            routine(0);
    }

private:
    struct Entry {
        BYTE order;
        PFNEXITLIST routine;
    };

    PFNEXITLIST TakeFirst()
    {
        std::lock_guard lock(m_mutex);
        if (m_entries.empty())
            return nullptr;
        PFNEXITLIST routine = m_entries.front().routine;
        m_entries.erase(m_entries.begin());
        return routine;
    }

    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

// When main returns, its thread_local objects are destroyed before any static one.
[[gnu::constructor]] void RunExitListAfterMain()
{
    struct Trigger {
        ~Trigger() { Immortal<ExitList>().Run(); }
    };
    // Registers the destructor for the thread that runs this initialiser and no other, so the end
    // of another thread does not run the list.
    thread_local Trigger trigger;
}

[[noreturn]] void EndProcess(int exitCode)
{
    Immortal<ExitList>().Run();
    if (!Thread::AreOthersRunning())
        std::exit(exitCode);
    // std::_Exit does not promise to write out buffered output, so it is flushed first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace

APIRET DosGetInfoBlocks(TIB** threadBlock, PIB** processBlock)
{
    Thread& thread = Thread::Current();
    Thread::InfoBlocks& info = thread.Info();
    if (threadBlock) {
        // Filled afresh in each call, so a thread's earlier pointers show the new values too.
        info.system = {thread.Id(), thread.Priority()};
        info.thread.tib_ptib2 = &info.system;
        *threadBlock = &info.thread;
    }
    if (processBlock) {
        info.process = {static_cast<PID>(getpid()), static_cast<PID>(getppid()), Immortal<CommandLine>().block.c_str()};
        *processBlock = &info.process;
    }
    return NO_ERROR;
}

APIRET DosError(ULONG flags)
{
    // Any bit besides the two known ones is refused: 3 passes, 4 does not.
    return flags & ~(FERR_ENABLEHARDERR | FERR_DISABLEEXCEPTION) ? ERROR_INVALID_PARAMETER : NO_ERROR;
}

APIRET DosScanEnv(const char* name, const char** value)
{
    const char* found = std::getenv(name);
    if (!found)
        return ERROR_ENVVAR_NOT_FOUND;
    StoreIfWanted(value, found);
    return NO_ERROR;
}

void DosExit(ULONG action, ULONG result)
{
    Thread& thread = Thread::Current();
    thread.AnnounceEnd(XCPT_PROCESS_TERMINATE);
    // A thread that cannot be killed this way takes the whole process with it, even with
    // EXIT_THREAD.
    if (action == EXIT_THREAD && thread.CanBeKilled())
        thread.Unwind();
    EndProcess(static_cast<int>(result));
}

APIRET DosExitList(ULONG orderAndFunction, PFNEXITLIST routine)
{
    // The low byte is the function: 0x0501 is EXLST_ADD with order 5.
    switch (static_cast<BYTE>(orderAndFunction)) {
    case EXLST_ADD: Immortal<ExitList>().Add(static_cast<BYTE>(orderAndFunction >> 8), routine); return NO_ERROR;
    case EXLST_REMOVE: return Immortal<ExitList>().Remove(routine) ? NO_ERROR : ERROR_INVALID_DATA;
    case EXLST_EXIT: return NO_ERROR;
    default: return ERROR_INVALID_FUNCTION;
    }
}

namespace platform {

void AbortProcess(int exitCode)
{
    std::_Exit(exitCode);
}

void SetCommandLine(std::string_view programName, std::string_view arguments)
{
    // c_str() supplies the last NUL: "a" with "b c" reads a, NUL, b c, NUL, NUL. The assignment
    // may free the old text, so pointers handed out before must not be used afterwards.
    Immortal<CommandLine>().block = std::string(programName) + '\0' + std::string(arguments) + '\0';
}

} // namespace platform
