// A file with a write-back cache of 64 pages, over a layer of system operations that a derived class may replace.
#pragma once

#include "platform/kernel/dos.h"

#include <array>

// Not locked. Every operation on a file that is not open gives ERROR_INVALID_HANDLE. A derived class that replaces
// operations closes the file in its own destructor; the cache's memory always comes from the operations of this class.
class CRyCachedFile {
public:
    static constexpr ULONG kPageSize = 4096;
    static constexpr ULONG kPageCount = 64;

    // Throws the APIRET when there is no memory for the cache.
    CRyCachedFile();
    virtual ~CRyCachedFile();
    CRyCachedFile(const CRyCachedFile&) = delete;
    CRyCachedFile& operator=(const CRyCachedFile&) = delete;

    APIRET Open(const char* name, ULONG openFlags, ULONG openMode);
    // Closes even when the flush fails, and reports that failure.
    APIRET Close();

    ULONG Size() const { return m_logicalSize; }
    ULONG Position() const { return m_position; }

    APIRET Seek(ULONG position);
    APIRET Read(void* buffer, ULONG length, ULONG* bytesRead);
    APIRET ReadAt(void* buffer, ULONG offset, ULONG length, ULONG* bytesRead);
    // A gap left by a write or a size beyond the end reads as zeros.
    APIRET Write(const void* data, ULONG length, ULONG* bytesWritten);
    APIRET WriteAt(const void* data, ULONG offset, ULONG length, ULONG* bytesWritten);
    APIRET SetSize(ULONG size);

    // Writes all changes; with `sync`, and if there were any, also waits until they are on the disk.
    APIRET Flush(bool sync = true);
    // Reads ahead: fills the cache with the pages from the offset on.
    APIRET Fill(ULONG offset);

    APIRET SetFileType(const char* type);
    // Reads the file's type.
    APIRET ReadEA(char* buffer, ULONG size);
    APIRET SetFileIcon(const void* icon, ULONG length);

protected:
    virtual APIRET OsOpen(const char* name, HFILE* file, ULONG* action, ULONG openFlags, ULONG openMode);
    virtual APIRET OsRead(HFILE file, void* buffer, ULONG length, ULONG* bytesRead);
    virtual APIRET OsWrite(HFILE file, const void* data, ULONG length, ULONG* bytesWritten);
    virtual APIRET OsClose(HFILE file);
    virtual APIRET OsQuerySize(HFILE file, ULONG* size);
    virtual APIRET OsSetFilePtr(HFILE file, ULONG offset);
    virtual APIRET OsSetFileSize(HFILE file, ULONG size);
    virtual APIRET OsFlush(HFILE file);
    virtual APIRET OsSetFileType(HFILE file, const char* type);
    virtual APIRET OsReadEA(HFILE file, char* buffer, ULONG size);
    virtual APIRET OsSetFileIcon(HFILE file, const void* icon, ULONG length);
    virtual APIRET OsAllocMem(void** memory, ULONG size);
    virtual APIRET OsFreeMem(void* memory);

private:
    static constexpr ULONG kNoOffset = 0xFFFFFFFF;

    // What lies beyond the logical size in a cached page is always zero.
    struct Page {
        ULONG offset = kNoOffset;
        std::uint64_t lastUse = 0;
        bool dirty = false;
    };

    // Runs steps that throw their APIRET, as everything below does, and returns it.
    template <typename Steps>
    APIRET Attempt(Steps steps);

    ULONG GetData(BYTE* buffer, ULONG length);
    ULONG PutData(const BYTE* data, ULONG length);
    BYTE* BytesOf(const Page& page) const;
    Page& Touch(ULONG position);
    void LoadPage(Page& page, ULONG offset);
    void WriteBack(Page& page);
    void Resize(ULONG size);
    void MoveFilePointer(ULONG offset);

    HFILE m_file = NULLHANDLE;
    void* m_cache = nullptr;
    std::array<Page, kPageCount> m_pages;
    std::uint64_t m_useCounter = 0;

    ULONG m_position = 0;
    ULONG m_filePointer = 0;
    ULONG m_logicalSize = 0;
    ULONG m_physicalSize = 0;
    // What the disk holds from here on has been cut off by SetSize and must not come back.
    ULONG m_validOnDisk = 0;
    bool m_syncNeeded = false;
};
