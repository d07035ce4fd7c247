/*
 * Compiles markup and decodes the result again, so that expectations can be written as readable
 * strings. Compiled() splits the stream into cells with TakeCell, and Spell() takes elements from
 * one cell until none is left. Other tests cover quoting, backslash escapes, attribute strings and
 * the folding of tags into a state of attributes.
 */
#include "base/text/string.h"
#include "ovlist/control_data.h"
#include "ovlist/markup/attributes.h"
#include "ovlist/markup/compiler.h"
#include "ovlist/markup/escapes.h"

#include <gtest/gtest.h>

using namespace ovlist;
using namespace std::literals;

namespace {

// Texts in quotes, tags in angle brackets.
std::string Spell(CompiledCell cell)
{
    std::string text;
    while (const std::optional<Element> element = TakeElement(cell)) {
        // The first letter sits in the high byte. A tag of one letter has zero in the low byte,
        // which ends the string early: !c gives just c.
        const char letters[] = {static_cast<char>(element->tag >> 8), static_cast<char>(element->tag), 0};
        if (element->IsText())
            text += "'" + std::string(element->text) + "'";
        else if (ArgumentOf(element->tag).type == ArgumentType::Number)
            text += RyFormat("<%s %X>", letters, element->Number());
        else
            text += "<" + (letters + std::string(element->Name())) + ">";
    }
    return text;
}

std::string Compiled(std::string_view markup, LONG wanted = 9, Syntax syntax = {})
{
    SGrowBuf cells;
    SGrowBuf row;
    const LONG count = CompileText(markup, syntax, wanted, cells, &row);
    std::string text = row.used ? "row" + Spell(row.View()) : "";
    platform::ByteView stream = cells.View();
    for (LONG cell = 0; cell < count; ++cell)
        text += "[" + Spell(TakeCell(stream)) + "]";
    EXPECT_TRUE(stream.empty());
    return text;
}

TEST(Markup, CompilesEveryFormOfTag)
{
    // Two quoted texts side by side, as in 'a''!5b', show that an unknown tag is kept as text but
    // starts a new element.
    const std::pair<const char*, const char*> cases[] = {
        {"", "[]"},
        {"a!Tb!T", "['a']['b']"},
        {"!T!Tc", "[][]['c']"},
        {"!!x", "['!x']"},
        {"a!5b!Z", "['a''!5b''!Z']"},
        {"!CFff0000red", "[<CF FF0000>'red']"},
        {"!FFHelv;x", "[<FFHelv>'x']"},
        {"!Cf!c!R!t", "[<Cf><c><R><t>]"},
        {"!FZab", "[<FZ>'ab']"},
        {"a!Xb\tc", "['a'<AAR>'b\tc']"},
        {"!LCB00ff00!Tx", "row<CB FF00>[]['x']"},
        {"!LR!FBx", "row<R><FB>['x']"},
        // Cut off
        {"a!", "['a''!']"},
        {"!C", "['!C']"},
        {"!CFff", "[<CF FF>]"},
        {"!AA", "[<AA>]"},
        {"!FF10.Helv", "[<FF10.Helv>]"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(Compiled(markup), expected) << markup;

    EXPECT_EQ(Compiled("a!Tb!Tc", 2), "['a']['b']");
    // With # as the tag sign, ! is plain text, and tab mode turns the tab into the tag that !X
    // gives above.
    EXPECT_EQ(Compiled("a\tb!#T", 9, {'#', true}), "['a'<AAR>'b!']");
    // The rest of an overlong name is skipped up to its semicolon, so x is still text.
    EXPECT_EQ(Compiled("!FF" + std::string(999, 'n') + ";x"), "[<FF" + std::string(255, 'n') + ">'x']");
}

TEST(Markup, TheStreamHasItsDocumentedBytes)
{
    SGrowBuf cells;
    CompileText("!c!FFHelv;!Lx", {}, 1, cells, nullptr);
    // The leading length, 0x16, is 22 = 2 + 12 + 8 bytes of elements and leaves out its own four.
    // The 7 counts FFHelv with its closing zero, the 3 counts !Lx without one.
    EXPECT_EQ(platform::AsText(cells.View()),
        "\x16\0\0\0"
        "\0c"
        "\1\7\0\0\0FFHelv\0"
        "\2\3\0\0\0!Lx"sv);
}

TEST(Markup, QuotedTextShowsAsItIs)
{
    const std::string text = "!T!!CFff0000 done!";
    SGrowBuf cells;
    SGrowBuf row;
    // A count of two shows that the quoted !T separates nothing; the one real separator follows
    // the quote.
    ASSERT_EQ(CompileText(ovListQuote(text) + "!Tnext", {}, 9, cells, &row), 2);
    platform::ByteView stream = cells.View();
    const CompiledCell cell = TakeCell(stream);
    EXPECT_EQ(CopyText(cell), text);
    EXPECT_EQ(CopyText(cell, 3), "!T!");
    EXPECT_EQ(CheckStringLen(cell), text.size());
}

TEST(Markup, Escapes)
{
    EXPECT_EQ(UnescapeText(R"(a\tb\x41\\\0\q)"), "a\tbA\\\0q"sv);
    EXPECT_EQ(UnescapeText(R"(ab\x4)"), "ab");
    EXPECT_EQ(UnescapeText("ab\\"), "ab");
    EXPECT_EQ(EscapeText("a\0\xFF"sv), R"(a\0\FF)");
}

TEST(Attributes, StringsHoldOnlyCompleteSettingTags)
{
    EXPECT_EQ(ParseAttrString("!CF0000ff!FB", '!'), (SCellAttr{.fontFlags = kBold, .fg = 0xFF}));
    EXPECT_EQ(ParseAttrString("  !AAR !AAT!AP09", '!'),
        (SCellAttr{.valign = OVLAL_TOP, .halign = kAlignedByTag | OVLAL_RIGHT, .pattern = 9}));
    // The escape stands for #, so escapes are resolved before tags are looked for.
    EXPECT_EQ(ParseAttrString(R"(\x23FF10.Helv;)", '#'), SCellAttr{.fontName = "10.Helv"});
    EXPECT_EQ(ParseAttrString("!FF" + std::string(999, 'n') + ";", '!')->fontName.size(), kMaxFontName);
    // Stricter than the compiler, which takes !CFff as a colour of two digits: one tag that is cut
    // off or sets nothing makes the string fail.
    for (const char* text : {"!T", "!R", "!Cf", "x", "!", "!C", "!CF00ff", "!FFHelv", "!AAQ", "!FAT", "!IC01", "!FZ"})
        EXPECT_FALSE(ParseAttrString(text, '!')) << text;
}

TEST(Attributes, LowerCaseTagsGoBackToTheDefaults)
{
    const SCellAttr defaults{kBold, OVLAL_TOP, OVLAL_RIGHT, 1, 2, 3, "8.Helv"};
    auto after = [&](const std::string& tags) {
        SGrowBuf cells;
        // Each field first moves away from its default, so a reset that misses one is noticed.
        CompileText("!FI!FU!FAB!AAH!AP09!CF000008!CB000007!FF9.Courier;" + tags, {}, 1, cells, nullptr);
        platform::ByteView stream = cells.View();
        SCellAttr state = defaults;
        for (CompiledCell cell = TakeCell(stream); const std::optional<Element> tag = TakeElement(cell);)
            FoldCellTag(*tag, state, defaults);
        return state;
    };
    constexpr ULONG kCentred = kAlignedByTag | OVLAL_CENTER;
    EXPECT_EQ(after("!R"), defaults);
    EXPECT_EQ(after("!Fi!Fu!Aa!Ap!Cf!Cb!Ff"), defaults);
    // The font flags go to 0 here and not to the default kBold, while the font name and the
    // vertical alignment return to theirs.
    EXPECT_EQ(after("!f"), (SCellAttr{0, OVLAL_TOP, kCentred, 9, 8, 7, "8.Helv"}));
    EXPECT_EQ(after("!a!c!Fb"), (SCellAttr{kItalic | kUnderscore, OVLAL_TOP, kCentred, 1, 2, 3, "9.Courier"}));
}

} // namespace
