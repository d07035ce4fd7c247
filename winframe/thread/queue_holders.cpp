#include "winframe/thread/queue_holders.h"

#include "platform/kernel/dos.h"

namespace {

void DestroyQueue(ULONG, void*, UWORD queue)
{
    const platform::MustComplete mustComplete;
    if (queue)
        WinDestroyMsgQueue(static_cast<HMQ>(queue));
}

void Terminate(ULONG, void*, UWORD anchorBlock)
{
    const platform::MustComplete mustComplete;
    WinTerminate(static_cast<HAB>(anchorBlock));
}

} // namespace

CRyMsgQueue::CRyMsgQueue(HAB anchorBlock, LONG size)
    : m_queue(WinCreateMsgQueue(anchorBlock, size))
    , m_cleanup(DestroyQueue, this, m_queue)
{
}

CRyAnchorBlock::CRyAnchorBlock()
    : m_anchorBlock(WinInitialize(0))
    , m_cleanup(Terminate, this, m_anchorBlock)
{
}

bool RyHasMsgQueue()
{
    MQINFO info;
    return WinQueryQueueInfo(HMQ_CURRENT, &info, sizeof info);
}
