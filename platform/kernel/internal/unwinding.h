// Whether the calling thread's stack can be unwound.
#pragma once

namespace platform {

// False inside a destructor or any other noexcept function, however far up the stack, and while another exception is
// under way. Takes some microseconds.
bool CanUnwind();

} // namespace platform
