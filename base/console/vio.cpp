#include "base/console/vio.h"

#include "base/trap/trap_frame.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kBlanks = "                    ";
constexpr std::size_t kMaxPosition = std::numeric_limits<USHORT>::max();
constexpr HVIO kDefaultVideo = 0;

// What the call's 16 bits cannot address is left out.
void Write(std::size_t row, std::size_t column, std::string_view text)
{
    if (text.empty() || row > kMaxPosition || column > kMaxPosition)
        return;
    VioWrtCharStr(text.data(), static_cast<USHORT>(std::min(text.size(), kMaxPosition)), static_cast<USHORT>(row),
        static_cast<USHORT>(column), kDefaultVideo);
}

} // namespace

ULONG RyVioWrtText(const STextRect* rect, const char* text, ULONG length)
{
    CRyTrapFrame frame("RyVioWrtText");
    std::string_view rest(text, length);
    for (std::size_t row = 0; row < rect->rows; ++row) {
        std::string_view line = rest.substr(0, rect->columns);
        rest.remove_prefix(line.size());
        Write(rect->row + row, rect->column, line);
        for (std::size_t filled = line.size(); filled < rect->columns; filled += kBlanks.size())
            Write(rect->row + row, rect->column + filled, kBlanks.substr(0, rect->columns - filled));
    }
    return rect->rows;
}

ULONG RyVioWrtCharStrAt(const STextRect* rect, const char* text)
{
    CRyTrapFrame frame("RyVioWrtCharStrAt");
    platform::MustComplete section;
    auto length = static_cast<ULONG>(std::string_view(text).size());
    RyVioWrtText(rect, text, length);
    return length;
}

ULONG RyVioWrtCharStr(ULONG row, ULONG column, const char* text)
{
    CRyTrapFrame frame("RyVioWrtCharStr");
    platform::MustComplete section;
    std::string_view whole = text;
    Write(row, column, whole);
    return static_cast<ULONG>(whole.size());
}
