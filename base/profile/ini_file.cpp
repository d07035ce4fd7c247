/*
 * Answers queries from sorted name lists in memory, while unchanged values stay in the working
 * copy and are fetched by offset. Open1 has to succeed first, since it makes the copy and fills
 * the lists; writes then touch only the lists and set m_modified. Save joins changed and unchanged
 * values into a new file and marks the copy as outdated. The next query or write then runs Open1
 * again through ReopenIfNeeded before it uses any offset.
 */
#include "base/profile/ini_file.h"

#include "base/files/cached_file.h"
#include "base/files/file_functions.h"
#include "base/text/string.h"
#include "base/text/text_functions.h"
#include "base/thread/sem.h"
#include "base/trap/trap_frame.h"

#include <cstring>

namespace ini = platform::ini;
using platform::Bytes;

namespace {

constexpr ULONG kCopyPiece = 0x20000;
constexpr ULONG kOpenMode =
    OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_RANDOMSEQUENTIAL | OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYWRITE;

std::string WorkingCopyName(const std::string& fileName)
{
    // Path separators are searched along with the dot, so a dot in a directory name is not taken
    // for an extension. "dir.x\conf" becomes "dir.x\conf.$$$", and "conf.ini" becomes "conf.$$$".
    std::size_t last = fileName.find_last_of(".\\/");
    bool hasExtension = last != std::string::npos && fileName[last] == '.';
    return (hasExtension ? fileName.substr(0, last) : fileName) + ".$$$";
}

void RequireStorable(const char* what, std::size_t length)
{
    if (length > ini::kMaxLength)
        throw CString("%s %s als 65535 Byte (%zu Byte)", what, "größer"_cp850, length);
}

void ReadKeys(const ini::KeyIndex& index, CKeyList& keys)
{
    // Only the place of the value is recorded. With `changed` left empty, ReadValue knows to fetch
    // the bytes from the working copy.
    for (const auto& [name, extent] : index)
        keys.Insert(name).stored = extent;
}

void ReadAppNames(const ini::Index& index, CAppList& applications)
{
    for (const auto& [name, keys] : index)
        ReadKeys(keys, applications.Insert(name));
}

} // namespace

CRyIniFile::CRyIniFile(std::string fileName)
    : m_fileName(std::move(fileName))
    , m_workingCopyName(WorkingCopyName(m_fileName))
{
    DosCreateMutexSem(nullptr, &m_mutex, 0, false);
}

CRyIniFile::~CRyIniFile()
{
    DeleteWorkingCopy();
    DosCloseMutexSem(m_mutex);
}

APIRET CRyIniFile::Open1()
{
    // Takes no lock itself. ReopenIfNeeded calls it with the mutex held, so a direct call belongs
    // before other threads use the object.
    CRyTrapFrame frame("CRyPrf::Open1");
    DeleteWorkingCopy();
    if (APIRET error = MakeWorkingCopy())
        return error;
    return LoadFile() ? NO_ERROR : ERROR_BAD_FORMAT;
}

bool CRyIniFile::QueryProfileSize1(const char* application, const char* key, ULONG* size)
{
    std::optional<Bytes> found = Query(application, key);
    if (found)
        *size = static_cast<ULONG>(found->size());
    return found.has_value();
}

bool CRyIniFile::QueryProfileData1(const char* application, const char* key, void* buffer, ULONG* size)
{
    std::optional<Bytes> found = Query(application, key);
    if (!found)
        return false;
    *size = RyCopyMem(buffer, *size, found->data(), found->size());
    // A name list is reported without its closing NUL. The names A and BC take 6 bytes, which is
    // what QueryProfileSize1 says, but once all 6 are copied the size here is 5.
    if (bool isNameList = !application || !key; isNameList && *size > 0)
        --*size;
    return true;
}

bool CRyIniFile::WriteProfileData1(const char* application, const char* key, const void* data, ULONG length)
{
    // Names are measured with their NUL. The checks run before the lock and before any change, so
    // a throw leaves the lists as they were.
    RequireStorable("Application Name", application ? std::strlen(application) + 1 : 0);
    RequireStorable("Key Name", key ? std::strlen(key) + 1 : 0);
    RequireStorable("Datenlänge"_cp850, length);

    CSem lock(&m_mutex);
    bool changed = ReopenIfNeeded() && Change(application, key, data, length);
    // Combined with the old flag, because a write that changes nothing, such as deleting a missing
    // key, must not hide an earlier unsaved change.
    m_modified |= changed;
    return changed;
}

bool CRyIniFile::Save()
{
    CSem lock(&m_mutex);
    if (!m_modified)
        return true;
    if (APIRET error = SaveThread1()) {
        std::printf("Datei %s konnte nicht %s werden, rc = %u\n", m_fileName.c_str(), "geöffnet"_cp850, error);
        return false;
    }
    m_modified = false;
    // The stored offsets describe the old layout, so the lists must be rebuilt before further use.
    // A write can set m_modified only after that reopening succeeds, so SaveThread1 does not run
    // on outdated lists.
    m_reopenNeeded = true;
    return true;
}

