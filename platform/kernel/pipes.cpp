// Anonymous pipes, and the duplication of handles that redirects the standard streams into them.
#include "platform/kernel/files.h"
#include "platform/kernel/internal/open_file.h"
#include "platform/kernel/internal/results.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>

using namespace platform;

namespace {

// Text that the C library still holds belongs to the old destination. If that is a pipe which nobody reads any more, or
// a thread is stuck writing to it, the text goes to the new one instead.
void FlushStandardOutput()
{
    if (ftrylockfile(stdout) != 0)
        return;
    pollfd output{STDOUT_FILENO, POLLOUT};
    if (poll(&output, 1, 0) > 0) {
        std::fflush(stdout);
        static char buffer[kAtomicPipeWrite];
        std::setvbuf(stdout, buffer, _IOLBF, sizeof buffer);
    }
    funlockfile(stdout);
}

// The C library loses text on a non-blocking descriptor, and a duplicate would share that flag with the pipe's handle.
Descriptor ReopenBlocking(int pipeEnd)
{
    std::string path = "/proc/self/fd/" + std::to_string(pipeEnd);
    return Descriptor(open(path.c_str(), (fcntl(pipeEnd, F_GETFL) & O_ACCMODE) | O_CLOEXEC));
}

Descriptor Duplicate(const OpenFile& file)
{
    return Descriptor(fcntl(file.Get(), F_DUPFD_CLOEXEC, HF_STDERR + 1));
}

APIRET RedirectStandardHandle(const OpenFile& file, HFILE standardHandle)
{
    Descriptor source = file.Kind() == FileKind::Pipe ? ReopenBlocking(file.Get()) : Duplicate(file);
    if (!source.IsOpen())
        return LastHostError();
    if (standardHandle == HF_STDOUT)
        FlushStandardOutput();
    return HostResult(dup2(source.Get(), static_cast<int>(standardHandle)));
}

} // namespace

APIRET DosCreatePipe(HFILE* readEnd, HFILE* writeEnd, ULONG size)
{
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return LastHostError();
    Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    if (fcntl(ends[1], F_GETPIPE_SZ) < std::int64_t{size} && fcntl(ends[1], F_SETPIPE_SZ, size) < 0)
        return ERROR_NOT_ENOUGH_MEMORY;

    if (APIRET error = OpenFile::Add(std::move(reading), FileKind::Pipe, readEnd))
        return error;
    APIRET error = OpenFile::Add(std::move(writing), FileKind::Pipe, writeEnd);
    if (error)
        OpenFile::Close(*readEnd);
    return error;
}

APIRET DosDupHandle(HFILE handle, HFILE* target)
{
    OpenFile file(handle);
    if (!file)
        return ERROR_INVALID_HANDLE;
    if (*target <= HF_STDERR)
        return RedirectStandardHandle(file, *target);
    if (*target != HF_NEW)
        return ERROR_INVALID_TARGET_HANDLE;
    Descriptor copy = Duplicate(file);
    return copy.IsOpen() ? OpenFile::Add(std::move(copy), file.Kind(), target) : LastHostError();
}
