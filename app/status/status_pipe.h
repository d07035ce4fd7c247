// The pipe that carries records from the driver's threads to the status thread.
//
// What the pipe cannot take at once waits in a backlog, which the reader moves on. So nobody blocks while holding the
// pipe mutex, the records keep their order, and the window thread, for which the reader may be waiting, never blocks.
#pragma once

#include "app/status/pipe_record.h"
#include "platform/kernel/bytes.h"
#include "platform/kernel/files.h"
#include "platform/kernel/semaphores.h"

#include <vector>

class CStatusPipe {
public:
    // The calling thread counts as the window thread. Throws the return code when there is no pipe to be had.
    CStatusPipe();
    ~CStatusPipe();
    CStatusPipe(const CStatusPipe&) = delete;
    CStatusPipe& operator=(const CStatusPipe&) = delete;

    // From any thread. All but the window thread wait while the pipe is full.
    void Write(const SPipeMsg& record);
    // Later records are dropped and waiting writers go on. The reader still gets all that was written before.
    void Close();

    // For the one reader: waits for a record and returns all that are there. Empty once the pipe is closed and drained.
    std::vector<SPipeMsg> ReadRecords();

private:
    bool Read(platform::Bytes& bytes, std::size_t count);
    bool ReadSome(platform::Bytes& bytes, std::size_t most);
    void MoveBacklog();

    const TID m_windowThread;
    HFILE m_readEnd = NULLHANDLE;
    HEV m_backlogGone = NULLHANDLE;

    HMTX m_mutex = NULLHANDLE; // guards the rest
    HFILE m_writeEnd = NULLHANDLE;
    platform::Bytes m_backlog;
    bool m_congested = false;
    bool m_closing = false;
};
