/*
 * Holds pixels and reads pictures from text. Follow and Resized rest on Copy, which cuts the area
 * to both images, so it may reach beyond either. ParsePicture splits the text into lines, sorts
 * them into colours and rows, and fills an Image once the colours are known, so a colour line may
 * also follow the rows.
 */
#include "platform/graphics/image.h"

#include <charconv>
#include <cstring>
#include <map>

namespace platform {

namespace {

std::vector<std::string_view> TrimmedLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t end = 0, start; (start = text.find_first_not_of(" \n", end)) != text.npos;) {
        end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// From a line such as "r=FF0000".
std::optional<Pixel> DefinedColor(std::string_view line)
{
    constexpr std::size_t kLength = 8;
    Pixel color = 0;
    // from_chars stops at the first character that is no hex digit, so comparing `ptr` with the
    // end demands six digits.
    if (line.size() != kLength || line[1] != '=' || std::from_chars(&line[2], line.end(), color, 16).ptr != line.end())
        return std::nullopt;
    return color | kOpaque;
}

} // namespace

// The pixels are sized from the clamped m_size, which must therefore stay declared before
// m_pixels.
Image::Image(SIZEL size, Pixel fill)
    : m_size{std::clamp(size.cx, 0, kMaxSide), std::clamp(size.cy, 0, kMaxSide)}
    , m_pixels(static_cast<std::size_t>(m_size.cx) * m_size.cy, fill)
{
}

void Image::Copy(const Image& source, const RECTL& area, POINTL offset)
{
    // With both images 10 wide, an area of 0..10 and an offset of 4, the target is 4..10, read
    // from source columns 0 to 5.
    const RECTL target = area.Intersected(source.Bounds()).Moved(offset).Intersected(Bounds());
    for (LONG row = 0; row < target.Height(); ++row) {
        // Within one image, a row is read before it is written over.
        const LONG y = offset.y > 0 ? target.yTop - 1 - row : target.yBottom + row;
        // memmove, because the two ranges overlap when an image is shifted sideways within itself.
        std::memmove(Row(y) + target.xLeft, source.Row(y - offset.y) + (target.xLeft - offset.x),
            target.Width() * sizeof(Pixel));
    }
}

void Image::Follow(const Image& source, std::span<const RECTL> changed)
{
    // The changed areas bring only a copy of the same size up to date.
    if (m_size != source.m_size) {
        *this = Image(source);
        return;
    }
    for (const RECTL& area : changed)
        Copy(source, area);
}

Image Image::Resized(SIZEL size, Pixel fill) const
{
    Image resized(size, fill);
    resized.Copy(*this, Bounds());
    return resized;
}

std::optional<Image> ParsePicture(std::string_view text)
{
    std::map<char, Pixel> palette{{'.', 0}};
    // The text runs from the top but row 0 is the bottom one, so each row is added at the front.
    std::vector<std::string_view> rows;
    for (std::string_view line : TrimmedLines(text)) {
        if (const std::optional<Pixel> color = DefinedColor(line))
            palette[line.front()] = *color;
        else
            rows.insert(rows.begin(), line);
    }
    if (rows.empty())
        return std::nullopt;

    Image picture({static_cast<LONG>(rows.front().size()), static_cast<LONG>(rows.size())});
    for (LONG y = 0; y < picture.Size().cy; ++y) {
        const std::string_view row = rows[y];
        // Tested first, because palette[key] would add an unknown key as transparent.
        const bool known = std::all_of(row.begin(), row.end(), [&](char key) { return palette.contains(key); });
        if (!known || static_cast<LONG>(row.size()) != picture.Size().cx)
            return std::nullopt;
        std::transform(row.begin(), row.end(), picture.Row(y), [&](char key) { return palette[key]; });
    }
    return picture;
}

} // namespace platform
