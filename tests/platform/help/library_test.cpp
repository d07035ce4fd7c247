/*
 * Parses help sources held in strings and compares the result field by field. One source covers
 * the accepted syntax in two panels; the sources in a second list must each be refused as a whole.
 */
#include "platform/help/help_library.h"

#include "platform/kernel/code_page.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(HelpLibrary, ReadsPanelsAndTheirParagraphs)
{
    // CRLF and LF line ends are mixed, and the last directive ends with the text instead of a line
    // end.
    const auto library = ParseHelpLibrary("# a comment\r\n"
                                          "@panel 0xFA1B  Größe\r\n"
                                          "@name size\n@index Width\n@index Height\n"
                                          "One\n  two.\n\nThree.\n"
                                          "= Heading\nAfter it.\n"
                                          "- First\n  goes on\n- Second\n"
                                          "Alt+F4  :: Closes\nthe window\n"
                                          "@panel 1 Error\n@dynamic");
    ASSERT_TRUE(library);
    ASSERT_EQ(library->size(), 2u);
    const HelpPanel& panel = library->front();
    EXPECT_EQ(panel.id, 0xFA1B);
    EXPECT_EQ(panel.title, "Größe"_cp850);
    EXPECT_EQ(panel.name, "size");
    EXPECT_EQ(panel.keywords, (std::vector<std::string>{"Width", "Height"}));
    EXPECT_TRUE(library->back().dynamic);

    using enum HelpParagraph::Kind;
    using Row = std::pair<HelpParagraph::Kind, std::string>;
    std::vector<Row> rows;
    for (const HelpParagraph& paragraph : panel.paragraphs)
        rows.emplace_back(paragraph.kind, paragraph.term + "|" + paragraph.text);
    // Lines of a paragraph are joined by one space and lose their indentation, so "One\n  two."
    // gives "One two.", while a blank line begins a new paragraph.
    EXPECT_EQ(rows,
        (std::vector<Row>{{Text, "|One two."}, {Text, "|Three."}, {Heading, "|Heading"}, {Text, "|After it."},
            {Item, "|First goes on"}, {Item, "|Second"}, {Definition, "Alt+F4|Closes the window"}}));
}

TEST(HelpLibrary, RefusesWhatIsNone)
{
    // 65536 is one more than a 16-bit id can hold, and 1x only starts like a number.
    for (const char* text : {"", "text before any panel\n@panel 1 A", "@name early", "@panel", "@panel 1x A",
             "@panel 65536 A", "@panel 1 A\n@panel 1 B", "@panel 1 A\n@unknown"})
        EXPECT_FALSE(ParseHelpLibrary(text)) << text;
}
