// A help library is a UTF-8 text file of numbered panels:
//
//     # A comment.
//     @panel 100 The main window
//     @name main
//     @index Channels
//     Lines that follow one another make a paragraph,
//     which the viewer wraps. An empty line ends it.
//
//     = A heading
//     - An item of a list, which may
//       go on in the next lines.
//     F1 :: A term, and what it means in a second column.
//
// "@panel" gives the id (decimal, or hexadecimal after 0x) and the title. The contents list the panels in the order of
// the file, and the index lists the titles and every "@index" word by the alphabet. "@name" is for HM_PANELNAME; the
// panel named "keys" is the keys help. "@dynamic" makes the application add to the panel's text each time it is shown
// (HM_QUERY_DDF_DATA), and keeps the panel out of the contents and the index.
#pragma once

#include "platform/kernel/types.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// All texts here are code page 850.
struct HelpParagraph {
    enum class Kind { Text, Heading, Item, Definition };

    Kind kind = Kind::Text;
    std::string text; // a line feed ends a line
    std::string term;
};

struct HelpPanel {
    USHORT id = 0;
    std::string title;
    std::string name;
    std::vector<std::string> keywords;
    bool dynamic = false;
    std::vector<HelpParagraph> paragraphs;
};

using HelpLibrary = std::vector<HelpPanel>;

// Nothing for a text that is no help library.
std::optional<HelpLibrary> ParseHelpLibrary(std::string_view text);

} // namespace platform
