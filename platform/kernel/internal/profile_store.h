// The contents of one profile, and the changes that its file has not seen yet.
#pragma once

#include "platform/kernel/ini_format.h"

#include <mutex>

namespace platform {

// Writes in the form that can be repeated on other contents. It grows with the number of keys, not of writes.
class ProfileChanges {
public:
    bool IsEmpty() const { return m_applications.empty(); }

    // No value deletes the key.
    void SetKey(const std::string& application, const std::string& key, std::optional<Bytes> value);
    void DeleteApplication(const std::string& application);

    void Append(const ProfileChanges& later);
    void ApplyTo(ini::Contents& contents) const;

private:
    struct Application {
        bool isDeletedFirst = false;
        std::map<std::string, std::optional<Bytes>> keys;
    };
    std::map<std::string, Application> m_applications;
};

// Safe on any thread. Queries and writes never wait for the disk.
class ProfileStore {
public:
    // Without a path the profile lives in memory.
    explicit ProfileStore(std::string hostPath, ini::Contents contents = {});

    const std::string& Path() const { return m_path; }
    APIRET Load();
    APIRET Save();

    // A value, or for a null key or application the list of names.
    std::optional<Bytes> Query(const char* application, const char* key) const;
    void Write(const ProfileChanges& changes);

private:
    APIRET MergeIntoFile(const ProfileChanges& changes, ini::Contents& contents) const;

    const std::string m_path;
    std::mutex m_fileMutex; // one load or save at a time; taken first
    mutable std::mutex m_mutex;
    ini::Contents m_contents;
    ProfileChanges m_unsaved;
};

} // namespace platform
