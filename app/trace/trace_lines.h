// The lines of the trace window. Adding one takes the same time however many there are, and moves none.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

class CTraceLines {
public:
    std::size_t Count() const { return m_lines.size(); }
    // Empty when out of range.
    std::string_view At(std::size_t index) const { return index < Count() ? m_lines[index] : std::string_view(); }

    // A line ends at a CR or LF, together with a second one that follows. A final break starts no further line.
    void AddText(std::string_view text);

private:
    void AddLine(std::string_view line);

    std::deque<std::vector<char>> m_blocks;
    std::deque<std::string_view> m_lines;
};

// Joins lines for the clipboard, as far as they fit.
class CTraceExcerpt {
public:
    static constexpr std::size_t kLimit = 65503;

    // False when there is no room for more.
    bool Add(std::string_view line);
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
