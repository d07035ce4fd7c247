// The stack on which a thread's faults are handled, so that a stack overflow can be.
#pragma once

#include <csignal>

namespace platform {

// Made and destroyed on the thread that it serves.
class SignalStack {
public:
    SignalStack();
    ~SignalStack();
    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;

private:
    void* m_memory;
    stack_t m_previous{};
};

} // namespace platform
