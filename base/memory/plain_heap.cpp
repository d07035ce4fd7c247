#include "base/memory/plain_heap.h"

#include "base/system/tones.h"
#include "base/trap/guarded_call.h"
#include "platform/kernel/immortal.h"

#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace {

class LiveBlocks {
public:
    void Add(const void* block, std::size_t size)
    {
        std::lock_guard lock(m_mutex);
        m_sizes[Key(block)] = size;
    }

    bool Remove(const void* block)
    {
        std::lock_guard lock(m_mutex);
        return m_sizes.erase(Key(block)) != 0;
    }

    std::size_t SizeOf(const void* block)
    {
        std::lock_guard lock(m_mutex);
        auto found = m_sizes.find(Key(block));
        return found == m_sizes.end() ? 0 : found->second;
    }

private:
    // Inverted, so that a leak checker does not take the registry for an owner.
    static UWORD Key(const void* block) { return ~ToWord(block); }

    std::mutex m_mutex;
    std::unordered_map<UWORD, std::size_t> m_sizes;
};

LiveBlocks& Live()
{
    return platform::Immortal<LiveBlocks>();
}

} // namespace

void* _RyMalloc(void* pointer, std::size_t size)
{
    CRyTrapFrame frame("_RyMalloc", 0, 0, 0, pointer, size);
    if (size == 0) {
        _RyFree(&pointer);
        return nullptr;
    }
    if (pointer && !Live().Remove(pointer)) {
        RyBeep(kUnknownBlockTune);
        pointer = nullptr;
    }

    void* block = pointer ? std::realloc(pointer, size) : std::malloc(size);
    if (!block)
        RyRaiseFatal({ToWord(pointer), size});
    Live().Add(block, size);
    return block;
}

void _RyFree(void** pointer)
{
    if (!*pointer || !Live().Remove(*pointer))
        return;
    std::free(*pointer);
    *pointer = nullptr;
}

std::size_t RyQueryPlainBlockSize(const void* pointer)
{
    return Live().SizeOf(pointer);
}
