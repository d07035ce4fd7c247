/*
 * Allocates memory in whole pages, records it in a table, and answers which object an address
 * belongs to and whether it can be read. Queries try the cheap sources first: the caller's own
 * stack, the main heap, the program's image and the table. Only then do they turn to the host, by
 * probing pages or reading /proc/self/maps. DosAllocMem and DosFreeMem change the table under
 * objectsMutex, which the lookups take as well.
 */
#include "platform/kernel/memory.h"

#include "platform/kernel/internal/proc_files.h"
#include "platform/kernel/internal/results.h"
#include "platform/kernel/internal/thread.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <link.h>
#include <map>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>

using namespace platform;

namespace {

constexpr ULONG kRights = PAG_READ | PAG_WRITE | PAG_EXECUTE;
constexpr ULONG kDataFlags = PAG_READ | PAG_WRITE | PAG_COMMIT;

using Found = std::optional<MemoryObject>;

// The table is made by the first allocation, never by a query.
constinit std::mutex objectsMutex;
// Keyed by base address.
constinit std::map<UWORD, MemoryObject>* objects = nullptr;

// The unsigned subtraction checks both ends at once. With base 0x1000 and size 0x2000, 0x2FFF is
// inside and 0x3000 is not, while 0xFFF wraps to a huge offset and fails too.
Found IfInside(UWORD address, const MemoryObject& object)
{
    return address - object.base < object.size ? Found(object) : std::nullopt;
}

Found FindAllocated(UWORD address)
{
    std::lock_guard lock(objectsMutex);
    if (!objects)
        return std::nullopt;
    // The first object that starts above the address; only the one before it can hold the address.
    auto above = objects->upper_bound(address);
    return above == objects->begin() ? std::nullopt : IfInside(address, std::prev(above)->second);
}

Found AskHost(UWORD address)
{
    LineReader lines("/proc/self/maps");
    while (auto line = lines.Next()) {
        MemoryObject mapping = ParseMapping(*line).memory;
        // The host lists mappings in ascending order, so the first one that ends above the address
        // either holds it or shows that it lies in a gap.
        if (address < mapping.base + mapping.size)
            return IfInside(address, mapping);
    }
    return std::nullopt;
}

// Only the part in use: what lies below may not be mapped yet.
Found FindInOwnStack(UWORD address)
{
    const TIB& info = Thread::Current().Info().thread;
    auto bottom = reinterpret_cast<UWORD>(info.tib_pstack);
    auto top = reinterpret_cast<UWORD>(info.tib_pstacklimit);
    auto here = reinterpret_cast<UWORD>(__builtin_frame_address(0));
    // A frame below the bottom means that this code runs on another stack. If the bounds were
    // never set, the size below is 0 and nothing is inside.
    if (here < bottom || address < here)
        return std::nullopt;
    return IfInside(address, {bottom, top - bottom, kDataFlags});
}

Found FindInMainHeap(UWORD address)
{
    auto end = reinterpret_cast<UWORD>(sbrk(0));
    // The host is asked only once, for the heap's base. The end is read afresh on each call,
    // because the heap grows and shrinks there.
    static const Found heap = AskHost(end - 1);
    return heap ? IfInside(address, {heap->base, end - heap->base, kDataFlags}) : std::nullopt;
}

// The first module that the loader lists is the program. Its mappings never change.
class ProgramImage {
public:
    ProgramImage() { dl_iterate_phdr(AddSegments, this); }

    Found Find(UWORD address) const
    {
        for (const MemoryObject& mapping : m_mappings) {
            if (Found found = IfInside(address, mapping))
                return found;
        }
        return std::nullopt;
    }

private:
    static int AddSegments(dl_phdr_info* module, std::size_t, void* image)
    {
        auto& mappings = static_cast<ProgramImage*>(image)->m_mappings;
        UWORD end = 0;
        // The end of the program's highest segment, beyond which mappings belong to something
        // else.
        for (const auto& segment : std::span(module->dlpi_phdr, module->dlpi_phnum))
            end = std::max<UWORD>(end, module->dlpi_addr + segment.p_vaddr + segment.p_memsz);

        LineReader lines("/proc/self/maps");
        auto next = mappings.begin();
        for (auto line = lines.Next(); line && next != mappings.end(); line = lines.Next()) {
            MemoryObject mapping = ParseMapping(*line).memory;
            if (mapping.base >= end)
                break;
            // A mapping may run on past the program. With end at 0x5000, one at 0x4000 of size
            // 0x3000 is cut to 0x1000.
            mapping.size = std::min(mapping.size, end - mapping.base);
            if (mapping.base >= module->dlpi_addr)
                *next++ = mapping;
        }
        // Anything but 0 stops the iteration, so only the first module is seen.
        return 1;
    }

