/*
 * Keeps registered blocks for the life of the process and finds them through a second map of
 * views, both under one mutex.
 */
#include "platform/kernel/resource.h"

#include "platform/kernel/immortal.h"
#include "platform/kernel/internal/results.h"

#include <map>
#include <mutex>
#include <tuple>

using namespace platform;

namespace {

struct Resources {
    std::mutex mutex;
    std::map<const void*, Bytes> blocks; // by their first byte, replaced ones too
    // Views into blocks, which is why a replaced block has to stay there: a caller may still hold
    // its address.
    std::map<std::tuple<HMODULE, ULONG, ULONG>, ByteView> byName;
};

} // namespace

namespace platform {

void RegisterResource(HMODULE module, ULONG type, ULONG id, Bytes bytes)
{
    auto& resources = Immortal<Resources>();
    // Read before the move empties bytes; the move hands over the memory, so the address still
    // fits the stored block.
    const void* data = bytes.data();
    std::lock_guard lock(resources.mutex);
    resources.byName[{module, type, id}] = resources.blocks[data] = std::move(bytes);
}

ByteView FindResource(HMODULE module, ULONG type, ULONG id)
{
    auto& resources = Immortal<Resources>();
    std::lock_guard lock(resources.mutex);
    auto found = resources.byName.find({module, type, id});
    return found == resources.byName.end() ? ByteView() : found->second;
}

} // namespace platform

APIRET DosGetResource(HMODULE module, ULONG type, ULONG id, const void** data)
{
    ByteView bytes = FindResource(module, type, id);
    // A block registered with no bytes counts as missing too.
    if (bytes.empty())
        return ERROR_INVALID_PARAMETER;
    StoreIfWanted(data, bytes.data());
    return NO_ERROR;
}

APIRET DosQueryResourceSize(HMODULE module, ULONG type, ULONG id, ULONG* size)
{
    ByteView bytes = FindResource(module, type, id);
    if (bytes.empty())
        return ERROR_INVALID_PARAMETER;
    StoreIfWanted(size, bytes.size());
    return NO_ERROR;
}
