/*
 * Edits one line of text by byte positions. Cursor and anchor are changed through Select, which
 * keeps both within the text, so positions beyond its end may be passed to it.
 */
#include "platform/controls/internal/line_editor.h"

namespace platform {

void LineEditor::SetText(std::string_view text)
{
    m_text = text.substr(0, m_limit);
    Select(m_cursor, m_cursor);
}

void LineEditor::Select(std::size_t anchor, std::size_t cursor)
{
    m_anchor = std::min(anchor, m_text.size());
    m_cursor = std::min(cursor, m_text.size());
}

void LineEditor::MoveCursor(std::size_t position, Selecting selecting)
{
    Select(selecting == Selecting::Yes ? m_anchor : position, position);
}

void LineEditor::SelectWordAt(std::size_t position)
{
    std::size_t start = std::min(position, m_text.size());
    while (start > 0 && m_text[start - 1] != ' ')
        --start;
    // For the last word find gives npos, which Select cuts to the end of the text.
    Select(start, m_text.find(' ', start));
}

std::size_t LineEditor::PreviousWord() const
{
    std::size_t position = m_cursor;
    while (position > 0 && m_text[position - 1] == ' ')
        --position;
    while (position > 0 && m_text[position - 1] != ' ')
        --position;
    return position;
}

std::size_t LineEditor::NextWord() const
{
    // With no further word, npos passes through both searches and becomes the text's length.
    return std::min(m_text.find_first_not_of(' ', m_text.find(' ', m_cursor)), m_text.size());
}

bool LineEditor::Replace(std::string_view text)
{
    const std::size_t start = SelectionStart();
    const std::size_t removed = SelectionEnd() - start;
    const std::size_t kept = m_text.size() - removed;
    // With a limit of 32, 30 characters and 4 of them selected, 26 stay and 6 may come in. The
    // inner min keeps the subtraction from wrapping when a lowered limit is already exceeded.
    text = text.substr(0, m_limit - std::min(m_limit, kept));
    if (text.empty() && removed == 0)
        return false;
    m_text.replace(start, removed, text);
    Select(start + text.size(), start + text.size());
    return true;
}

} // namespace platform
