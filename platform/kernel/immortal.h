// Process-wide state that threads may still use while the process ends.
#pragma once

namespace platform {

// The one T of the process: made on first use and never destroyed.
template <typename T>
T& Immortal()
{
    static T* const instance = new T;
    return *instance;
}

} // namespace platform
