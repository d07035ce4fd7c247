// Reading and writing through file handles. Wherever that can block, it is a wait of the layer.
#include "platform/kernel/files.h"
#include "platform/kernel/internal/open_file.h"
#include "platform/kernel/internal/results.h"
#include "platform/kernel/internal/thread.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>

using namespace platform;

static_assert(kAtomicPipeWrite == PIPE_BUF);

namespace {

// Polling for the wrong direction would never end; the transfer itself reports that fault.
bool MustWaitFirst(const OpenFile& file, short event)
{
    int wrongAccess = event == POLLIN ? O_WRONLY : O_RDONLY;
    return file.Kind() == FileKind::Stream && (fcntl(file.Get(), F_GETFL) & O_ACCMODE) != wrongAccess;
}

void AwaitEvent(const OpenFile& file, short event)
{
    Thread& thread = Thread::Current();
    do
        thread.AllowInterruption();
    while (!thread.Spot().ParkOn(file.Get(), event));
}

// Repeats a host call until it has moved something, found the end or failed.
template <typename Call>
ssize_t Transfer(const OpenFile& file, short event, Call call)
{
    if (MustWaitFirst(file, event))
        AwaitEvent(file, event);
    for (;;) {
        ssize_t count = TEMP_FAILURE_RETRY(call());
        if (count >= 0 || errno != EAGAIN)
            return count;
        AwaitEvent(file, event);
    }
}

} // namespace

APIRET DosRead(HFILE handle, void* buffer, ULONG size, ULONG* bytesRead)
{
    StoreIfWanted(bytesRead, 0);
    OpenFile file(handle);
    if (!file)
        return ERROR_INVALID_HANDLE;
    if (size == 0)
        return NO_ERROR;
    if (file.Kind() == FileKind::Pipe)
        Thread::Current().AllowInterruption(); // the reader of a busy pipe might never have to wait

    ssize_t count = Transfer(file, POLLIN, [&] { return read(file.Get(), buffer, size); });
    if (count > 0)
        StoreIfWanted(bytesRead, count);
    return HostResult(count);
}

APIRET DosWrite(HFILE handle, const void* data, ULONG size, ULONG* bytesWritten)
{
    StoreIfWanted(bytesWritten, 0);
    OpenFile file(handle);
    if (!file)
        return ERROR_INVALID_HANDLE;

    // A blocking stream that has room takes this much without blocking.
    ULONG largestPiece = file.Kind() == FileKind::Stream ? kAtomicPipeWrite : size;
    for (ULONG done = 0; done < size;) {
        ByteView piece = AsBytes(data, size).subspan(done, std::min(size - done, largestPiece));
        ssize_t count = Transfer(file, POLLOUT, [&] { return write(file.Get(), piece.data(), piece.size()); });
        if (count <= 0)
            return count < 0 ? LastHostError() : ERROR_WRITE_FAULT;
        done += count;
        StoreIfWanted(bytesWritten, done);
    }
    return NO_ERROR;
}

APIRET platform::WriteWithoutWaiting(HFILE pipe, const void* data, ULONG size, ULONG* bytesWritten)
{
    *bytesWritten = 0;
    OpenFile file(pipe);
    if (!file || file.Kind() != FileKind::Pipe)
        return ERROR_INVALID_HANDLE;
    ssize_t count = write(file.Get(), data, size);
    if (count < 0)
        return errno == EAGAIN ? NO_ERROR : LastHostError();
    *bytesWritten = count;
    return NO_ERROR;
}
