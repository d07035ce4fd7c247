/*
 * Compiles markup in one pass from front to back. CompileText lets a Compiler make cells until
 * enough are done or the markup is used up. CompileCell puts a length field around each cell, and
 * CompileElement handles one tag or one run of text per step. Skip and Take remove what they read
 * from m_rest, so the order of their calls is the grammar.
 */
#include "ovlist/markup/compiler.h"

#include "ovlist/data_request.h"
#include "ovlist/markup/compiled_cell.h"

#include <utility>

namespace ovlist {

namespace {

using platform::AsBytes;

class Compiler {
public:
    Compiler(std::string_view markup, Syntax syntax, SGrowBuf& cells, SGrowBuf* rowElements)
        : m_rest(markup)
        , m_syntax(syntax)
        , m_cells(cells)
        , m_rowElements(rowElements)
    {
    }

    bool AtEnd() const { return m_rest.empty(); }

    void CompileCell()
    {
        // This is an offset, not a pointer, because the buffer may move to a larger block while
        // the cell is compiled.
        const ULONG length = m_cells.OpenLength();
        m_cellEnded = false;
        while (!AtEnd() && !m_cellEnded)
            CompileElement();
        m_cells.CloseLength(length);
    }

private:
    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool Skip(char character)
    {
        const bool found = m_rest.starts_with(character);
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::string_view TakeRun()
    {
        const auto end = std::find_if(m_rest.begin(), m_rest.end(),
            [this](char character) { return character == m_syntax.tag || (m_syntax.tabMode && character == '\t'); });
        return Take(end - m_rest.begin());
    }

    // Each call shortens m_rest, so the loop in CompileCell ends: a tag character or tab is taken
    // first, and otherwise the run holds at least one character.
    void CompileElement()
    {
        if (Skip(m_syntax.tag))
            CompileTag();
        else if (m_syntax.tabMode && Skip('\t'))
            CompileOneLetterTag('X');
        else
            Emit(ElementType::Text, {}, TakeRun());
    }

    void CompileTag()
    {
        // A doubled tag character stands for itself: with '!' as the tag character, "!!a" becomes
        // the text "!a".
        if (Skip(m_syntax.tag))
            return EmitTagAsText({});
        if (m_rowElements && Skip('L'))
            m_forRow = true;

        // Empty when the tag character ends the markup; that character then becomes text.
        const std::string_view letter = Take(1);
        switch (letter.empty() ? TagForm::None : FormOf(letter.front())) {
        case TagForm::None: return EmitTagAsText(letter);
        case TagForm::Reset: return EmitShortTag(letter.front());
        case TagForm::OneLetter: return CompileOneLetterTag(letter.front());
        // The test for the end guarantees the second letter, which CompileTwoLetterTag reads with
        // front().
        case TagForm::TwoLetters: return AtEnd() ? EmitTagAsText(letter) : CompileTwoLetterTag(letter.front());
        }
    }

    // T writes nothing and only ends the loop in CompileCell. X, and a tab in tab mode, is stored
    // as the tag AA with the argument R.
    void CompileOneLetterTag(char letter)
    {
        if (letter == 'T')
            m_cellEnded = true;
        else if (letter == 'X')
            Emit(ElementType::LongTag, "AA", "R");
        else
            EmitShortTag(letter);
    }

    void CompileTwoLetterTag(char first)
    {
        const char pair[] = {first, Take(1).front()};
        const std::string_view letters(pair, sizeof pair);
        // An unknown pair has type None and size 0, so it ends up in the last branch as a tag
        // without an argument.
        const TagArgument argument = ArgumentOf(Tag(letters));
        if (argument.type == ArgumentType::Number) {
            // The digits are stored as a binary ULONG, the form Element::Number reads. "!CFFF0000"
            // gives the letters CF and the four bytes of 0xFF0000, with a length of 6.
            const ULONG number = ParseHex(Take(argument.size));
            Emit(ElementType::LongTag, letters, platform::AsText(AsBytes(&number, sizeof number)));
        } else if (argument.type == ArgumentType::Name) {
            // Without a semicolon the name runs to the end of the markup. Characters beyond the
            // permitted size are consumed but not stored.
            std::string name(Take(m_rest.find(';')).substr(0, argument.size));
            if (Skip(';'))
                name += '\0';
            Emit(ElementType::LongTag, letters, name);
        } else {
            Emit(ElementType::LongTag, letters, Take(argument.size));
        }
    }

    // Joins the failed tag with the run after it, so that both form a single text element.
    void EmitTagAsText(std::string_view following)
    {
        Emit(ElementType::Text, m_syntax.tag + std::string(following), TakeRun());
    }

    void EmitShortTag(char letter)
    {
        SGrowBuf& output = m_forRow ? *m_rowElements : m_cells;
        output.AppendByte(static_cast<BYTE>(ElementType::ShortTag));
        output.AppendByte(static_cast<BYTE>(letter));
    }

    void Emit(ElementType type, std::string_view head, std::string_view tail)
    {
        SGrowBuf& output = std::exchange(m_forRow, false) ? *m_rowElements : m_cells;
        output.AppendByte(static_cast<BYTE>(type));
        output.AppendNumber(static_cast<ULONG>(head.size() + tail.size()));
        output.Append(AsBytes(head));
        output.Append(AsBytes(tail));
    }

    std::string_view m_rest;
    Syntax m_syntax;
    SGrowBuf& m_cells;
    SGrowBuf* m_rowElements;
    bool m_forRow = false;
    bool m_cellEnded = false;
};

} // namespace

LONG CompileText(std::string_view markup, Syntax syntax, LONG cellsWanted, SGrowBuf& cells, SGrowBuf* rowElements)
{
    Compiler compiler(markup, syntax, cells, rowElements);
    LONG count = 0;
    // Runs at least once, so empty markup still gives one empty cell. A T at the very end starts
    // no further cell: "a!Tb!T" gives two, even if more are wanted.
    do
        compiler.CompileCell();
    while (++count < cellsWanted && !compiler.AtEnd());
    return count;
}

} // namespace ovlist

// Doubles each tag character, which CompileTag turns back into one.
std::string ovListQuote(std::string_view text, char tag)
{
    std::string markup;
    markup.reserve(text.size());
    for (char character : text)
        markup.append(character == tag ? 2 : 1, character);
    return markup;
}
