/*
 * Keeps a profile in memory and merges its changes into the file later. Write applies changes to
 * the contents at once and also records them as unsaved; Save replays that record on a fresh
 * reading of the file, so keys that others wrote there survive. m_fileMutex covers file work and
 * m_mutex the data in memory; where both are needed, the file mutex is taken first.
 */
#include "platform/kernel/internal/profile_store.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/internal/whole_file.h"

namespace platform {
namespace {

template <typename Map>
Bytes ListNames(const Map& map)
{
    ByteWriter names;
    for (const auto& entry : map)
        names.WriteText(entry.first);
    names.WriteZeros(1);
    return names.Take();
}

// A missing file leaves the contents as they are.
APIRET ReadProfile(const std::string& path, Bytes& file, ini::Contents& contents)
{
    if (APIRET error = ReadWholeFile(path, file))
        return error == ERROR_FILE_NOT_FOUND ? NO_ERROR : error;
    std::optional<ini::Contents> parsed = ini::Parse(file);
    if (!parsed)
        return ERROR_BAD_FORMAT;
    contents = std::move(*parsed);
    return NO_ERROR;
}

} // namespace

void ProfileChanges::SetKey(const std::string& application, const std::string& key, std::optional<Bytes> value)
{
    // An empty value is kept as an entry, since it records that the key is to be deleted.
    m_applications[application].keys[key] = std::move(value);
}

void ProfileChanges::DeleteApplication(const std::string& application)
{
    // Drops the key changes recorded so far. Keys set afterwards join this entry and are applied
    // after the deletion.
    m_applications[application] = {.isDeletedFirst = true};
}

void ProfileChanges::Append(const ProfileChanges& later)
{
    for (const auto& [name, application] : later.m_applications) {
        // The deletion must come first, or it would wipe out the later keys that follow it.
        if (application.isDeletedFirst)
            DeleteApplication(name);
        for (const auto& [key, value] : application.keys)
            SetKey(name, key, value);
    }
}

void ProfileChanges::ApplyTo(ini::Contents& contents) const
{
    for (const auto& [name, application] : m_applications) {
        // Creates the application if it is new; one that ends up without keys is removed again
        // below.
        ini::Keys& keys = contents[name];
        if (application.isDeletedFirst)
            keys.clear();
        for (const auto& [key, value] : application.keys) {
            if (value)
                keys[key] = *value;
            else
                keys.erase(key);
        }
        if (keys.empty())
            contents.erase(name);
    }
}

ProfileStore::ProfileStore(std::string hostPath, ini::Contents contents)
    : m_path(std::move(hostPath))
    , m_contents(std::move(contents))
{
}

APIRET ProfileStore::Load()
{
    std::lock_guard fileLock(m_fileMutex);
    Bytes file;
    ini::Contents contents;
    if (APIRET error = ReadProfile(m_path, file, contents))
        return error;

    std::lock_guard lock(m_mutex);
    // Puts the unsaved changes over what was read, so that loading does not undo writes still
    // waiting for their save.
    m_unsaved.ApplyTo(contents);
    m_contents = std::move(contents);
    return NO_ERROR;
}

APIRET ProfileStore::Save()
{
    std::lock_guard fileLock(m_fileMutex);
    std::unique_lock lock(m_mutex);
    if (m_unsaved.IsEmpty())
        return NO_ERROR;
    // Leaves an empty record in which writes made during the file work can collect.
    ProfileChanges changes = std::exchange(m_unsaved, {});
    ini::Contents contents = m_contents;

    // Lets Query and Write go on while the disk is busy; the file mutex still keeps other loads
    // and saves out.
    lock.unlock();
    APIRET error = MergeIntoFile(changes, contents);
    lock.lock();

    if (error) {
        // The changes that failed are older, so the newer ones go on top: if a key was set to 1
        // and meanwhile to 2, the record keeps 2.
        changes.Append(m_unsaved);
        m_unsaved = std::move(changes);
    } else {
        // The merged contents lack the writes made during the file work, so these are applied
        // before the contents are replaced. They stay unsaved for the next save.
        m_unsaved.ApplyTo(contents);
        m_contents = std::move(contents);
    }
    return error;
}

APIRET ProfileStore::MergeIntoFile(const ProfileChanges& changes, ini::Contents& contents) const
{
    FileReplacement replacement(m_path);
    if (replacement.Error())
        return replacement.Error();
    Bytes oldFile;
    // If the file is missing, the contents passed in serve as the base, so the whole profile is
    // written anew.
    if (APIRET error = ReadProfile(m_path, oldFile, contents))
        return error;
    changes.ApplyTo(contents);
    Bytes newFile = ini::Serialize(contents);
    // Changes that make no difference to the bytes leave the file untouched.
    return newFile == oldFile ? NO_ERROR : replacement.Commit(newFile);
}

std::optional<Bytes> ProfileStore::Query(const char* application, const char* key) const
{
    std::lock_guard lock(m_mutex);
    // No application lists the applications, and no key lists the keys of one; an empty result
    // means that the name is not there.
    if (!application)
        return ListNames(m_contents);
    auto keys = m_contents.find(application);
    if (keys == m_contents.end())
        return std::nullopt;
    if (!key)
        return ListNames(keys->second);
    auto value = keys->second.find(key);
    return value == keys->second.end() ? std::nullopt : std::optional(value->second);
}

void ProfileStore::Write(const ProfileChanges& changes)
{
    std::lock_guard lock(m_mutex);
    changes.ApplyTo(m_contents);
    // A store without a path lives in memory only, and with nothing recorded its Save returns at
    // once.
    if (!m_path.empty())
        m_unsaved.Append(changes);
}

} // namespace platform
