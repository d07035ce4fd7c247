// The one thread function that needs the window layer; apart, so that the others link without it.
#include "base/thread/thread.h"

#include "platform/window/win.h"

namespace {

constexpr int kMessagesPerRoundWithoutLimit = 100;
constexpr int kMessagesPerRound = 10;

void DispatchWaiting(HAB anchorBlock, int limit)
{
    QMSG message;
    for (int count = 0; count < limit && WinPeekMsg(anchorBlock, &message, NULLHANDLE, 0, 0, PM_REMOVE); ++count)
        WinDispatchMsg(anchorBlock, &message);
}

} // namespace

APIRET RyKillThread(HAB anchorBlock, TID thread, LONG timeout)
{
    if (anchorBlock == NULLHANDLE)
        return RyKillThreadNoMsg(thread, timeout);
    int limit = timeout == kWaitForever ? kMessagesPerRoundWithoutLimit : kMessagesPerRound;
    return RyKillAndWait(thread, timeout, [=] { DispatchWaiting(anchorBlock, limit); });
}
