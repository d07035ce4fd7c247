// A library for the module tests.
#include <pthread.h>
#include <unistd.h>

extern "C" int Answer()
{
    return 42;
}

// The thread never returns, so its code must stay mapped even after the library has been freed.
extern "C" void LeaveThreadRunning()
{
    auto idle = [](void*) -> void* {
        for (;;)
            pause();
    };
    pthread_t thread{};
    pthread_create(&thread, nullptr, idle, nullptr);
    pthread_detach(thread);
}
