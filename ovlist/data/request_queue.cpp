#include "ovlist/data/request_queue.h"

#include "base/trap/trap_frame.h"

#include <tuple>

CGetQueue::CGetQueue()
    : CSortList(sizeof(SOVListRequest))
{
}

CGetQueue::Outcome CGetQueue::Insert(const SOVListRequest& request, ULONG timeout)
{
    CRyTrapFrame frame("CGetQueue::Insert");
    const std::unique_lock lock = m_mutex.LockWithin(timeout);
    if (!lock)
        return Outcome::Busy;
    const bool renewed = Del(&request, 0);
    CSortList::Insert(&request, 0, &request);
    m_inserted.Post();
    return renewed ? Outcome::Renewed : Outcome::Added;
}

std::optional<SOVListRequest> CGetQueue::GetLast(ULONG timeout)
{
    CRyTrapFrame frame("CGetQueue::GetLast");
    std::unique_lock lock = m_mutex.LockWithin(timeout);
    while (lock && Count() == 0 && timeout != 0)
        m_inserted.Wait(lock, timeout);
    if (!lock || Count() == 0)
        return {};
    const SOVListRequest request = At<SOVListRequest>(Count() - 1);
    Del(Count() - 1);
    return request;
}

bool CGetQueue::IsEmpty()
{
    std::lock_guard lock(m_mutex);
    return Count() == 0;
}

void CGetQueue::Clear()
{
    std::lock_guard lock(m_mutex);
    CSortList::Clear();
}

// Descending, since taking the last element moves no others.
int CGetQueue::Compare(const void* key, UWORD, const void* element) const
{
    auto rank = [](const void* pointer) {
        const SOVListRequest& request = *static_cast<const SOVListRequest*>(pointer);
        return std::tuple(request.flags & OVLD_MASK, request.row, request.cols.first, request.cols.last);
    };
    return rank(element) < rank(key) ? -1 : rank(key) < rank(element) ? 1 : 0;
}
