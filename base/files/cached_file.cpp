#include "base/files/cached_file.h"

#include "base/files/extended_attributes.h"
#include "base/files/file_functions.h"
#include "base/trap/trap_frame.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The file pointer is set with a signed distance.
constexpr ULONG kMaxSize = std::numeric_limits<LONG>::max();

void Check(APIRET result)
{
    if (result != NO_ERROR)
        throw result;
}

} // namespace

template <typename Steps>
APIRET CRyCachedFile::Attempt(Steps steps)
{
    if (m_file == NULLHANDLE)
        return ERROR_INVALID_HANDLE;
    try {
        steps();
        return NO_ERROR;
    } catch (APIRET error) {
        m_filePointer = kNoOffset;
        return error;
    }
}

CRyCachedFile::CRyCachedFile()
{
    Check(CRyCachedFile::OsAllocMem(&m_cache, kPageCount * kPageSize));
}

CRyCachedFile::~CRyCachedFile()
{
    Close();
    CRyCachedFile::OsFreeMem(m_cache);
}

APIRET CRyCachedFile::Open(const char* name, ULONG openFlags, ULONG openMode)
{
    CRyTrapFrame frame("CRyCachedFile::Open");
    if (APIRET error = m_file ? Close() : NO_ERROR)
        return error;
    HFILE file = NULLHANDLE;
    ULONG action = 0;
    if (APIRET error = OsOpen(name, &file, &action, openFlags, openMode))
        return error;
    if (APIRET error = OsQuerySize(file, &m_physicalSize)) {
        OsClose(file);
        return error;
    }

    m_file = file;
    m_pages = {};
    m_logicalSize = m_validOnDisk = m_physicalSize;
    m_position = m_filePointer = 0;
    m_syncNeeded = false;
    return NO_ERROR;
}

APIRET CRyCachedFile::Close()
{
    if (m_file == NULLHANDLE)
        return ERROR_INVALID_HANDLE;
    APIRET flushed = Flush();
    APIRET closed = OsClose(std::exchange(m_file, NULLHANDLE));
    return flushed ? flushed : closed;
}

APIRET CRyCachedFile::Seek(ULONG position)
{
    return Attempt([&] { m_position = position; });
}

APIRET CRyCachedFile::Read(void* buffer, ULONG length, ULONG* bytesRead)
{
    CRyTrapFrame frame("CRyCachedFile::Read");
    *bytesRead = 0;
    return Attempt([&] {
        while (*bytesRead < length && m_position < m_logicalSize)
            *bytesRead += GetData(static_cast<BYTE*>(buffer) + *bytesRead, length - *bytesRead);
    });
}

APIRET CRyCachedFile::ReadAt(void* buffer, ULONG offset, ULONG length, ULONG* bytesRead)
{
    Seek(offset);
    return Read(buffer, length, bytesRead);
}

APIRET CRyCachedFile::Write(const void* data, ULONG length, ULONG* bytesWritten)
{
    CRyTrapFrame frame("CRyCachedFile::Write");
    *bytesWritten = 0;
    return Attempt([&] {
        if (std::uint64_t{m_position} + length > kMaxSize)
            throw ERROR_DISK_FULL;
        while (*bytesWritten < length)
            *bytesWritten += PutData(static_cast<const BYTE*>(data) + *bytesWritten, length - *bytesWritten);
    });
}

APIRET CRyCachedFile::WriteAt(const void* data, ULONG offset, ULONG length, ULONG* bytesWritten)
{
    Seek(offset);
    return Write(data, length, bytesWritten);
}

APIRET CRyCachedFile::SetSize(ULONG size)
{
    return Attempt([&] {
        if (size > kMaxSize)
            throw ERROR_DISK_FULL;
        for (Page& page : m_pages) {
            if (page.offset >= size)
                page = {};
            else if (size - page.offset < kPageSize)
                std::fill(BytesOf(page) + (size - page.offset), BytesOf(page) + kPageSize, 0);
        }
        m_logicalSize = size;
        m_validOnDisk = std::min(m_validOnDisk, size);
        m_position = std::min(m_position, size);
    });
}

APIRET CRyCachedFile::Flush(bool sync)
{
    CRyTrapFrame frame("CRyCachedFile::Flush");
    return Attempt([&] {
        Resize(m_validOnDisk);
        for (Page& page : m_pages)
            WriteBack(page);
        Resize(m_logicalSize);
        if (sync && m_syncNeeded) {
            Check(OsFlush(m_file));
            m_syncNeeded = false;
        }
    });
}

APIRET CRyCachedFile::Fill(ULONG offset)
{
    CRyTrapFrame frame("CRyCachedFile::Fill");
    return Attempt([&] {
        for (Page& page : m_pages)
            WriteBack(page);
        for (ULONG count = 0; count < kPageCount && offset < m_logicalSize; ++count, offset += kPageSize)
            Touch(offset);
    });
}

APIRET CRyCachedFile::SetFileType(const char* type)
{
    return m_file ? OsSetFileType(m_file, type) : ERROR_INVALID_HANDLE;
}

APIRET CRyCachedFile::ReadEA(char* buffer, ULONG size)
{
    return m_file ? OsReadEA(m_file, buffer, size) : ERROR_INVALID_HANDLE;
}

