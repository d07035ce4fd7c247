/*
 * Runs the simulated driver as one state behind one mutex, shared by the threads that give
 * commands and the simulator's own thread. A command passes from Command through Execute,
 * ExecuteWithNumber and ExecuteForUser, each handing on what it does not know. The lines it causes
 * wait in the outbox until Run takes them, releases the mutex and calls back. Run also moves the
 * calls on when they are due, and ends once stopping is set and the outbox is empty.
 */
#include "driver/simulator.h"

#include "driver/isdn_driver.h"

#include <algorithm>
#include <charconv>

namespace zendrik {
namespace {

// The program takes the version from fixed columns of this line: its text from the "V", its number from behind it.
constexpr const char* kStartLine = "START MORVEX : SIM V3.05 RC1 (simulation, no ISDN hardware)";

// Commands that ask for something return the value itself instead, so a 1 from "CHANNELS" is a
// count and no failure.
constexpr std::uint32_t kDone = 0;
constexpr std::uint32_t kFailed = 1;

std::uint32_t Result(bool success)
{
    return success ? kDone : kFailed;
}

std::optional<std::uint32_t> ParseNumber(const std::string& text)
{
    std::uint32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that is no digit, and the string's terminating null
    // makes reading it valid at the very end. So "12" is accepted, while "12x", "-1", an empty
    // text and 4294967296 are refused.
    if (error != std::errc() || *end)
        return std::nullopt;
    return number;
}

} // namespace

// The exchange takes its channel count from the config and keeps a reference to the outbox, so
// both must stay declared before it in the class.
Simulator::Simulator(const std::string& configPath, Callback callback, void* user)
    : m_callback(callback)
    , m_user(user)
    , m_config(ReadConfig(configPath))
    , m_exchange(m_config.channels, m_outbox)
{
    m_outbox.Trace(kStartLine);
    for (const std::string& complaint : m_config.complaints)
        m_outbox.Trace(complaint);
    m_outbox.Trace(Topic::Config,
        "simulating " + std::to_string(m_config.channels) + " channels and " + std::to_string(m_config.users.size())
            + " users; no network connection is opened");
    m_exchange.AllowBundling(m_multilink.on);
    ReportAll();
    // Started last, since Run uses the members at once and the lines above fill the outbox without
    // the lock.
    m_thread = std::thread(&Simulator::Run, this);
}

Simulator::~Simulator()
{
    {
        // The hang-up, the last trace line and the stop flag are set under one lock. Run therefore
        // finds a filled outbox first and delivers it before it sees the flag and returns.
        std::lock_guard lock(m_mutex);
        m_exchange.HangUpChannel(0);
        m_outbox.Trace("the simulation has stopped");
        m_stopping = true;
    }
    // The lock must be released by now: Run needs it to finish, and a join while holding it would
    // wait for ever.
    m_wake.notify_one();
    m_thread.join();
}

std::uint32_t Simulator::Command(std::string_view command, char* argument)
{
    std::lock_guard lock(m_mutex);
    // Handled apart because it writes to the caller's buffer, while the other commands get a copy
    // of the argument. At most 255 characters are copied, which leaves the last of the 256 bytes
    // for the null.
    if (command == "tracefilename") {
        if (argument)
            argument[m_outbox.FileName().copy(argument, DRV_ARGUMENT_SIZE - 1)] = '\0';
        return Result(argument);
    }
    // A null argument counts as an empty text from here on.
    std::uint32_t result = Execute(command, argument ? argument : "");
    // The thread may be asleep with no end time, so queued lines would stay there without this.
    if (!m_outbox.IsEmpty())
        m_wake.notify_one();
    return result;
}

std::uint32_t Simulator::Execute(std::string_view command, const std::string& argument)
{
    if (command == "CHANNELS")
        return m_exchange.ChannelCount();
    if (command == "update")
        return ReportAll();
    if (command == "autodial")
        return Operate(m_autodial, argument);
    if (command == "multilink")
        return Operate(m_multilink, argument);
    if (command == "dialin")
        return Operate(m_dialIn, argument);
    if (command == "getdebuglevelbits")
        return m_outbox.DebugLevels();
    if (command == "tracemode")
        return static_cast<std::uint32_t>(m_outbox.FileMode());
    if (command == "traceoff")
        return Result(m_outbox.SetTraceFile(TraceMode::Off, {}));
    if (command == "trace" || command == "traceappend")
        return Result(m_outbox.SetTraceFile(command == "trace" ? TraceMode::Write : TraceMode::Append, argument));
    return ExecuteWithNumber(command, argument);
}

std::uint32_t Simulator::ExecuteWithNumber(std::string_view command, const std::string& argument)
{
    bool isHangUp = command == "DISCONNECTC" || command == "disconnectc";
    if (!isHangUp && command != "debuglevelbits" && command != "shutdown")
        return ExecuteForUser(command, argument);

    // Parsed before anything is changed, so a bad number leaves the calls and the debug levels as
    // they were.
    std::optional<std::uint32_t> number = ParseNumber(argument);
    if (!number)
        return Refuse(std::string(command) + " needs a number");
    if (isHangUp)
        return Result(m_exchange.HangUpChannel(*number));
    if (command == "shutdown")
        m_outbox.Send(StatusLine("SHT", *number));
    else
        m_outbox.SetDebugLevels(*number);
    return kDone;
}

std::uint32_t Simulator::ExecuteForUser(std::string_view command, const std::string& name)
{
    // The exchange gets a reference to the list's own element, which must outlive the call. The
    // list must therefore not grow or shrink while calls are under way.
    auto user = std::find_if(
        m_config.users.begin(), m_config.users.end(), [&](const User& each) { return SameName(each.name, name); });
    if (user != m_config.users.end()) {
        if (command == "CONNECT")
            return Result(m_exchange.Dial(*user, Time::clock::now()));
        if (command == "DISCONNECT")
            return Result(m_exchange.HangUp(*user));
        if (command == "SETUAUTODIAL" || command == "RESETUAUTODIAL")
            return SetUserFlag(user->autodial, command.starts_with("SET"));
        if (command == "SETUMULTILINK" || command == "RESETUMULTILINK")
            return SetUserFlag(user->multilink, command.starts_with("SET"));
    }
    return Refuse("unknown command or user: " + std::string(command) + " " + name);
}

// Anything but "0" and "1" only asks.
std::uint32_t Simulator::Operate(Switch& which, const std::string& argument)
{
    // The status line goes out even if the switch already stood that way. AllowBundling is given
    // the multilink switch whichever one was operated, so for the other two it repeats the present
    // value.
    if (argument == "0" || argument == "1") {
        which.on = argument == "1";
        m_exchange.AllowBundling(m_multilink.on);
        m_outbox.Send(StatusLine(which.code, which.on));
    }
    return which.on;
}

std::uint32_t Simulator::SetUserFlag(bool& flag, bool value)
{
    // The exchange yields the old value, so the user list is sent again after a real change and
    // not after a repeated command.
    if (std::exchange(flag, value) != value)
        ReportUsers();
    return kDone;
}

std::uint32_t Simulator::Refuse(const std::string& reason)
{
    m_outbox.Trace(reason);
    return kFailed;
}

std::uint32_t Simulator::ReportAll()
{
    ReportUsers();
    for (const Switch& each : {m_autodial, m_multilink, m_dialIn})
        m_outbox.Send(StatusLine(each.code, each.on));
    m_exchange.ReportAll();
    return kDone;
}

void Simulator::ReportUsers()
{
    // All users share one line, four tags for each: two users give eight tags after "UL 1". A user
    // with both flags has DM="AM", one with neither DM="".
    StatusLine line("UL", 1);
    for (const User& user : m_config.users) {
        std::string flags = std::string(user.autodial ? "A" : "") + (user.multilink ? "M" : "");
        line.Tag("CN", user.name).Tag("CI", user.comment).Tag("ON", user.number).Tag("DM", flags);
    }
    m_outbox.Send(line);
}

void Simulator::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Comes first in each round, so that whatever falls due is queued before the outbox is
        // looked at.
        m_exchange.Advance(Time::clock::now());
        if (!m_outbox.IsEmpty()) {
            std::vector<Outbox::Message> messages = m_outbox.Take();
            lock.unlock();
            for (const Outbox::Message& message : messages)
                m_callback(m_user, message.text.c_str(), message.flags);
            // Commands may have run during the callbacks, so the loop starts over instead of going
            // to sleep on old findings.
            lock.lock();
        } else if (m_stopping) {
            return;
        } else if (std::optional<Time> next = m_exchange.NextEvent()) {
            // The lock is held from the checks above up to the wait, so no command can slip in
            // between. An early wake-up does no harm: the next round looks at everything afresh.
            m_wake.wait_until(lock, *next);
        } else {
            m_wake.wait(lock);
        }
    }
}

} // namespace zendrik
