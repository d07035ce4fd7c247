// The library's own back end of CRyPrf. It reads from a hidden working copy of the INI file, collects changes in memory
// and writes the whole file anew when it saves.
#include "base/profile/profile.h"

#include "base/files/cached_file.h"
#include "base/files/file_functions.h"
#include "base/profile/name_list.h"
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
    // The last dot counts only if no path separator follows it: "a.b\prf" has no extension and
    // gives "a.b\prf.$$$", while "prf.ini" gives "prf.$$$". A name already ending in ".$$$" maps
    // to itself, which MakeWorkingCopy refuses.
    std::size_t last = fileName.find_last_of(".\\/");
    bool hasExtension = last != std::string::npos && fileName[last] == '.';
    return (hasExtension ? fileName.substr(0, last) : fileName) + ".$$$";
}

void RequireStorable(const char* what, std::size_t length)
{
    if (length > ini::kMaxLength)
        throw CString("%s %s als 65535 Byte (%zu Byte)", what, "größer"_cp850, length);
}

std::optional<Bytes> ReadValue(HFILE workingCopy, const CData& value)
{
    // A value set since loading takes precedence over the bytes in the copy, even when it was set
    // to nothing.
    if (value.changed)
        return value.changed;
    Bytes bytes(value.stored.length);
    // A short read counts as failure, so callers do not receive a partly filled value.
    if (RyFileReadAtCount(workingCopy, value.stored.offset, bytes.data(), value.stored.length) != bytes.size())
        return std::nullopt;
    return bytes;
}

} // namespace

APIRET CRyPrf::OpenOwn(const char* fileName)
{
    CSem lock(&m_mutex);
    // Null keeps the former name and so opens the same file again. The working copy's name is
    // derived from this one whenever it is needed, so no copy may be open when it changes; Open
    // closes the old profile beforehand.
    if (fileName)
        m_fileName = fileName;
    m_reopenNeeded = m_modified = false;
    APIRET result = Open1();
    // Not reached when Open1 throws. The flag then keeps the false that the Close in Open has
    // left.
    m_usesOwnBackEnd = result == NO_ERROR;
    return result;
}

// The file must exist. A failure leaves no working copy.
APIRET CRyPrf::Open1()
{
    CRyTrapFrame frame("CRyPrf::Open1");
    DeleteWorkingCopy();
    APIRET error = MakeWorkingCopy();
    // A failed copy is marked Damaged only to skip loading; the return below still reports the
    // copy's own error code.
    Loaded loaded = error ? Loaded::Damaged : LoadFile();
    if (loaded == Loaded::Sound)
        return NO_ERROR;

    // LoadFile reports a foreign file by its result instead of throwing, so that the copy can be
    // removed here before the exception leaves.
    DeleteWorkingCopy();
    if (loaded == Loaded::Foreign)
        throw CString("keine INI-Datei");
    return error ? error : ERROR_BAD_FORMAT;
}

bool CRyPrf::CloseOwn()
{
    CSem lock(&m_mutex);
    // SaveOwn requests the mutex again, which works because an OS/2 mutex semaphore lets its owner
    // nest requests. Saving has to come before the deletion, as unchanged values are read from the
    // working copy.
    bool saved = SaveOwn();
    DeleteWorkingCopy();
    m_applications.reset();
    // The profile is closed even if saving failed, and the pending changes go with the lists; the
    // result is how the caller learns of it.
    m_usesOwnBackEnd = m_modified = false;
    return saved;
}

bool CRyPrf::QueryProfileSize1(const char* application, const char* key, ULONG* size)
{
    std::optional<Bytes> found = QueryOwn(application, key);
    // The caller's size is left alone when nothing is found. For a name list it includes the
    // closing NUL.
    if (found)
        *size = static_cast<ULONG>(found->size());
    return found.has_value();
}

bool CRyPrf::QueryProfileData1(const char* application, const char* key, void* buffer, ULONG* size)
{
    std::optional<Bytes> found = QueryOwn(application, key);
    if (!found)
        return false;
    *size = RyCopyMem(buffer, *size, found->data(), found->size());
    // Takes the closing NUL off the count, not out of the buffer. A list holding only the name X
    // is 3 bytes long, and after a full copy the size is 2.
    if (bool isNameList = !application || !key; isNameList && *size > 0)
        --*size;
    return true;
}

bool CRyPrf::WriteProfileData1(const char* application, const char* key, const void* data, ULONG length)
{
    RequireStorable("Application Name", application ? std::strlen(application) + 1 : 0);
    RequireStorable("Key Name", key ? std::strlen(key) + 1 : 0);
    RequireStorable("Datenlänge"_cp850, length);

    CSem lock(&m_mutex);
    // If reopening fails, Change is not run, so nothing is written into lists that may be outdated
    // or gone.
    bool changed = ReopenIfNeeded() && Change(application, key, data, length);
    m_modified |= changed;
    return changed;
}

// On failure the reason is printed, the file stays as it was and the changes are kept.
bool CRyPrf::SaveOwn()
{
    CSem lock(&m_mutex);
    if (!m_modified)
        return true;
    if (APIRET error = SaveThread1()) {
        std::printf("Datei %s konnte nicht %s werden, rc = %u\n", m_fileName.c_str(), "geöffnet"_cp850, error);
        return false;
    }
    m_modified = false;
    // Reopening waits until the next query or write. Closing right after a save therefore does not
    // copy and index the file again.
    m_reopenNeeded = true;
    return true;
}

