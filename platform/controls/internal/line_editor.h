// One line of text with a cursor and a selection: the part of an entry field that needs no window.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

class LineEditor {
public:
    enum class Selecting { No, Yes };

    const std::string& Text() const { return m_text; }
    std::size_t Cursor() const { return m_cursor; }
    std::size_t SelectionStart() const { return std::min(m_anchor, m_cursor); }
    std::size_t SelectionEnd() const { return std::max(m_anchor, m_cursor); }
    bool HasSelection() const { return m_anchor != m_cursor; }
    std::string Selection() const { return m_text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    // The limit holds for what is entered from now on.
    void SetLimit(std::size_t limit) { m_limit = limit; }
    // The cursor keeps its place as far as the new text reaches.
    void SetText(std::string_view text);
    void Select(std::size_t anchor, std::size_t cursor);
    void MoveCursor(std::size_t position, Selecting selecting);
    void SelectWordAt(std::size_t position);

    std::size_t PreviousWord() const;
    std::size_t NextWord() const;

    // Puts as much of the text as fits in place of the selection. Gives whether anything changed.
    bool Replace(std::string_view text);

private:
    static constexpr std::size_t kDefaultLimit = 32;

    std::string m_text;
    std::size_t m_limit = kDefaultLimit;
    std::size_t m_anchor = 0;
    std::size_t m_cursor = 0;
};

} // namespace platform
