// A message queue or an anchor block for the length of a scope, given up also when the thread is killed.
#pragma once

#include "base/thread/cleanup.h"
#include "platform/window/win.h"

class CRyMsgQueue {
public:
    explicit CRyMsgQueue(HAB anchorBlock, LONG size = 0);

    // None when the thread had a queue already.
    HMQ Handle() const { return m_queue; }

private:
    HMQ m_queue;
    CThreadCleanup m_cleanup;
};

class CRyAnchorBlock {
public:
    CRyAnchorBlock();

    HAB Handle() const { return m_anchorBlock; }

private:
    HAB m_anchorBlock;
    CThreadCleanup m_cleanup;
};

bool RyHasMsgQueue();
