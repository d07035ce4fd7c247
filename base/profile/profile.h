// The profile store: binary values in an INI file, by application and key.
#pragma once

#include "base/containers/mem.h"
#include "platform/kernel/dos.h"
#include "platform/kernel/ini_format.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

// Copying failed: the source could not be read or the target not written.
inline constexpr APIRET kErrorProfileCopy = 5000;

// In a query, a null key asks for the application's key names and a null application for the application names, each
// name with its NUL and one more NUL at the end. In a write, a null key deletes the application and null data the key.
class CRyPrf {
public:
    CRyPrf();
    ~CRyPrf();
    CRyPrf(const CRyPrf&) = delete;
    CRyPrf& operator=(const CRyPrf&) = delete;

    // With `usePmProfile` through the Prf calls (ERROR_OPEN_FAILED on failure), else through the library's own reader
    // and writer, which throws a CString for a file that is no INI file and for a name or value that is too long.
    APIRET Open(HAB anchorBlock, const char* fileName, bool usePmProfile = true);
    // Takes the handle over. The user and the system profile are never closed.
    void Attach(HINI profile);
    // Forgets the handle without closing it.
    void Detach() { m_profile = NULLHANDLE; }
    // False when changes could not be saved.
    bool Close();
    bool IsOpen() const { return m_profile != NULLHANDLE || m_usesOwnBackEnd; }
    HINI Handle() const { return m_profile; }
    // Writes the changes to the file now, or with `delay` after 15 seconds.
    bool SaveThread(bool delay);

    // The forms that return a size return 0 on failure.
    bool QueryProfileSize(const char* application, const char* key, ULONG* size);
    ULONG QueryProfileSize(const char* application, const char* key);
    bool QueryProfileData(const char* application, const char* key, void* buffer, ULONG* size);
    ULONG QueryProfileData(const char* application, const char* key, void* buffer, ULONG size);
    // These add a NUL, which is not counted, and leave an empty text on failure. A size below 2 fails at once.
    bool QueryProfileText(const char* application, const char* key, char* buffer, ULONG* size);
    ULONG QueryProfileText(const char* application, const char* key, char* buffer, ULONG size);

    bool WriteProfileData(const char* application, const char* key, const void* data, ULONG length);

    // Copies one key, one application (no keys given) or everything (no names given) into this profile. A target name
    // defaults to the source's; one without a source name is ERROR_INVALID_PARAMETER.
    APIRET Copy0(CRyPrf& source, const char* targetApplication, const char* sourceApplication, const char* targetKey,
        const char* sourceKey, bool deleteSource);
    // Closes the source handle afterwards, as Attach would.
    APIRET Copy0(HINI source, const char* targetApplication, const char* sourceApplication, const char* targetKey,
        const char* sourceKey, bool deleteSource);

private:
    class CAppList;
    class CKeyList;
    enum class Loaded { Sound, Damaged, Foreign };

    // The own back end. These five take the mutex.
    APIRET OpenOwn(const char* fileName);
    bool SaveOwn();
    bool CloseOwn();
    std::optional<platform::Bytes> QueryOwn(const char* application, const char* key);
    bool WriteProfileData1(const char* application, const char* key, const void* data, ULONG length);

    bool QueryProfileSize1(const char* application, const char* key, ULONG* size);
    bool QueryProfileData1(const char* application, const char* key, void* buffer, ULONG* size);

    // These run under it.
    APIRET Open1();
    APIRET MakeWorkingCopy();
    void DeleteWorkingCopy();
    Loaded LoadFile();
    bool ReopenIfNeeded();
    platform::Bytes ReadAppNames() const;
    CKeyList* ReadKeys(const char* application) const;
    bool Change(const char* application, const char* key, const void* data, ULONG length);
    APIRET SaveThread1() const;
    bool SaveKeys(const CKeyList& keys, platform::ini::Keys& saved) const;

    // At most one of these two is set.
    HINI m_profile = NULLHANDLE;
    std::atomic<bool> m_usesOwnBackEnd = false;

    // The mutex guards the rest.
    HMTX m_mutex = NULLHANDLE;
    std::string m_fileName;
    HFILE m_workingCopy = NULLHANDLE;
    std::unique_ptr<CAppList> m_applications;
    bool m_reopenNeeded = false;
    bool m_modified = false;
};

// The bytes of one value, or a list of names.
class CRyPrfData : public CMem {
public:
    // Reads the value unless the profile is null.
    explicit CRyPrfData(CRyPrf* profile = nullptr, const char* application = nullptr, const char* key = nullptr);

    // Appends the value; false when it is empty. Throws a CString when it is missing or cannot be read.
    bool Read(CRyPrf* profile, const char* application, const char* key);

    // The names of a list that was read with a null key or application. They point into the buffer.
    std::vector<const char*> Names() const;
};

// The same queries and copying on plain profile handles, which stay open.
ULONG RyQueryProfileSize(HINI profile, const char* application, const char* key);
ULONG RyQueryProfile(HINI profile, const char* application, const char* key, void* buffer, ULONG size);
ULONG RyQueryProfileText(HINI profile, const char* application, const char* key, char* buffer, ULONG size);
APIRET RyCopyProfile(HINI target, HINI source, const char* targetApplication, const char* sourceApplication,
    const char* targetKey, const char* sourceKey, bool deleteSource);
