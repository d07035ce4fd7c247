// A blocking ring of bytes between one writing and one reading thread.
#pragma once

#include "ovlist/data/semaphores.h"

#include <memory>

class CBuffer {
public:
    // Empty and without an area until SetSize gives it one.
    CBuffer() { Init(); }

    // Settles for a tenth, and a tenth of that, when the memory cannot be had. Keeps as much of the contents as fits.
    void SetSize(ULONG size);

    // Both return the number of bytes done before the time ran out. A null destination skips bytes.
    ULONG Write(const void* source, ULONG count, ULONG timeout);
    ULONG Read(void* destination, ULONG count, ULONG timeout);
    void Clear();

    ULONG Used();
    ULONG Room();

private:
    struct FreeArea {
        void operator()(BYTE* area) const { DosFreeMem(area); }
    };

    void Init();
    ULONG Put(const BYTE* source, ULONG count);
    ULONG Take(BYTE* destination, ULONG count);

    ovlist::Mutex m_mutex;
    ovlist::Signal m_spaceFreed;
    ovlist::Signal m_dataWritten;
    std::unique_ptr<BYTE[], FreeArea> m_data;
    ULONG m_size = 0;
    ULONG m_used = 0;
    ULONG m_readPosition = 0;
    ULONG m_highWaterMark = 0;
};
