/*
 * Keeps one process-wide table of open profiles and turns each Prf call into a lookup there,
 * followed by work on the store it finds. Opening checks the path, adds a handle and then loads; a
 * write changes the store in memory and queues a later save, while close and exit save at once.
 * The table's mutex guards the handles and the two built-in stores, and is given up before a store
 * is loaded, queried, changed or saved.
 */
#include "platform/kernel/profile.h"

#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"
#include "platform/kernel/internal/host_name.h"
#include "platform/kernel/internal/national_settings.h"
#include "platform/kernel/internal/profile_saver.h"
#include "platform/kernel/internal/results.h"
#include "platform/kernel/internal/whole_file.h"
#include "platform/kernel/process.h"

using namespace platform;

namespace {

using StorePointer = std::shared_ptr<ProfileStore>;

// Last in the exit list, because other routines may still write.
constexpr ULONG kExitOrder = 0xFF00;

// Set by PrfOpenProfile and PrfCloseProfile, on success too, so a good open clears an older error.
// Queries, writes and SaveProfile leave it alone.
thread_local APIRET lastError = NO_ERROR;

class OpenProfiles {
public:
    OpenProfiles()
    {
        DosExitList(kExitOrder | EXLST_ADD, [](ULONG) { Immortal<OpenProfiles>().SaveAll(); });
    }

    // Handles on the same file share a store, and so see each other's writes.
    HINI Add(const std::string& hostPath)
    {
        std::lock_guard lock(m_mutex);
        // Compares whole strings, so the path must have gone through ResolveHostPath first.
        auto same = std::ranges::find(m_stores, hostPath, [](const auto& entry) { return entry.second->Path(); });
        return m_stores.Add(same != m_stores.end() ? same->second : std::make_shared<ProfileStore>(hostPath));
    }

    // Null for an unknown handle. The shared pointer keeps the store alive for the caller even if
    // another thread closes the handle meanwhile.
    StorePointer Find(HINI profile)
    {
        std::lock_guard lock(m_mutex);
        // Built at the first request and under the lock, so two threads cannot each make a user
        // profile and lose one's writes.
        if (profile == HINI_USERPROFILE && !m_user)
            m_user = std::make_shared<ProfileStore>("", ini::Contents{{"PM_National", ReadNationalSettings()}});
        if (profile == HINI_USERPROFILE)
            return m_user;
        return profile == HINI_SYSTEMPROFILE ? m_system : m_stores.Share(profile);
    }

    StorePointer Remove(HINI profile)
    {
        std::lock_guard lock(m_mutex);
        return m_stores.Remove(profile);
    }

private:
    void SaveAll()
    {
        // Saves from a copy of the table, so that slow disk work does not hold up other threads;
        // the copy also keeps stores alive that are closed meanwhile.
        std::unique_lock lock(m_mutex);
        HandleTable<ProfileStore> stores = m_stores;
        lock.unlock();
        for (const auto& [handle, store] : stores)
            Immortal<ProfileSaver>().SaveNow(*store);
    }

    std::mutex m_mutex;
    // The range ends below HINI_SYSTEMPROFILE and HINI_USERPROFILE, so no handle from the table
    // can be taken for one of them.
    HandleTable<ProfileStore> m_stores{0x7000'0001, 0x7FFF'FFFF};
    StorePointer m_user;
    StorePointer m_system = std::make_shared<ProfileStore>("");
};

// Nothing can ever be saved in a directory that is not there.
APIRET CheckPlace(const HostName& name)
{
    if (!name.Error() && *name.Text() == '\0')
        return ERROR_PATH_NOT_FOUND;
    APIRET error = name.Apply([](const char* text) { return access(text, F_OK); });
    // A missing file passes, since it opens as an empty profile; other errors go to the caller.
    return error == ERROR_FILE_NOT_FOUND ? NO_ERROR : error;
}

std::optional<Bytes> Query(HINI profile, const char* application, const char* key)
{
    StorePointer store = Immortal<OpenProfiles>().Find(profile);
    return store ? store->Query(application, key) : std::nullopt;
}

// An empty name would end a list of names early.
bool IsStorableName(const char* name)
{
    // The length leaves room for the NUL: a name and its NUL take at most kMaxLength bytes.
    return name && *name && std::strlen(name) < ini::kMaxLength;
}

} // namespace

HINI PrfOpenProfile(HAB, const char* path)
{
    HostName name(path);
    lastError = CheckPlace(name);
    if (lastError)
        return NULLHANDLE;

    auto& profiles = Immortal<OpenProfiles>();
    HINI profile = profiles.Add(ResolveHostPath(name.Text()));
    lastError = profiles.Find(profile)->Load();
    if (!lastError)
        return profile;
    // Takes back just this handle; other handles on the same file keep the shared store.
    profiles.Remove(profile);
    return NULLHANDLE;
}

bool PrfCloseProfile(HINI profile)
{
    StorePointer store = Immortal<OpenProfiles>().Remove(profile);
    lastError = store ? store->Save() : ERROR_INVALID_HANDLE;
    return lastError == NO_ERROR;
}

bool PrfQueryProfileSize(HINI profile, const char* application, const char* key, ULONG* size)
{
    std::optional<Bytes> value = Query(profile, application, key);
    if (value)
        *size = value->size();
    return value.has_value();
}

bool PrfQueryProfileData(HINI profile, const char* application, const char* key, void* buffer, ULONG* size)
{
    std::optional<Bytes> value = Query(profile, application, key);
    if (!value)
        return false;
    *size = std::min<std::size_t>(*size, value->size());
    std::copy_n(value->begin(), *size, static_cast<BYTE*>(buffer));
    // A list of the names "A" and "BC" is 6 bytes with both final NULs: all 6 are copied and 5
    // reported. The test for 0 keeps an empty buffer's size from wrapping round.
    if (bool isList = !application || !key; isList && *size > 0)
        --*size;
    return true;
}

bool PrfWriteProfileData(HINI profile, const char* application, const char* key, const void* data, ULONG size)
{
    StorePointer store = Immortal<OpenProfiles>().Find(profile);
    if (!store || !IsStorableName(application) || (key && !IsStorableName(key)) || size > ini::kMaxLength)
        return false;

    ProfileChanges change;
    const auto* bytes = static_cast<const BYTE*>(data);
    // Data that is not null but has size 0 stores an empty value; it does not delete the key.
    if (key)
        change.SetKey(application, key, bytes ? std::optional(Bytes(bytes, bytes + size)) : std::nullopt);
    else
        change.DeleteApplication(application);
    // The change must be in the store before the save is queued, or that save could run without
    // it.
    store->Write(change);
    if (!store->Path().empty())
        Immortal<ProfileSaver>().SaveSoon(store);
    return true;
}

namespace platform {

APIRET LastProfileError()
{
    return lastError;
}

APIRET SaveProfile(HINI profile)
{
    StorePointer store = Immortal<OpenProfiles>().Find(profile);
    return store ? store->Save() : ERROR_INVALID_HANDLE;
}

void SetProfileFailureHandler(std::function<void(const std::string& path, APIRET error)> handler)
{
    Immortal<ProfileSaver>().SetFailureHandler(std::move(handler));
}

} // namespace platform
