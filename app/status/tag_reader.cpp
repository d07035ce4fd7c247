#include "app/status/tag_reader.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsSeparator(char character)
{
    return static_cast<BYTE>(character) <= ' ';
}

template <typename Predicate>
std::string_view TakeWhile(std::string_view& line, Predicate belongs)
{
    std::string_view taken = line.substr(0, std::find_if_not(line.begin(), line.end(), belongs) - line.begin());
    line.remove_prefix(taken.size());
    return taken;
}

std::optional<std::uint64_t> ToNumber(std::string_view digits)
{
    std::uint64_t number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

char Unescaped(char character)
{
    return character == 'n' ? '\n' : character == 'r' ? '\r' : character;
}

std::string TakeText(std::string_view& line, std::size_t limit)
{
    bool quoted = line.starts_with('"');
    line.remove_prefix(quoted);
    auto atEnd = [&] { return line.empty() || (!quoted && IsSeparator(line.front())); };
    auto take = [&] {
        char character = line.front();
        line.remove_prefix(1);
        return character;
    };

    std::string text;
    while (!atEnd()) {
        char character = take();
        if (character == '"')
            break;
        if (character == '\\' && !atEnd())
            character = Unescaped(take());
        if (text.size() < limit)
            text += character;
    }
    return text;
}

} // namespace

std::optional<ULONG> STag::Number32() const
{
    if (!number || *number > UINT32_MAX)
        return std::nullopt;
    return static_cast<ULONG>(*number);
}

STag DrvParseTag(std::string_view& line, std::size_t tagLimit, std::size_t valueLimit)
{
    STag tag;
    TakeWhile(line, IsSeparator);
    tag.name = TakeWhile(line, [](char each) { return !IsSeparator(each) && each != '='; }).substr(0, tagLimit);
    TakeWhile(line, [](char each) { return each == ' ' || each == '='; });

    std::string_view digits = TakeWhile(line, [](char each) { return each >= '0' && each <= '9'; });
    if (digits.empty())
        tag.text = TakeText(line, valueLimit);
    else
        tag.number = ToNumber(digits);
    return tag;
}