APIRET CRyCachedFile::SetFileIcon(const void* icon, ULONG length)
{
    return m_file ? OsSetFileIcon(m_file, icon, length) : ERROR_INVALID_HANDLE;
}

// This and PutData handle the part of a request that falls into one page, and return its length.
ULONG CRyCachedFile::GetData(BYTE* buffer, ULONG length)
{
    ULONG start = m_position % kPageSize;
    ULONG count = std::min({length, kPageSize - start, m_logicalSize - m_position});
    std::copy_n(BytesOf(Touch(m_position)) + start, count, buffer);
    m_position += count;
    return count;
}

ULONG CRyCachedFile::PutData(const BYTE* data, ULONG length)
{
    ULONG start = m_position % kPageSize;
    ULONG count = std::min(length, kPageSize - start);
    Page& page = Touch(m_position);
    std::copy_n(data, count, BytesOf(page) + start);
    page.dirty = true;
    m_position += count;
    m_logicalSize = std::max(m_logicalSize, m_position);
    return count;
}

BYTE* CRyCachedFile::BytesOf(const Page& page) const
{
    return static_cast<BYTE*>(m_cache) + (&page - m_pages.data()) * kPageSize;
}

// The page that holds the position, loaded in place of the least recently used one if need be.
CRyCachedFile::Page& CRyCachedFile::Touch(ULONG position)
{
    ULONG offset = position / kPageSize * kPageSize;
    auto page = std::find_if(m_pages.begin(), m_pages.end(), [&](const Page& each) { return each.offset == offset; });
    if (page == m_pages.end()) {
        page = std::min_element(
            m_pages.begin(), m_pages.end(), [](const Page& a, const Page& b) { return a.lastUse < b.lastUse; });
        LoadPage(*page, offset);
    }
    page->lastUse = ++m_useCounter;
    return *page;
}

void CRyCachedFile::LoadPage(Page& page, ULONG offset)
{
    WriteBack(page);
    page = {};
    ULONG count = 0;
    if (offset < m_validOnDisk) {
        MoveFilePointer(offset);
        Check(OsRead(m_file, BytesOf(page), std::min(kPageSize, m_validOnDisk - offset), &count));
        m_filePointer += count;
    }
    std::fill(BytesOf(page) + count, BytesOf(page) + kPageSize, 0);
    page.offset = offset;
}

void CRyCachedFile::WriteBack(Page& page)
{
    if (!page.dirty)
        return;
    Resize(m_validOnDisk);
    MoveFilePointer(page.offset);
    ULONG count = std::min(kPageSize, m_logicalSize - page.offset);
    ULONG written = 0;
    Check(OsWrite(m_file, BytesOf(page), count, &written));
    m_filePointer += written;
    m_validOnDisk = m_physicalSize = std::max(m_physicalSize, m_filePointer);
    m_syncNeeded = true;
    if (written < count)
        throw ERROR_WRITE_FAULT;
    page.dirty = false;
}

void CRyCachedFile::Resize(ULONG size)
{
    if (size == m_physicalSize)
        return;
    Check(OsSetFileSize(m_file, size));
    m_validOnDisk = m_physicalSize = size;
    m_syncNeeded = true;
}

void CRyCachedFile::MoveFilePointer(ULONG offset)
{
    if (offset != m_filePointer)
        Check(OsSetFilePtr(m_file, offset));
    m_filePointer = offset;
}

APIRET CRyCachedFile::OsOpen(const char* name, HFILE* file, ULONG* action, ULONG openFlags, ULONG openMode)
{
    return DosOpen(name, file, action, 0, FILE_NORMAL, openFlags, openMode);
}

APIRET CRyCachedFile::OsRead(HFILE file, void* buffer, ULONG length, ULONG* bytesRead)
{
    return DosRead(file, buffer, length, bytesRead);
}

APIRET CRyCachedFile::OsWrite(HFILE file, const void* data, ULONG length, ULONG* bytesWritten)
{
    return DosWrite(file, data, length, bytesWritten);
}

APIRET CRyCachedFile::OsClose(HFILE file)
{
    return DosClose(file);
}

APIRET CRyCachedFile::OsQuerySize(HFILE file, ULONG* size)
{
    return RyFileSize(file, size);
}

APIRET CRyCachedFile::OsSetFilePtr(HFILE file, ULONG offset)
{
    return RyFileSeek(file, offset);
}

APIRET CRyCachedFile::OsSetFileSize(HFILE file, ULONG size)
{
    return DosSetFileSize(file, size);
}

APIRET CRyCachedFile::OsFlush(HFILE file)
{
    return DosResetBuffer(file);
}

APIRET CRyCachedFile::OsSetFileType(HFILE file, const char* type)
{
    return RySetFileType(file, nullptr, type);
}

APIRET CRyCachedFile::OsReadEA(HFILE file, char* buffer, ULONG size)
{
    return RyQueryFileType(file, nullptr, buffer, size);
}

APIRET CRyCachedFile::OsSetFileIcon(HFILE file, const void* icon, ULONG length)
{
    return RySetFileIcon(file, nullptr, icon, length);
}

APIRET CRyCachedFile::OsAllocMem(void** memory, ULONG size)
{
    return DosAllocMem(memory, size, PAG_COMMIT | PAG_READ | PAG_WRITE);
}

APIRET CRyCachedFile::OsFreeMem(void* memory)
{
    return DosFreeMem(memory);
}
