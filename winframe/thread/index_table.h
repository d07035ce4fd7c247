// Values by index, for any thread. The table covers the range from the lowest index set to the highest.
#pragma once

#include "winframe/thread/record_lock.h"

#include <vector>

class CRyIndexTable {
public:
    // 0 for an index that has no value.
    UWORD Get(ULONG index) const;
    void Set(ULONG index, UWORD value);
    void Clear(ULONG index);

private:
    bool Covers(ULONG index) const { return index >= m_first && index - m_first < m_values.size(); }

    ULONG m_first = 0;
    std::vector<UWORD> m_values;
    CRyMutex m_mutex;
};

// The table that the whole process shares.
CRyIndexTable& RyGlobalIndexTable();
