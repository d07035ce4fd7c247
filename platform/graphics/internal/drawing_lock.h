// The lock under which all drawing happens, and the report of a failed call.
#pragma once

#include "platform/graphics/handles.h"

#include <mutex>

namespace platform {

// Public calls take it once; nothing in this subfolder takes it again.
class DrawingLock {
public:
    DrawingLock()
        : m_guard(Mutex())
    {
    }

private:
    static std::mutex& Mutex();

    std::lock_guard<std::mutex> m_guard;
};

// Returns false, which is also 0 and NULLHANDLE.
bool Fail(GraphicsError error);

} // namespace platform
