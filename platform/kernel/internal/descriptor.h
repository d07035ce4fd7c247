// An owned file descriptor of the host.
#pragma once

#include <unistd.h>
#include <utility>

namespace platform {

// Any negative number means that nothing is owned. Declaring the moves rules out copies, so no
// descriptor is closed twice.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : m_descriptor(other.Release())
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // The old descriptor passes to `other` and is closed when that is destroyed, not here.
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Descriptor()
    {
        if (IsOpen())
            close(m_descriptor);
    }

    bool IsOpen() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }
    // The caller must close what it gets.
    int Release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor = -1;
};

} // namespace platform
