// What an X server shows. As in a screenshot, coordinates start at the upper left corner.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace test {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Negative offsets count from the right and bottom edges: At(-1, -1) is the last pixel.
    Point At(int dx, int dy) const { return {x + dx + (dx < 0 ? width : 0), y + dy + (dy < 0 ? height : 0)}; }
    Point Center() const { return At(width / 2, height / 2); }

    bool operator==(const Area&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Area& area);

struct ShownWindow {
    unsigned long id = 0;
    std::string title;
    Area area;
    bool popup = false;
    bool focused = false;
};

using Rgb = std::uint32_t;

// Each question makes a connection of its own, so the server may go away in between.
class Screen {
public:
    explicit Screen(std::string display);

    // The programs' visible windows, from the bottom up.
    std::vector<ShownWindow> Windows() const;
    std::vector<ShownWindow> Popups() const;
    // The topmost one whose title starts so.
    std::optional<ShownWindow> Find(const std::string& title) const;

    // The area must lie on the screen.
    std::vector<Rgb> Pixels(const Area& area) const;
    Rgb Pixel(Point point) const { return Pixels({point.x, point.y, 1, 1}).at(0); }
    int CountPixels(const Area& area, Rgb color) const;
    void SavePng(const std::string& path) const;

    // What a window manager sends when the user closes a window with its means.
    void RequestClose(const ShownWindow& window) const;

    static constexpr Area kArea{0, 0, 1280, 1024};

private:
    std::string m_display;
};

} // namespace test
