/*
 * Answers questions about limits and counters one index at a time, and questions about processes
 * and modules in two passes. In the first pass SystemState gathers process ids, executables and
 * mapped libraries from the host. In the second, Store lays them out in the caller's buffer
 * through a RecordBuffer: the head, then the process list, then each module name with its record.
 * The records point into that same buffer, so they lose their meaning when it is moved or freed.
 */
#include "platform/kernel/system_state.h"

#include "platform/kernel/host_path.h"
#include "platform/kernel/internal/host_time.h"
#include "platform/kernel/internal/module_names.h"
#include "platform/kernel/internal/proc_files.h"
#include "platform/kernel/internal/process_ids.h"
#include "platform/kernel/internal/results.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <map>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// The level of the interfaces that the layer offers: version 4, with its notebook style.
constexpr ULONG kVersionMajor = 20;
constexpr ULONG kVersionMinor = 40;

std::uint64_t SecondsSinceEpoch()
{
    return std::chrono::duration_cast<std::chrono::seconds>(TimeSinceEpoch()).count();
}

ULONG SystemValue(ULONG index)
{
    switch (index) {
    case QSV_MAX_PATH_LENGTH: return CCHMAXPATH;
    case QSV_BOOT_DRIVE: return kRootDrive;
    case QSV_PAGE_SIZE: return kPageSize;
    case QSV_VERSION_MAJOR: return kVersionMajor;
    case QSV_VERSION_MINOR: return kVersionMinor;
    case QSV_MS_COUNT: return MillisecondCount();
    case QSV_TIME_LOW: return static_cast<ULONG>(SecondsSinceEpoch());
    // Stays 0 as long as the seconds fit into the 32 bits of QSV_TIME_LOW.
    case QSV_TIME_HIGH: return static_cast<ULONG>(SecondsSinceEpoch() >> 32);
    case QSV_TOTPHYSMEM: return QueryHostMemory("MemTotal");
    case QSV_TOTAVAILMEM: return QueryHostMemory("MemAvailable");
    case QSV_MAX_COMP_LENGTH: return NAME_MAX;
    default: return 0;
    }
}

// Signal 0 is not delivered but just tests the target; EPERM means that the process exists under
// another user. The limit keeps the cast from going negative, which kill would read as a process
// group. 0 would mean the caller's own group, so DosQuerySysState does not ask for it.
bool ProcessExists(PID process)
{
    return process <= INT_MAX && (kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
}

// Hands out the caller's buffer piece by piece; null when it is used up.
class RecordBuffer {
public:
    RecordBuffer(void* buffer, std::size_t size)
        : m_next(buffer)
        , m_room(size)
    {
    }

    // std::align skips to the next aligned address and takes the padding off m_room as well: after
    // a 6-byte name at offset 16, a record aligned to 8 starts at 24. When the items do not fit,
    // it changes nothing.
    template <typename T>
    T* Add(const T* items, std::size_t count = 1)
    {
        if (!std::align(alignof(T), sizeof(T) * count, m_next, m_room))
            return nullptr;
        T* copy = static_cast<T*>(m_next);
        m_next = std::uninitialized_copy_n(items, count, copy);
        m_room -= sizeof(T) * count;
        return copy;
    }

    // Writes the new record's address where link points, then moves link on to that record's own
    // pNextRec. Records come in with a null pNextRec, so the list is properly ended after each
    // step, also when the buffer runs out.
    template <typename Record>
    bool Append(Record**& link, const Record& record)
    {
        *link = Add(&record);
        if (!*link)
            return false;
        link = &(*link)->pNextRec;
        return true;
    }

private:
    void* m_next;
    std::size_t m_room;
};

class SystemState {
public:
    explicit SystemState(ULONG entities)
        : m_entities(entities)
    {
    }

    void AddProcess(PID process)
    {
        std::string directory = std::to_string(process);
        char buffer[PATH_MAX];
        std::string_view executable = ReadExecutablePath(directory.c_str(), buffer);
        // 0 when the executable cannot be read or modules were not asked for; the process still
        // gets its record, but its libraries are skipped.
        USHORT module = executable.empty() ? 0 : AddModule(executable, ModuleKind::Program);
        if (m_entities & QS_PROCESS)
            m_processes.push_back({nullptr, process, module});
        if (module)
            AddLibraries("/proc/" + directory + "/maps", executable);
    }

    bool Store(RecordBuffer buffer) const
    {
        QSPTRREC empty{};
        QSPTRREC* head = buffer.Add(&empty);
        if (!head)
            return false;
        QSPREC** processLink = &head->pProcRec;
        for (const QSPREC& process : m_processes) {
            if (!buffer.Append(processLink, process))
                return false;
        }
        QSLREC** moduleLink = &head->pLibRec;
        for (const auto& [path, handle] : m_modules) {
            // The name goes in before its record, which needs the address; the extra byte is the
            // NUL.
            const char* name = buffer.Add(path.c_str(), path.size() + 1);
            if (!name || !buffer.Append(moduleLink, QSLREC{nullptr, handle, name}))
                return false;
        }
        return true;
    }

private:
    USHORT AddModule(std::string_view hostPath, ModuleKind kind)
    {
        if (!(m_entities & QS_MTE))
            return 0;
        // The first module gets 1, which leaves 0 for "unknown". A path that is already there
        // keeps its number, so a library used by ten processes is listed once.
        return m_modules.try_emplace(ModulePath(hostPath, kind), m_modules.size() + 1).first->second;
    }

    void AddLibraries(const std::string& mapsFile, std::string_view executable)
    {
        LineReader lines(mapsFile.c_str());
        while (auto line = lines.Next()) {
            HostMapping mapping = ParseMapping(*line);
            std::string_view path = WithoutDeletedMark(mapping.path);
            // A file can be mapped in several pieces, and the executable one is enough to show a
            // library. The program itself is left out because AddProcess has added it as such.
            if ((mapping.memory.flags & PAG_EXECUTE) && !path.empty() && path != executable)
                AddModule(path, ModuleKind::Library);
        }
    }

    ULONG m_entities;
    std::vector<QSPREC> m_processes;
    std::map<std::string, USHORT> m_modules;
};

} // namespace

APIRET DosQuerySysInfo(ULONG first, ULONG last, void* values, ULONG size)
{
    if (first == 0 || first > last || last > QSV_MAX_COMP_LENGTH)
        return ERROR_INVALID_PARAMETER;
    // Checked before anything is written; indexes 5 to 10 need room for 6 values, gaps included.
    if (size < (last - first + 1) * sizeof(ULONG))
        return ERROR_BUFFER_OVERFLOW;
    auto* next = static_cast<BYTE*>(values); // may be unaligned
    for (ULONG index = first; index <= last; ++index, next += sizeof(ULONG))
        StoreRecord(SystemValue(index), next, sizeof(ULONG));
    return NO_ERROR;
}

APIRET DosQuerySysState(ULONG entities, ULONG, PID process, TID, void* buffer, ULONG size)
{
    if (process && !ProcessExists(process))
        return ERROR_INVALID_PROCID;
    SystemState state(entities);
    for (PID id : process ? std::set{process} : ListProcessIds("/proc"))
        state.AddProcess(id);
    // On overflow the buffer may already hold the records that did fit.
    return state.Store({buffer, size}) ? NO_ERROR : ERROR_BUFFER_OVERFLOW;
}