APIRET CRyPrf::MakeWorkingCopy()
{
    // The file would be emptied and then deleted.
    std::string copyName = WorkingCopyName(m_fileName);
    if (copyName == m_fileName)
        return ERROR_ACCESS_DENIED;

    CRyCachedFile file;
    APIRET error = file.Open(m_fileName.c_str(), OPEN_ACTION_OPEN_IF_EXISTS, kOpenMode | OPEN_ACCESS_READONLY);
    if (!error) {
        error = RyFileOpen(&m_workingCopy, copyName.c_str(), FILE_HIDDEN,
            OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, kOpenMode | OPEN_ACCESS_READWRITE);
    }
    // An existing file of that name is opened as it is, so its old contents must be cut off before
    // the copying starts.
    if (!error)
        error = RyFileSetSize(m_workingCopy, 0);

    Bytes piece(kCopyPiece);
    // The count starts at a full piece to enter the loop, and anything less ends it. A file of
    // exactly two pieces is read three times, the last time for 0 bytes.
    for (ULONG count = kCopyPiece; !error && count == kCopyPiece;) {
        error = file.Read(piece.data(), kCopyPiece, &count);
        if (!error)
            error = RyFileWrite(m_workingCopy, piece.data(), count);
    }
    return error;
}

void CRyPrf::DeleteWorkingCopy()
{
    // No handle means no copy, which makes the call harmless before the first open and after a
    // failed one.
    if (m_workingCopy == NULLHANDLE)
        return;
    DosDelete(WorkingCopyName(m_fileName).c_str());
    RyFileClose(&m_workingCopy);
}

CRyPrf::Loaded CRyPrf::LoadFile()
{
    CRyTrapFrame frame("CRyPrf::LoadFile");
    ULONG size = 0;
    if (RyFileSize(m_workingCopy, &size) != NO_ERROR)
        return Loaded::Damaged;
    Bytes file(size);
    if (RyFileReadAtCount(m_workingCopy, 0, file.data(), size) != size)
        return Loaded::Damaged;
    // An empty file has no signature to compare and goes straight to the parser.
    if (size > 0 && platform::ByteReader(file).Read<ULONG>() != ini::kSignature)
        return Loaded::Foreign;
    std::optional<ini::Index> index = ini::ParseIndex(file);
    if (!index)
        return Loaded::Damaged;

    // The old lists are replaced only after the index has been parsed. When loading fails they
    // remain in memory, but ReopenIfNeeded returns false and keeps queries and writes away from
    // them.
    m_applications = std::make_unique<CAppList>();
    for (const auto& [application, keys] : *index) {
        CKeyList& list = m_applications->Insert(application);
        for (const auto& [key, extent] : keys)
            list.Insert(key).stored = extent;
    }
    return Loaded::Sound;
}

// Also false when another thread has closed the profile while this one waited for the mutex.
bool CRyPrf::ReopenIfNeeded()
{
    // The flag is tested again here under the mutex, because the public methods choose the back
    // end before they hold it.
    if (m_usesOwnBackEnd && m_reopenNeeded)
        m_reopenNeeded = Open1() != NO_ERROR;
    return m_usesOwnBackEnd && !m_reopenNeeded;
}

std::optional<Bytes> CRyPrf::QueryOwn(const char* application, const char* key)
{
    CSem lock(&m_mutex);
    if (!ReopenIfNeeded())
        return std::nullopt;
    // The first null argument decides the answer: the names of applications, then the names of one
    // application's keys, and a value only when both are given.
    if (!application)
        return ReadAppNames();
    const CKeyList* keys = ReadKeys(application);
    if (!keys)
        return std::nullopt;
    if (!key)
        return keys->LoadNames();
    const CData* value = keys->Find(key);
    return value ? ReadValue(m_workingCopy, *value) : std::nullopt;
}

Bytes CRyPrf::ReadAppNames() const
{
    // Needs loaded lists. QueryOwn has checked this through ReopenIfNeeded, as CloseOwn drops the
    // lists and the flag together under the mutex.
    return m_applications->LoadNames();
}

CRyPrf::CKeyList* CRyPrf::ReadKeys(const char* application) const
{
    return m_applications->Find(application);
}

bool CRyPrf::Change(const char* application, const char* key, const void* data, ULONG length)
{
    // Deletions are expressed by nulls, from the outside in. Clearing everything reports a change
    // even if the lists were already empty.
    if (!application) {
        m_applications->Clear();
        return true;
    }
    if (!key)
        return m_applications->Delete(application);
    if (data) {
        // Missing applications and keys are made on the way. Non-null data with length 0 stores an
        // empty value and does not delete the key.
        m_applications->Insert(application).Insert(key).Set(platform::AsBytes(data, length));
        return true;
    }

    CKeyList* keys = ReadKeys(application);
    if (!keys || !keys->Delete(key))
        return false;
    // Without this, the last deleted key would leave an empty application in the name list and in
    // the saved file.
    if (keys->Count() == 0)
        m_applications->Delete(application);
    return true;
}

APIRET CRyPrf::SaveThread1() const
{
    CRyTrapFrame frame("CRyPrf::SaveThread1");
    ini::Contents contents;
    for (ULONG index = 0; index < m_applications->Count(); ++index) {
        const auto& [name, keys] = (*m_applications)[index];
        // The subscript makes the application's entry and SaveKeys fills it. A failure returns
        // before ReplaceFileContents, so the file is not touched.
        if (!SaveKeys(keys, contents[name]))
            return ERROR_INVALID_DATA;
    }
    return platform::ReplaceFileContents(m_fileName.c_str(), ini::Serialize(contents));
}

bool CRyPrf::SaveKeys(const CKeyList& keys, ini::Keys& saved) const
{
    for (ULONG index = 0; index < keys.Count(); ++index) {
        // Reads through the old working copy, whose offsets stay valid until the reopening that
        // follows a save.
        std::optional<Bytes> value = ReadValue(m_workingCopy, keys[index].entry);
        if (!value)
            return false;
        saved[keys[index].name] = std::move(*value);
    }
    return true;
}