APIRET CRyIniFile::MakeWorkingCopy()
{
    // The file would be emptied and then deleted.
    if (m_workingCopyName == m_fileName)
        return ERROR_ACCESS_DENIED;

    CRyCachedFile file;
    APIRET error = file.Open(m_fileName.c_str(), OPEN_ACTION_OPEN_IF_EXISTS, kOpenMode | OPEN_ACCESS_READONLY);
    if (!error) {
        error = RyFileOpen(&m_workingCopy, m_workingCopyName.c_str(), FILE_HIDDEN,
            OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, kOpenMode | OPEN_ACCESS_READWRITE);
    }
    // The open accepts a copy left over from before; without the cut, old bytes could remain
    // behind a shorter file.
    if (!error)
        error = RyFileSetSize(m_workingCopy, 0);

    Bytes piece(kCopyPiece);
    // A short read ends the loop. A file of 0x30000 bytes takes reads of 0x20000 and 0x10000; one
    // of exactly 0x20000 needs a second read that finds nothing.
    for (ULONG count = kCopyPiece; !error && count == kCopyPiece;) {
        error = file.Read(piece.data(), kCopyPiece, &count);
        if (!error)
            error = RyFileWrite(m_workingCopy, piece.data(), count);
    }
    return error;
}

void CRyIniFile::DeleteWorkingCopy()
{
    if (m_workingCopy == NULLHANDLE)
        return;
    DosDelete(m_workingCopyName.c_str());
    RyFileClose(&m_workingCopy);
}

bool CRyIniFile::LoadFile()
{
    CRyTrapFrame frame("CRyPrf::LoadFile");
    // Cleared before anything can fail, so an unsuccessful load leaves no entries with offsets
    // into a former copy.
    m_applications.Clear();
    ULONG size = 0;
    if (RyFileSize(m_workingCopy, &size) != NO_ERROR)
        return false;
    Bytes file(size);
    if (RyFileReadAtCount(m_workingCopy, 0, file.data(), size) != size)
        return false;
    // An empty file skips the signature test and is left to ParseIndex, so it is not refused as
    // foreign.
    if (size > 0 && platform::ByteReader(file).Read<ULONG>() != ini::kSignature)
        throw CString("keine INI-Datei");

    std::optional<ini::Index> index = ini::ParseIndex(file);
    if (index)
        ReadAppNames(*index, m_applications);
    return index.has_value();
}

bool CRyIniFile::ReopenIfNeeded()
{
    // The flag stays set when reopening fails or throws, so the next access tries again.
    if (m_reopenNeeded)
        m_reopenNeeded = Open1() != NO_ERROR;
    return !m_reopenNeeded;
}

std::optional<Bytes> CRyIniFile::Query(const char* application, const char* key)
{
    CSem lock(&m_mutex);
    if (!ReopenIfNeeded())
        return std::nullopt;
    if (!application)
        return m_applications.LoadNames();
    const CKeyList* keys = m_applications.Find(application);
    if (!keys)
        return std::nullopt;
    if (!key)
        return keys->LoadNames();
    const CData* value = keys->Find(key);
    return value ? ReadValue(*value) : std::nullopt;
}

std::optional<Bytes> CRyIniFile::ReadValue(const CData& value) const
{
    // An empty changed value still counts as changed. It is returned as present with no bytes,
    // unlike the nullopt of a failed read.
    if (value.changed)
        return value.changed;
    Bytes bytes(value.stored.length);
    if (RyFileReadAtCount(m_workingCopy, value.stored.offset, bytes.data(), value.stored.length) != bytes.size())
        return std::nullopt;
    return bytes;
}

bool CRyIniFile::Change(const char* application, const char* key, const void* data, ULONG length)
{
    // Null arguments widen the deletion: no application clears everything, no key removes one
    // application, and no data removes one key. The length plays no part in that choice.
    if (!application) {
        m_applications.Clear();
        return true;
    }
    if (!key)
        return m_applications.Delete(application);
    if (data) {
        m_applications.Insert(application).Insert(key).Set(platform::AsBytes(data, length));
        return true;
    }

    CKeyList* keys = m_applications.Find(application);
    if (!keys || !keys->Delete(key))
        return false;
    // An application goes with its last key, so it no longer shows up among the application names.
    if (keys->Count() == 0)
        m_applications.Delete(application);
    return true;
}

APIRET CRyIniFile::SaveThread1() const
{
    CRyTrapFrame frame("CRyPrf::SaveThread1");
    ini::Contents contents;
    for (ULONG index = 0; index < m_applications.Count(); ++index) {
        const auto& [name, keys] = m_applications[index];
        // All values are gathered before the file is replaced, since unchanged ones must still be
        // read from the working copy. One unreadable value stops the save with the original file
        // untouched.
        if (!SaveKeys(keys, contents[name]))
            return ERROR_INVALID_DATA;
    }
    return platform::ReplaceFileContents(m_fileName.c_str(), ini::Serialize(contents));
}

bool CRyIniFile::SaveKeys(const CKeyList& keys, ini::Keys& saved) const
{
    for (ULONG index = 0; index < keys.Count(); ++index) {
        std::optional<Bytes> value = ReadValue(keys[index].entry);
        if (!value)
            return false;
        // The value is moved, which is possible because ReadValue returned a separate copy and the
        // lists keep theirs.
        saved[keys[index].name] = std::move(*value);
    }
    return true;
}
