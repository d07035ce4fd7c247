// The table of file handles. It has a fixed size, so that a trap dump can be opened without allocating.
#pragma once

#include "platform/kernel/files.h"
#include "platform/kernel/internal/descriptor.h"

namespace platform {

enum class FileKind {
    Disk,   // never blocks
    Pipe,   // the layer's own: non-blocking, so a transfer is tried first and waited for only then
    Stream, // shared with others and blocking, so it is waited for first
};

// The use of a handle. If another thread closes the handle meanwhile, the descriptor stays open until the use ends.
class OpenFile {
public:
    explicit OpenFile(HFILE handle);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }
    FileKind Kind() const { return m_kind; }

    static APIRET Add(Descriptor descriptor, FileKind kind, HFILE* handle);
    static APIRET Close(HFILE handle);

    // Returns the new number of handles that may be open.
    static ULONG ChangeLimit(LONG change);

private:
    HFILE m_handle;
    int m_descriptor = -1;
    FileKind m_kind = FileKind::Stream;
};

} // namespace platform
