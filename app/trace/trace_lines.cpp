#include "app/trace/trace_lines.h"

#include <algorithm>

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::string_view kLineEnd = "\r\n";

} // namespace

void CTraceLines::AddText(std::string_view text)
{
    auto isBreak = [](char character) { return character == '\r' || character == '\n'; };
    while (!text.empty()) {
        std::string_view line(text.begin(), std::find_if(text.begin(), text.end(), isBreak));
        AddLine(line);
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (!text.empty() && isBreak(text.front()))
            text.remove_prefix(1);
    }
}

void CTraceLines::AddLine(std::string_view line)
{
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < line.size())
        m_blocks.emplace_back().reserve(std::max(kBlockSize, line.size()));
    std::vector<char>& block = m_blocks.back();
    m_lines.emplace_back(block.data() + block.size(), line.size());
    block.insert(block.end(), line.begin(), line.end());
}

bool CTraceExcerpt::Add(std::string_view line)
{
    m_text += line.substr(0, kLimit - m_text.size());
    if (kLimit - m_text.size() <= kLineEnd.size() + 1)
        return false;
    m_text += kLineEnd;
    return true;
}
