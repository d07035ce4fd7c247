/*
 * Parses the text of a help library into panels made of paragraphs. The whole text is converted
 * from UTF-8 and cut into trimmed lines, and the parser takes these one by one, adding to the
 * panel begun last. A panel must therefore be begun before any other directive or text. One bad
 * line, or a text without panels, fails the whole parse.
 */
#include "platform/help/help_library.h"

#include "platform/kernel/code_page.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

// The carriage return counts as a blank, so trimming also removes what CR LF line ends leave
// behind.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kTermEnd = " :: ";

// For all blanks, the first search finds nothing and the whole text is removed; the second then
// yields npos, and npos + 1 wraps to 0, an empty result.
std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Takes off and returns what comes before the separator.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    // Without a separator everything is taken, and the minimum below keeps the removal from
    // running past the end.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

// The whole text must be a number that fits: "0x1F" gives 31, while "12x", "65536" and an empty
// text give nothing.
std::optional<USHORT> ParseId(std::string_view text)
{
    const bool hexadecimal = text.starts_with("0x");
    text.remove_prefix(hexadecimal ? 2 : 0);
    USHORT id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, hexadecimal ? 16 : 10);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(id) : std::nullopt;
}

// Nothing for a line that only goes on with the paragraph before it.
std::optional<HelpParagraph> MarkedParagraph(std::string_view line)
{
    using Kind = HelpParagraph::Kind;
    // The blank after the mark is required. Lines arrive trimmed, so a lone "=" or "-" is ordinary
    // text.
    if (line.starts_with("= ") || line.starts_with("- "))
        return HelpParagraph{line[0] == '=' ? Kind::Heading : Kind::Item, std::string(Trimmed(line.substr(1)))};
    // The first separator splits the line: "disk :: a drive" gives the text "a drive" for the term
    // "disk". Items and headings were recognised above, so "- a :: b" stays an item.
    const std::size_t termEnd = line.find(kTermEnd);
    if (termEnd == line.npos)
        return std::nullopt;
    return HelpParagraph{Kind::Definition, std::string(Trimmed(line.substr(termEnd + kTermEnd.size()))),
        std::string(Trimmed(line.substr(0, termEnd)))};
}

class Parser {
public:
    // Returns false for a line that makes the library invalid. Comments return before the
    // paragraph state changes, so one in the middle of a paragraph does not split it; empty lines
    // and directives do end it.
    bool TakeLine(std::string_view line)
    {
        if (line.starts_with('#'))
            return true;
        if (!line.empty() && !line.starts_with('@'))
            return TakeText(line);
        m_inParagraph = false;
        return line.empty() || TakeDirective(line);
    }

    HelpLibrary library;

private:
    bool TakeDirective(std::string_view line)
    {
        // Only a space ends the directive. With a tab instead, the name would include what follows
        // and be rejected as unknown.
        const std::string_view directive = TakeUntil(line, ' ');
        line = Trimmed(line);
        if (directive == "@panel")
            return BeginPanel(line);
        if (library.empty())
            return false;
        // A repeated name replaces the earlier one, whereas index entries add up.
        if (directive == "@name")
            library.back().name = line;
        else if (directive == "@index")
            library.back().keywords.emplace_back(line);
        else if (directive == "@dynamic")
            library.back().dynamic = true;
        else
            return false;
        return true;
    }

    bool BeginPanel(std::string_view line)
    {
        const std::optional<USHORT> id = ParseId(TakeUntil(line, ' '));
        // "@panel 12 Printing" gives id 12 and the title "Printing". A second panel with the same
        // id is an error; an empty title is not.
        if (!id || std::any_of(library.begin(), library.end(), [&](const HelpPanel& panel) { return panel.id == id; }))
            return false;
        library.push_back({*id, std::string(Trimmed(line))});
        return true;
    }

    bool TakeText(std::string_view line)
    {
        if (library.empty())
            return false;
        std::vector<HelpParagraph>& paragraphs = library.back().paragraphs;
        // A marked line starts a paragraph, and a plain one continues the open paragraph after a
        // blank. The flag is set only once this panel has a paragraph, because a panel directive
        // clears it, so back() is valid there.
        if (const std::optional<HelpParagraph> marked = MarkedParagraph(line))
            paragraphs.push_back(*marked);
        else if (m_inParagraph)
            paragraphs.back().text.append(" ").append(line);
        else
            paragraphs.push_back({.text = std::string(line)});
        // A heading ends with its line, while items and definitions can go on over several.
        m_inParagraph = paragraphs.back().kind != HelpParagraph::Kind::Heading;
        return true;
    }

    bool m_inParagraph = false;
};

} // namespace

std::optional<HelpLibrary> ParseHelpLibrary(std::string_view text)
{
    // The lines are views into this string, so it must outlive the loop; the panels store copies.
    const std::string converted = FromUtf8(text);
    Parser parser;
    // Each round takes off at least one character, even for an empty line, so the loop ends. A
    // final line feed adds no extra line.
    for (std::string_view rest = converted; !rest.empty();) {
        if (!parser.TakeLine(Trimmed(TakeUntil(rest, '\n'))))
            return std::nullopt;
    }
    if (parser.library.empty())
        return std::nullopt;
    return std::move(parser.library);
}

} // namespace platform
