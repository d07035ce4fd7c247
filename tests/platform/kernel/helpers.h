// Threads, exception handlers and waiting for the kernel layer's tests.
#pragma once

#include "platform/kernel/dos.h"

#include <functional>
#include <gmock/gmock.h>
#include <thread>

namespace test {

// A condition that never comes is ended by the test runner's time limit.
inline void Await(const std::function<bool()>& condition)
{
    while (!condition())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Runs a function on a thread made by DosCreateThread. The thread receives the object's address,
// so the object must stay in place until the thread has ended; the destructor waits for that,
// which also keeps locals captured by reference alive if they were declared before it.
class LayerThread {
public:
    explicit LayerThread(std::function<void()> body)
        : m_body(std::move(body))
    {
        auto run = [](UWORD self) { reinterpret_cast<LayerThread*>(self)->m_body(); };
        EXPECT_EQ(DosCreateThread(&m_id, run, reinterpret_cast<UWORD>(this), CREATE_READY, 4096), NO_ERROR);
    }
    ~LayerThread() { Join(); }

    TID Id() const { return m_id; }
    void Join() const { platform::WaitForThreadEnd(m_id, platform::kNever); }
    // Lets a test act only once the thread is really blocked, not merely started.
    void AwaitBlocked() const
    {
        Await([this] { return platform::IsThreadWaiting(m_id); });
    }
    void KillAndJoin() const
    {
        EXPECT_EQ(DosKillThread(m_id), NO_ERROR);
        Join();
    }

private:
    std::function<void()> m_body;
    TID m_id = 0;
};

// A record in the exception chain for as long as it lives.
class ScopedHandler : EXCEPTIONREGISTRATIONRECORD {
public:
    using Function = std::function<ULONG(const EXCEPTIONREPORTRECORD&, const CONTEXTRECORD&)>;

    explicit ScopedHandler(Function function)
        : EXCEPTIONREGISTRATIONRECORD{nullptr, Call}
        , m_function(std::move(function))
    {
        // The chain holds the address of this object. Scoped handlers in one block are destroyed
        // in reverse order, so the innermost record is taken out first.
        DosSetExceptionHandler(this);
    }
    ~ScopedHandler() { DosUnsetExceptionHandler(this); }

private:
    static ULONG Call(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* self, CONTEXTRECORD* context, void*)
    {
        // The chain passes back the registration record, which is a base of this class, so the
        // cast finds the object and its function.
        return static_cast<ScopedHandler*>(self)->m_function(*report, *context);
    }

    Function m_function;
};

// Its function runs in a destructor.
struct AtScopeEnd {
    ~AtScopeEnd() { function(); }
    std::function<void()> function;
};

inline HEV MakeEvent()
{
    HEV event = NULLHANDLE;
    EXPECT_EQ(DosCreateEventSem(nullptr, &event, 0, false), NO_ERROR);
    return event;
}

inline HMTX MakeMutex()
{
    HMTX mutex = NULLHANDLE;
    EXPECT_EQ(DosCreateMutexSem(nullptr, &mutex, 0, false), NO_ERROR);
    return mutex;
}

struct Pipe {
    // Both ends are closed by the destructor, so anything that uses the pipe must have finished by
    // then.
    Pipe() { EXPECT_EQ(DosCreatePipe(&readEnd, &writeEnd, 32768), NO_ERROR); }
    ~Pipe()
    {
        DosClose(readEnd);
        DosClose(writeEnd);
    }

    HFILE readEnd = HF_NEW;
    HFILE writeEnd = HF_NEW;
};

} // namespace test
