/*
 * Formats status lines and queues them with the trace texts in one list, so the callback gets both
 * in the order in which they arose. Trace also copies its text to the trace file while one is
 * open. Nothing here locks or calls back: the owner does both, and empties the queue with Take.
 */
#include "driver/outbox.h"

#include "driver/isdn_driver.h"

#include <iomanip>
#include <sstream>

namespace zendrik {
namespace {

// The captions of the same bits on the program's trace options page.
const char* NameOf(Topic topic)
{
    switch (topic) {
    case Topic::Statistics: return "STATIS";
    case Topic::Config: return "CONFIG";
    case Topic::Capi: return "CAPI";
    case Topic::Connection: return "CONN";
    case Topic::Multilink: return "PPP-MP";
    case Topic::Ppp: return "PPP";
    }
    return "";
}

} // namespace

// StatusLine("SHT", 5) gives the text "SHT 5".
StatusLine::StatusLine(std::string_view code, std::uint64_t number)
    : m_text(std::string(code) + ' ' + std::to_string(number))
{
}

StatusLine& StatusLine::Tag(std::string_view tag, std::uint64_t number)
{
    m_text.append(" ").append(tag).append("=").append(std::to_string(number));
    return *this;
}

StatusLine& StatusLine::Tag(std::string_view tag, std::string_view text)
{
    // The quoting puts a backslash before a quote or backslash inside the text, so a"b becomes
    // "a\"b".
    std::ostringstream pair;
    pair << ' ' << tag << '=' << std::quoted(text);
    m_text += pair.str();
    return *this;
}

void Outbox::Send(const StatusLine& line)
{
    m_messages.push_back({line.Text(), DRVMSG_STATUS});
}

void Outbox::Trace(const std::string& text)
{
    m_messages.push_back({text, DRVMSG_TRACE});
    // The flush brings a write error to light at this very line. The mode must be Off before the
    // nested Trace, or that call would write to the failed file again and recurse.
    if (m_fileMode != TraceMode::Off && !(m_file << text << std::endl)) {
        SetTraceFile(TraceMode::Off, {});
        Trace("cannot write to the trace file " + m_fileName);
    }
}

void Outbox::Trace(Topic topic, const std::string& text)
{
    if (m_debugLevels & static_cast<std::uint32_t>(topic))
        Trace(NameOf(topic) + (": " + text));
}

bool Outbox::SetTraceFile(TraceMode mode, const std::string& name)
{
    // Replacing the stream closes the old file before the same name may be opened again.
    m_file = {};
    m_fileMode = TraceMode::Off;
    if (!name.empty())
        m_fileName = name;
    if (mode == TraceMode::Off)
        return true;

    m_file.open(m_fileName, mode == TraceMode::Append ? std::ios::app : std::ios::trunc);
    if (!m_file) {
        Trace("cannot open the trace file " + m_fileName);
        return false;
    }
    // Set after the opening has succeeded, so the line that follows is the first one in the file.
    m_fileMode = mode;
    Trace("tracing the simulation to " + m_fileName);
    return true;
}

} // namespace zendrik
