#include "base/console/output_parser.h"

#include <utility>

namespace {

constexpr std::string_view kPromptStart = "\x1B[20h";
constexpr std::string_view kPromptEnd = "\x1B[21h";

} // namespace

COutputParser::COutputParser(Receiver line, Receiver prompt)
    : m_receiveLine(std::move(line))
    , m_receivePrompt(std::move(prompt))
{
}

void COutputParser::Feed(std::string_view bytes)
{
    for (char byte : bytes) {
        if (m_partialLine.size() == kMaxLineLength && byte != '\n')
            TakeLine(std::exchange(m_partialLine, {}));
        m_partialLine += byte;
        if (byte == '\n')
            TakeLine(std::exchange(m_partialLine, {}));
    }
}

void COutputParser::Finish()
{
    if (!m_partialLine.empty())
        TakeLine(std::exchange(m_partialLine, {}));
    GiveUpPrompt();
}

void COutputParser::GiveUpPrompt()
{
    if (!IsInPrompt())
        return;
    std::string& first = m_promptLines.front();
    first.erase(first.find(kPromptStart), kPromptStart.size());
    for (std::string& line : std::exchange(m_promptLines, {}))
        DeliverLine(std::move(line));
}

void COutputParser::TakeLine(std::string line)
{
    // A new prompt shows that the one before it has lost its end.
    std::size_t start = line.find(kPromptStart);
    if (start < line.find(kPromptEnd))
        GiveUpPrompt();
    if (start == std::string::npos && !IsInPrompt())
        return DeliverLine(std::move(line));

    m_promptLines.push_back(std::move(line));
    std::string text;
    for (const std::string& held : m_promptLines)
        text += held;
    text.erase(0, text.find(kPromptStart) + kPromptStart.size());

    if (std::size_t end = text.find(kPromptEnd); end != std::string::npos) {
        m_promptLines.clear();
        m_receivePrompt(text.substr(0, end));
    } else if (text.size() > kMaxLineLength) {
        GiveUpPrompt();
    }
}

void COutputParser::DeliverLine(std::string line) const
{
    if (line.ends_with('\n'))
        line.resize(line.size() - (line.ends_with("\r\n") ? 2 : 1));
    m_receiveLine(std::move(line));
}
