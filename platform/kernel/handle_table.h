// The checked table behind 32-bit handles: a stale or invented handle finds nothing.
#pragma once

#include "platform/kernel/types.h"

#include <memory>
#include <unordered_map>

namespace platform {

// Handles count up through a range and come round again only when all of it has been used. Tables with ranges of
// their own also reject each other's handles. The table has no lock; its owner has.
template <typename T>
class HandleTable {
public:
    explicit HandleTable(LHANDLE first = 1, LHANDLE last = 0xFFFFFF00)
        : m_first(first)
        , m_last(last)
        , m_next(first)
    {
    }

    // NULLHANDLE when the range is full.
    LHANDLE Add(std::shared_ptr<T> object)
    {
        if (m_objects.size() > m_last - m_first)
            return NULLHANDLE;
        LHANDLE handle = TakeNext();
        while (m_objects.contains(handle))
            handle = TakeNext();
        m_objects.emplace(handle, std::move(object));
        return handle;
    }

    T* Find(LHANDLE handle) const
    {
        auto found = m_objects.find(handle);
        return found == m_objects.end() ? nullptr : found->second.get();
    }

    // For a caller that needs the object to outlive its removal.
    std::shared_ptr<T> Share(LHANDLE handle) const
    {
        auto found = m_objects.find(handle);
        return found == m_objects.end() ? nullptr : found->second;
    }

    // Returns the object, or null.
    std::shared_ptr<T> Remove(LHANDLE handle)
    {
        auto node = m_objects.extract(handle);
        return node ? std::move(node.mapped()) : nullptr;
    }

    std::size_t Size() const { return m_objects.size(); }

    // Pairs of handle and object, in no particular order.
    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    LHANDLE TakeNext()
    {
        LHANDLE handle = m_next;
        m_next = handle == m_last ? m_first : handle + 1;
        return handle;
    }

    LHANDLE m_first;
    LHANDLE m_last;
    LHANDLE m_next;
    std::unordered_map<LHANDLE, std::shared_ptr<T>> m_objects;
};

} // namespace platform
