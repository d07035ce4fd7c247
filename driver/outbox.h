// Collects the status and trace lines that wait for the callback, and keeps the trace file.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zendrik {

// The debug-level bits that the simulation has something to say for.
enum class Topic : std::uint32_t {
    Statistics = 1u << 3,
    Config = 1u << 7,
    Capi = 1u << 12,
    Connection = 1u << 19,
    Multilink = 1u << 23,
    Ppp = 1u << 24,
};

enum class TraceMode : std::uint32_t { Off, Write, Append };

// Builds one status line. Texts are always quoted, since an unquoted one that starts with a digit reads as a number.
class StatusLine {
public:
    StatusLine(std::string_view code, std::uint64_t number);
    StatusLine& Tag(std::string_view tag, std::uint64_t number);
    StatusLine& Tag(std::string_view tag, std::string_view text);
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

class Outbox {
public:
    struct Message {
        std::string text;
        std::uint32_t flags;
    };

    void Send(const StatusLine& line);
    void Trace(const std::string& text);
    // Only while the topic's debug-level bit is set.
    void Trace(Topic topic, const std::string& text);

    bool IsEmpty() const { return m_messages.empty(); }
    std::vector<Message> Take() { return std::exchange(m_messages, {}); }

    std::uint32_t DebugLevels() const { return m_debugLevels; }
    void SetDebugLevels(std::uint32_t levels) { m_debugLevels = levels; }

    TraceMode FileMode() const { return m_fileMode; }
    const std::string& FileName() const { return m_fileName; }
    // An empty name keeps the present one.
    bool SetTraceFile(TraceMode mode, const std::string& name);

private:
    std::vector<Message> m_messages;
    std::uint32_t m_debugLevels = static_cast<std::uint32_t>(Topic::Config)
        | static_cast<std::uint32_t>(Topic::Connection) | static_cast<std::uint32_t>(Topic::Multilink);
    TraceMode m_fileMode = TraceMode::Off;
    std::string m_fileName = "zendrik.trc";
    std::ofstream m_file;
};

} // namespace zendrik
