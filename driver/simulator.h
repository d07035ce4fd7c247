// The running simulated driver: its commands, and the one thread that moves the calls on and calls back.
#pragma once

#include "driver/exchange.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zendrik {

inline constexpr std::uint32_t kVersion = 305;

class Simulator {
public:
    using Callback = void (*)(void* user, const char* text, std::uint32_t flags);

    Simulator(const std::string& configPath, Callback callback, void* user);
    // Hangs up and delivers the last lines.
    ~Simulator();

    // From any thread. Never calls back itself: the lines that a command causes follow on the simulator's thread.
    std::uint32_t Command(std::string_view command, char* argument);

private:
    struct Switch {
        const char* code;
        bool on;
    };

    std::uint32_t Execute(std::string_view command, const std::string& argument);
    std::uint32_t ExecuteWithNumber(std::string_view command, const std::string& argument);
    std::uint32_t ExecuteForUser(std::string_view command, const std::string& name);
    std::uint32_t Operate(Switch& which, const std::string& argument);
    std::uint32_t SetUserFlag(bool& flag, bool value);
    std::uint32_t Refuse(const std::string& reason);
    std::uint32_t ReportAll();
    void ReportUsers();
    void Run();

    const Callback m_callback;
    void* const m_user;

    // Guards everything below, and is never held across the callback.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Config m_config;
    Outbox m_outbox;
    Exchange m_exchange;
    Switch m_autodial{"AM", false};
    Switch m_multilink{"MM", true};
    Switch m_dialIn{"DI", false};
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace zendrik
