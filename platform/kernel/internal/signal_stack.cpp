#include "platform/kernel/internal/signal_stack.h"

#include "platform/kernel/memory.h"

#include <sys/mman.h>

namespace platform {
namespace {

// Handlers format text and write files. Pages that they never touch cost nothing.
constexpr std::size_t kSize = 512 * 1024;

} // namespace

SignalStack::SignalStack()
    : m_memory(mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0))
{
    if (m_memory == MAP_FAILED)
        return;
    mprotect(m_memory, kPageSize, PROT_NONE);
    stack_t stack{.ss_sp = m_memory, .ss_size = kSize};
    sigaltstack(&stack, &m_previous);
}

SignalStack::~SignalStack()
{
    if (m_memory == MAP_FAILED)
        return;
    sigaltstack(&m_previous, nullptr);
    munmap(m_memory, kSize);
}

} // namespace platform
