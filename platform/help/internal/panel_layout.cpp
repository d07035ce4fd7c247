/*
 * Sets the title and paragraphs of a panel from top to bottom, and records each line with its
 * font, color and place instead of drawing it. A running y goes through the placing methods, each
 * of which starts at the y it is given and returns the one below its text. Measuring depends on
 * the font set in the space, so each step sets its font first.
 */
#include "platform/help/internal/panel_layout.h"

#include "platform/kernel/code_page.h"

namespace platform {

namespace {

using Kind = HelpParagraph::Kind;

struct Style {
    const char* font;
    LONG color;
};

constexpr Style kTitle{"12.Helv.Bold", SYSCLR_ACTIVETITLE};
constexpr Style kBold{"10.Helv.Bold", SYSCLR_WINDOWTEXT};
constexpr Style kPlain{"10.Helv", SYSCLR_WINDOWTEXT};

constexpr LONG kMargin = 10;
constexpr LONG kLeading = 2;
constexpr LONG kParagraphGap = 8;
constexpr LONG kListGap = 3;
constexpr LONG kIndent = 16;

class Typesetter {
public:
    // The text width leaves out both margins: 400 gives 380. The lower limit of 32 keeps 16 for
    // the text of an item even while the window has no size yet.
    Typesetter(HPS hps, LONG width)
        : m_hps(hps)
        , m_width(std::max(width - 2 * kMargin, 2 * kIndent))
    {
    }

    PanelLayout Set(const HelpPanel& panel)
    {
        // The second column starts one indent after the widest term, but no further right than the
        // middle. With a widest term of 100 and a width of 380 it starts at 116.
        const LONG termWidth = std::min(WidestTerm(panel) + kIndent, m_width / 2);
        LONG y = Place(panel.title, kTitle, 0, m_width, kMargin);
        Kind previous = Kind::Text;
        for (const HelpParagraph& paragraph : panel.paragraphs) {
            // Neighbours of the same list kind, and whatever follows a heading, move close
            // together. Two plain paragraphs keep the full gap, which is all that separates them.
            const bool close = previous == Kind::Heading || (paragraph.kind == previous && previous != Kind::Text);
            y = Place(paragraph, termWidth, y + (close ? kListGap : kParagraphGap));
            previous = paragraph.kind;
        }
        return {std::move(m_texts), y + kMargin};
    }

private:
    LONG WidestTerm(const HelpPanel& panel) const
    {
        SetSpaceFont(m_hps, kBold.font);
        LONG widest = 0;
        for (const HelpParagraph& paragraph : panel.paragraphs)
            widest = std::max(widest, TextWidth(m_hps, paragraph.term));
        return widest;
    }

    // Both return where the text ends below.
    LONG Place(const HelpParagraph& paragraph, LONG termWidth, LONG y)
    {
        switch (paragraph.kind) {
        case Kind::Text: break;
        case Kind::Heading: return Place(paragraph.text, kBold, 0, m_width, y);
        case Kind::Item:
            Place("·"_cp850, kBold, kIndent / 4, kIndent, y);
            return Place(paragraph.text, kPlain, kIndent, m_width, y);
        case Kind::Definition:
            const LONG termEnd = Place(paragraph.term, kBold, 0, termWidth - kIndent, y);
            // The two columns start at the same y and may wrap to different heights, so the next
            // paragraph goes below the longer one.
            return std::max(termEnd, Place(paragraph.text, kPlain, termWidth, m_width, y));
        }
        return Place(paragraph.text, kPlain, 0, m_width, y);
    }

    LONG Place(std::string_view text, Style style, LONG left, LONG right, LONG y)
    {
        SetSpaceFont(m_hps, style.font);
        while (!text.empty()) {
            RECTL line{left, 0, right, 0};
            // DT_QUERYEXTENT measures without drawing. The result is the number of characters that
            // go on this line, and the rectangle receives their extent.
            const LONG used = WinDrawText(
                m_hps, static_cast<LONG>(text.size()), text.data(), &line, 0, 0, DT_WORDBREAK | DT_QUERYEXTENT);
            // Without progress the loop would not end.
            if (used == 0)
                break;
            m_texts.push_back({std::string(text.substr(0, used)), style.font, style.color, kMargin + left, y});
            text.remove_prefix(used);
            y += line.Height() + kLeading;
        }
        return y;
    }

    HPS m_hps;
    LONG m_width;
    std::vector<PlacedText> m_texts;
};

} // namespace

PanelLayout LayOutPanel(HPS hps, const HelpPanel& panel, LONG width)
{
    return Typesetter(hps, width).Set(panel);
}

} // namespace platform