    // Unused entries have size 0 and so match no address. Mappings beyond the eighth are left to
    // the later lookups.
    std::array<MemoryObject, 8> m_mappings{};
};

Found FindKnown(UWORD address)
{
    // Read on the first call and kept from then on.
    static const ProgramImage image;
    if (Found found = FindInOwnStack(address))
        return found;
    if (Found found = FindInMainHeap(address))
        return found;
    if (Found found = image.Find(address))
        return found;
    return FindAllocated(address);
}

// Has the host read one byte of each page. Nothing when the host does not offer that.
std::optional<bool> ProbePages(UWORD address, UWORD end)
{
    constexpr std::size_t kBatch = 64;
    while (address < end) {
        iovec pages[kBatch];
        std::size_t count = 0;
        // Moves on to the start of the next page: with pages of 4096 bytes, 0x1234 is followed by
        // 0x2000.
        for (; count < kBatch && address < end; address = (address | (kPageSize - 1)) + 1)
            pages[count++] = {reinterpret_cast<void*>(address), 1};
        char bytes[kBatch];
        iovec sink{bytes, count};
        // The bare system call, because the sanitizers' wrapper objects to memory that the program has freed.
        long read = syscall(SYS_process_vm_readv, getpid(), &sink, 1, pages, count, 0);
        // EFAULT is an answer, namely that the first page cannot be read, and the comparison below
        // turns it into false. Any other error says nothing about the memory.
        if (read < 0 && errno != EFAULT)
            return std::nullopt;
        // A short count means that the host stopped at a page it could not read.
        if (read != static_cast<long>(count))
            return false;
    }
    return true;
}

// The end is exclusive. A range that runs past the object is refused, whatever lies behind it.
bool HoldsReadable(const MemoryObject& object, UWORD end)
{
    return (object.flags & PAG_READ) && (object.flags & PAG_COMMIT) && end <= object.base + object.size;
}

int HostProtection(ULONG flags)
{
    // Memory that is not committed holds its addresses but allows no access.
    if (!(flags & PAG_COMMIT))
        return PROT_NONE;
    return (flags & PAG_READ ? PROT_READ : 0) | (flags & PAG_WRITE ? PROT_WRITE : 0)
        | (flags & PAG_EXECUTE ? PROT_EXEC : 0);
}

} // namespace

APIRET DosAllocMem(void** base, ULONG size, ULONG flags)
{
    if (!base || size == 0 || !(flags & kRights))
        return ERROR_INVALID_PARAMETER;
    // Rounds up to whole pages, so 5000 bytes become 8192 with pages of 4096. Widening first keeps
    // a size near the top of ULONG from wrapping.
    std::size_t pageBytes = (std::size_t{size} + kPageSize - 1) / kPageSize * kPageSize;
    int sharing = flags & PAG_SHARED ? MAP_SHARED : MAP_PRIVATE;
    void* memory = mmap(nullptr, pageBytes, HostProtection(flags), sharing | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return ERROR_NOT_ENOUGH_MEMORY;

    // Records the rounded size, and of the flags only those that DosQueryMem reports.
    MemoryObject object{reinterpret_cast<UWORD>(memory), pageBytes, flags & (kRights | PAG_COMMIT | PAG_SHARED)};
    std::lock_guard lock(objectsMutex);
    if (!objects)
        objects = new std::map<UWORD, MemoryObject>;
    objects->emplace(object.base, object);
    *base = memory;
    return NO_ERROR;
}

// Only unnamed shared memory is offered; a name is refused.
APIRET DosAllocSharedMem(void** base, const char* name, ULONG size, ULONG flags)
{
    return name ? ERROR_INVALID_PARAMETER : DosAllocMem(base, size, flags | PAG_SHARED);
}

APIRET DosFreeMem(void* base)
{
    std::lock_guard lock(objectsMutex);
    if (!objects)
        return ERROR_INVALID_ADDRESS;
    // Only the exact base of an allocation is found; an address further inside gives
    // ERROR_INVALID_ADDRESS.
    auto entry = objects->extract(reinterpret_cast<UWORD>(base));
    return entry ? HostResult(munmap(base, entry.mapped().size)) : ERROR_INVALID_ADDRESS;
}

APIRET DosQueryMem(const void* pointer, ULONG* size, ULONG* flags)
{
    auto address = reinterpret_cast<UWORD>(pointer);
    Found object = FindKnown(address);
    if (!object)
        object = AskHost(address);
    if (!object)
        return ERROR_INVALID_ADDRESS;

    std::size_t offset = address - object->base;
    // On entry the length that the caller asks about, on return at most what is left of the
    // object. At offset 5000 of 8192 bytes, a request for 10000 becomes 3192.
    if (size)
        *size = static_cast<ULONG>(std::min<std::size_t>(*size, object->size - offset));
    // PAG_BASE is set for any address in the object's first page, not just for the base itself.
    StoreIfWanted(flags, object->flags | (offset < kPageSize ? PAG_BASE : 0));
    return NO_ERROR;
}

APIRET DosMemAvail(ULONG* available)
{
    *available = QueryHostMemory("MemAvailable");
    return NO_ERROR;
}

namespace platform {

std::optional<MemoryObject> FindMemoryObject(const void* pointer)
{
    auto address = reinterpret_cast<UWORD>(pointer);
    // Passes over FindKnown, whose stack lookup needs the bounds in Thread::Current. StandIn calls
    // this to obtain those very bounds.
    Found object = FindAllocated(address);
    return object ? object : AskHost(address);
}

bool IsReadableMemory(const void* pointer, std::size_t size)
{
    auto address = reinterpret_cast<UWORD>(pointer);
    // A size of 0 is tested as one byte. A range that wraps past the top of the address space is
    // refused.
    UWORD end = address + std::max<std::size_t>(size, 1);
    if (end < address)
        return false;
    // A known object settles the matter without a call to the host.
    if (Found known = FindKnown(address))
        return HoldsReadable(*known, end);
    if (std::optional<bool> isReadable = ProbePages(address, end))
        return *isReadable;
    // Reached only when the host does not offer probing.
    Found mapping = AskHost(address);
    return mapping && HoldsReadable(*mapping, end);
}

} // namespace platform
