#include "app/status/status_pipe.h"

#include "base/thread/sem.h"
#include "base/thread/thread.h"
#include "base/trap/trap_frame.h"
#include "platform/kernel/dos.h"

#include <utility>

namespace {

constexpr ULONG kPipeSize = 32768;
constexpr LONG kWriteTimeout = 100000;
// The text's length with its NUL (0 for none), the code and the value.
constexpr std::size_t kHeaderSize = 3 * sizeof(ULONG);

platform::Bytes Encode(const SPipeMsg& record)
{
    platform::ByteWriter writer;
    writer.Write(static_cast<ULONG>(record.text ? record.text->size() + 1 : 0));
    writer.Write(record.code);
    writer.Write(record.value);
    if (record.text)
        writer.WriteText(*record.text);
    return writer.Take();
}

} // namespace

CStatusPipe::CStatusPipe()
    : m_windowThread(RyGetThreadID())
{
    if (APIRET rc = DosCreatePipe(&m_readEnd, &m_writeEnd, kPipeSize))
        throw rc;
    DosCreateMutexSem(nullptr, &m_mutex, 0, false);
    DosCreateEventSem(nullptr, &m_backlogGone, 0, false);
}

CStatusPipe::~CStatusPipe()
{
    if (m_writeEnd)
        DosClose(m_writeEnd);
    DosClose(m_readEnd);
    DosCloseEventSem(m_backlogGone);
    DosCloseMutexSem(m_mutex);
}

void CStatusPipe::Write(const SPipeMsg& record)
{
    platform::Bytes bytes = Encode(record);
    try {
        CSem lock(&m_mutex, kWriteTimeout);
        if (m_closing)
            return;
        m_backlog.insert(m_backlog.end(), bytes.begin(), bytes.end());
        MoveBacklog();
        if (!m_congested)
            return;
    } catch (APIRET) {
        return;
    }
    if (RyGetThreadID() != m_windowThread)
        DosWaitEventSem(m_backlogGone, kWriteTimeout);
}

void CStatusPipe::Close()
{
    CSem lock(&m_mutex);
    m_closing = true;
    MoveBacklog();
}

// Under the mutex.
void CStatusPipe::MoveBacklog()
{
    if (!m_backlog.empty()) {
        ULONG written = 0;
        ULONG size = static_cast<ULONG>(std::min<std::size_t>(m_backlog.size(), kPipeSize));
        platform::WriteWithoutWaiting(m_writeEnd, m_backlog.data(), size, &written);
        m_backlog.erase(m_backlog.begin(), m_backlog.begin() + written);
    }
    if (m_closing && m_backlog.empty() && m_writeEnd)
        DosClose(std::exchange(m_writeEnd, NULLHANDLE));

    bool congested = !m_backlog.empty() && !m_closing;
    if (std::exchange(m_congested, congested) == congested)
        return;
    if (congested)
        DosResetEventSem(m_backlogGone);
    else
        DosPostEventSem(m_backlogGone);
}

std::vector<SPipeMsg> CStatusPipe::ReadRecords()
{
    std::vector<SPipeMsg> records;
    platform::Bytes bytes;
    ReadSome(bytes, kPipeSize);
    for (std::size_t offset = 0; offset < bytes.size() && Read(bytes, offset + kHeaderSize);) {
        platform::ByteReader header(platform::ByteView(bytes).subspan(offset));
        auto length = header.Read<ULONG>();
        SPipeMsg record{header.Read<ULONG>(), header.Read<ULONG>()};
        offset += kHeaderSize;
        if (!Read(bytes, offset + length))
            break;
        if (length != 0)
            record.text = platform::AsText(bytes).substr(offset, length - 1);
        offset += length;
        records.push_back(std::move(record));
    }
    return records;
}

// Reads until there are `count` bytes. False when the pipe is closed or fails first.
bool CStatusPipe::Read(platform::Bytes& bytes, std::size_t count)
{
    CRyTrapFrame frame("Read");
    while (bytes.size() < count) {
        if (!ReadSome(bytes, count - bytes.size()))
            return false;
    }
    return true;
}

bool CStatusPipe::ReadSome(platform::Bytes& bytes, std::size_t most)
{
    BYTE buffer[kPipeSize];
    ULONG count = 0;
    if (DosRead(m_readEnd, buffer, static_cast<ULONG>(std::min(most, sizeof buffer)), &count) != NO_ERROR)
        return false;
    bytes.insert(bytes.end(), buffer, buffer + count);

    CSem lock(&m_mutex);
    MoveBacklog();
    return count != 0;
}
