// WinDrawText: one line of a text, broken and aligned within a rectangle.

#include "platform/graphics/internal/limits.h"
#include "platform/graphics/internal/space.h"
#include "platform/graphics/text.h"

using namespace platform;

namespace {

constexpr char kMnemonicMark = '~';

// A line as it is shown.
struct Label {
    std::string text;
    std::size_t mnemonic = std::string::npos;
};

// With DT_MNEMONIC, "~Open" becomes "Open" with mnemonic 0, and "a~~b" becomes "a~b" with none. If
// several characters are marked, the last one counts.
Label LabelOf(std::string_view line, ULONG flags)
{
    Label label;
    for (std::size_t index = 0; index < line.size(); ++index) {
        // A doubled mark stands for itself, and so does one at the end.
        const bool marked = flags & DT_MNEMONIC && line[index] == kMnemonicMark && index + 1 < line.size();
        if (marked && line[++index] != kMnemonicMark)
            label.mnemonic = label.text.size();
        label.text += line[index];
    }
    return label;
}

// How much of the line is shown when it is broken at the last blank that lets it fit.
std::size_t FittingLength(Font& font, std::string_view line, LONG width, ULONG flags)
{
    // Each pass takes the blanks before a word and the word itself. With characters 10 wide and a
    // width of 55, "ab cd ef" uses 20, then 30, and the last piece no longer fits, so 5 is
    // returned. The first piece is taken even if it is too wide; otherwise a caller that loops
    // over the text would never get on.
    std::size_t fitting = 0;
    while (fitting < line.size()) {
        // Both searches give npos when nothing is found, which min turns into the end of the line.
        const std::size_t end = std::min(line.size(), line.find(' ', line.find_first_not_of(' ', fitting)));
        width -= font.Width(LabelOf(line.substr(fitting, end - fitting), flags).text);
        if (width < 0 && fitting > 0)
            break;
        fitting = end;
    }
    return fitting;
}

// How much of the text is used up by a line that shows `shown` characters.
std::size_t UsedLength(std::string_view text, std::size_t shown)
{
    std::size_t used = std::min(text.size(), text.find_first_not_of(' ', shown));
    // At most one CR and then one LF are taken, so the second of two LFs is left to make an empty
    // line.
    for (char lineEnd : {'\r', '\n'})
        used += used < text.size() && text[used] == lineEnd;
    return used;
}

RECTL Aligned(SIZEL size, const RECTL& within, ULONG flags)
{
    // In a 100 by 30 rectangle a 40 by 10 text has 60 by 20 to spare: centred both ways, it moves
    // by 30 and 10. Without a vertical flag it moves up the full 20, to the top.
    const SIZEL spare{within.Width() - size.cx, within.Height() - size.cy};
    const LONG x = flags & DT_CENTER ? spare.cx / 2 : flags & DT_RIGHT ? spare.cx : 0;
    const LONG y = flags & DT_VCENTER ? spare.cy / 2 : flags & DT_BOTTOM ? 0 : spare.cy;
    return RECTL::At(within.Origin() + POINTL{x, y}, size);
}

void DrawLabel(Canvas& canvas, Font& font, const Label& label, const RECTL& extent, Pixel color)
{
    const POINTL start{extent.xLeft, extent.yBottom + font.Descent()};
    font.Draw(canvas, start, label.text, color);
    if (label.mnemonic == std::string::npos)
        return;
    const POINTL offset{font.Width(std::string_view(label.text).substr(0, label.mnemonic)), 0};
    canvas.Fill(font.UnderscoreOf(start + offset, font.Advance(label.text[label.mnemonic])), {color});
}

} // namespace

LONG WinDrawText(HPS hps, LONG count, const char* text, RECTL* rectangle, LONG foreground, LONG background, ULONG flags)
{
    if (!Given(text) || !Given(rectangle))
        return 0;
    // A negative count means that the text ends at its zero byte.
    const std::string_view all = count < 0 ? std::string_view(text) : std::string_view(text, count);
    LockedSpace space(hps);
    if (!space)
        return 0;

    Font& font = space->CurrentFont();
    const RECTL area = Limited(*rectangle);
    std::string_view line = all.substr(0, all.find_first_of("\r\n"));
    if (flags & DT_WORDBREAK)
        line = line.substr(0, FittingLength(font, line, area.Width(), flags));
    const Label label = LabelOf(line, flags);
    const RECTL extent = Aligned({font.Width(label.text), font.LineHeight()}, area, flags);

    if (flags & DT_QUERYEXTENT) {
        *rectangle = extent;
    } else {
        const Attributes& own = space->attributes;
        Canvas canvas = space->OpenCanvas();
        canvas.ClipTo(area);
        if (flags & DT_ERASERECT) {
            // A colour that cannot be looked up gives way to the space's own, as with
            // DT_TEXTATTRS.
            const auto paper = flags & DT_TEXTATTRS ? std::nullopt : space->Background(background);
            canvas.Fill(area, {paper.value_or(own.background.pixel)});
        }
        const auto ink = flags & DT_TEXTATTRS ? std::nullopt : space->Foreground(foreground);
        DrawLabel(canvas, font, label, extent, ink.value_or(own.foreground.pixel));
    }
    // Counted in the caller's text, marks included, so the next line starts at this offset. A
    // query returns the same count as drawing.
    return static_cast<LONG>(UsedLength(all, line.size()));
}
