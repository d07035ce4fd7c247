// Finding rows by their texts: the next gap or the next text for Ctrl+Up and Ctrl+Down, and type-ahead.

#include "base/text/text_functions.h"
#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/private_messages.h"

using namespace ovlist;

namespace {

constexpr LONG kMostRowsToSearch = 10000;
constexpr std::size_t kLongestPrefix = 255;
constexpr ULONG kTypeAheadTime = 1000;
constexpr ULONG kNotFoundTone = 1000;
constexpr ULONG kNotFoundToneLength = 50;

} // namespace

// A row has text when at least one cell does, among the scrolled columns now in view. Text
// scrolled out sideways or in fixed columns does not count.
bool COVList::CheckStringLen(LONG row)
{
    RowTexts texts;
    GetData(row, m_columns.ColumnsIn(Group::Scrolled, View().Across()), OVLD_PAINT, texts);
    for (platform::ByteView stream = texts.cells.View(); !stream.empty();) {
        if (ovlist::CheckStringLen(TakeCell(stream)) > 0)
            return true;
    }
    return false;
}

LONG COVList::DistanceToTextChange(LONG direction)
{
    const LONG start = m_cursor.row;
    const bool hasText = CheckStringLen(start);
    LONG distance = 1;
    // Looks one row further than it tests, so that the result stays in the body. From row 5 with
    // texts in rows 5 to 7 and none in row 8, the distance grows to 3 and stops at the gap. It is
    // at least 1, even on the last row.
    while (distance < kMostRowsToSearch && Rows().Body().Contains(start + direction * (distance + 1))
        && CheckStringLen(start + direction * distance) == hasText)
        ++distance;
    return distance;
}

// Only collects the prefix; no key starts the search.
void COVList::StartJump(char character)
{
    if (m_keyboard.prefix.size() >= kLongestPrefix)
        return;
    // Starting the timer again with the same id restarts its period, so the time runs from the
    // latest character.
    WinStartTimer(WinQueryAnchorBlock(m_window), m_window, kTypeAheadTimer, kTypeAheadTime);
    // MatchesPrefix maps the cell texts in the same way, which makes the comparison ignore case.
    RyMapCase(&character, 1);
    m_keyboard.prefix += character;
    m_keyboard.searchLength = m_keyboard.prefix.size();
}

void COVList::SearchJumpThread()
{
    CRyTrapFrame frame("COVList::SearchJumpThread");
    const LONG start = m_cursor.row - Rows().header;
    for (LONG distance = 1; distance < Rows().body && m_cursor.IsValid() && m_keyboard.searchLength > 0; ++distance) {
        // Wraps round within the body, beginning after the cursor row, which is not tested itself.
        // With one header row, ten body rows and the cursor in row 9, the order is 10, 1, 2 and so
        // on up to 8.
        const LONG row = Rows().header + (start + distance) % Rows().body;
        if (MatchesPrefix(row)) {
            SetCursor({row, m_cursor.col}, OVLO_KEYBOARD);
            return VScroll(m_rows.QueryRowViewable(row));
        }
    }
    m_keyboard.prefix.clear();
    DosBeep(kNotFoundTone, kNotFoundToneLength);
}

bool COVList::MatchesPrefix(LONG row)
{
    RowTexts texts;
    GetData(row, Columns().All(), OVLD_PAINT, texts);
    for (platform::ByteView stream = texts.cells.View(); !stream.empty();) {
        std::string start = CopyText(TakeCell(stream), m_keyboard.searchLength);
        RyMapCase(start.data(), start.size());
        // The prefix must begin with the cell's text, so a shorter cell such as AB matches the
        // prefix ABC. Empty cells are left out because any string starts with an empty one.
        if (!start.empty() && m_keyboard.prefix.starts_with(start))
            return true;
    }
    return false;
}
