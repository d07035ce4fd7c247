// The library's own back end of CRyPrf. It reads from a hidden working copy of the INI file, collects changes in memory
// and writes the whole file anew when it saves.
#pragma once

#include "base/profile/name_list.h"
#include "platform/kernel/dos.h"

// Any thread may query, write and save; each holds the mutex throughout.
class CRyIniFile {
public:
    explicit CRyIniFile(std::string fileName);
    // Deletes the working copy and does not save.
    ~CRyIniFile();
    CRyIniFile(const CRyIniFile&) = delete;
    CRyIniFile& operator=(const CRyIniFile&) = delete;

    // The file must exist. ERROR_BAD_FORMAT when it is damaged; throws a CString when it is no INI file at all.
    APIRET Open1();

    bool QueryProfileSize1(const char* application, const char* key, ULONG* size);
    bool QueryProfileData1(const char* application, const char* key, void* buffer, ULONG* size);
    bool WriteProfileData1(const char* application, const char* key, const void* data, ULONG length);

    // On failure the reason is printed, the file stays as it was and the changes are kept.
    bool Save();

private:
    APIRET MakeWorkingCopy();
    void DeleteWorkingCopy();
    bool LoadFile();
    bool ReopenIfNeeded();

    std::optional<platform::Bytes> Query(const char* application, const char* key);
    std::optional<platform::Bytes> ReadValue(const CData& value) const;
    bool Change(const char* application, const char* key, const void* data, ULONG length);

    APIRET SaveThread1() const;
    bool SaveKeys(const CKeyList& keys, platform::ini::Keys& saved) const;

    const std::string m_fileName;
    const std::string m_workingCopyName;
    HFILE m_workingCopy = NULLHANDLE;
    HMTX m_mutex = NULLHANDLE;
    CAppList m_applications;
    bool m_reopenNeeded = false;
    bool m_modified = false;
};
