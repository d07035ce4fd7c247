/*
 * Looks at an X display from outside the programs under test. A query opens a connection of its
 * own and closes it on return, so a Screen holds nothing but the display's name and can outlive
 * its server. Windows walks the tree down from the root, and Popups and Find filter that list. The
 * pixel functions read the root window's image, which shows what is really visible, whichever
 * program drew it.
 */
#include "tests/desktop/harness/screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace test {

namespace {

constexpr Rgb kRgbMask = 0xFFFFFF;
// XGetWindowProperty counts in units of 32 bits, so this allows 4096 bytes; a longer title is cut
// off.
constexpr long kLongestTitle = 1024;

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

// Xlib's default handler ends the process on an error. This one, which applies to the whole
// process, lets the failed call report through its result instead.
Connection Connect(const std::string& name)
{
    // A window may go while it is being asked about.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Connection connection(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!connection)
        throw std::runtime_error("no X server at " + name);
    return connection;
}

// Nothing for a window without the property. Only a text has a length.
std::optional<std::string> Property(Display* display, Window window, const char* name)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, kLongestTitle, False, AnyPropertyType,
        &type, &format, &count, &rest, &data);
    if (!data)
        return std::nullopt;
    // Protocol lists are 32-bit items and give an empty string. That is still a value, and Collect
    // only asks whether there is one.
    std::string text(data, data + (format == 8 ? count : 0));
    XFree(data);
    return text;
}

std::vector<Window> ChildrenOf(Display* display, Window window)
{
    Window ignored = None;
    Window* children = nullptr;
    unsigned count = 0;
    // The server returns children from the bottom of the stack to the top. Find relies on this
    // order when it lets the last match win.
    if (!XQueryTree(display, window, &ignored, &ignored, &children, &count))
        return {};
    std::vector<Window> result(children, children + count);
    XFree(children);
    return result;
}

ShownWindow Describe(Display* display, Window window, const XWindowAttributes& attributes)
{
    ShownWindow shown{window, Property(display, window, "_NET_WM_NAME").value_or(""),
        {0, 0, attributes.width, attributes.height}, attributes.override_redirect != 0};
    Window other = None;
    int revert = 0;
    // The position in the attributes is relative to the parent, which is usually the window
    // manager's frame, so the origin is translated to the root.
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &shown.area.x, &shown.area.y, &other);
    // The variable first took the child reported by the translation, which is not needed, and is
    // overwritten here by the focus window.
    XGetInputFocus(display, &other, &revert);
    shown.focused = other == window;
    return shown;
}

// Only the programs' windows name protocols; the window manager's own do not.
void Collect(Display* display, Window parent, std::vector<ShownWindow>& windows)
{
    for (Window window : ChildrenOf(display, parent)) {
        XWindowAttributes attributes;
        // A window that has vanished or is not viewable is skipped with its whole subtree, as
        // nothing below an unmapped window can be seen.
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
            continue;
        // The search passes through manager frames and stops at a program's window, so windows
        // nested inside that one are not listed.
        if (Property(display, window, "WM_PROTOCOLS"))
            windows.push_back(Describe(display, window, attributes));
        else
            Collect(display, window, windows);
    }
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const Area& area)
{
    return stream << area.width << 'x' << area.height << " at " << area.x << ',' << area.y;
}

Screen::Screen(std::string display)
    : m_display(std::move(display))
{
}

std::vector<ShownWindow> Screen::Windows() const
{
    const Connection connection = Connect(m_display);
    std::vector<ShownWindow> windows;
    Collect(connection.get(), DefaultRootWindow(connection.get()), windows);
    return windows;
}

std::vector<ShownWindow> Screen::Popups() const
{
    std::vector<ShownWindow> windows = Windows();
    std::erase_if(windows, [](const ShownWindow& window) { return !window.popup; });
    return windows;
}

std::optional<ShownWindow> Screen::Find(const std::string& title) const
{
    std::optional<ShownWindow> found;
    for (const ShownWindow& window : Windows()) {
        if (!window.popup && window.title.starts_with(title))
            found = window;
    }
    return found;
}

std::vector<Rgb> Screen::Pixels(const Area& area) const
{
    const Connection connection = Connect(m_display);
    XImage* image = XGetImage(connection.get(), DefaultRootWindow(connection.get()), area.x, area.y, area.width,
        area.height, AllPlanes, ZPixmap);
    // The server refuses an area that reaches past the screen. The silent error handler turns that
    // into a null image.
    if (!image)
        throw std::runtime_error("an area outside the screen");
    std::vector<Rgb> pixels;
    for (int y = 0; y < area.height; ++y) {
        // Pixels are stored row by row, so (x, y) is at index y * width + x. The mask clears
        // whatever lies above the three colour bytes.
        for (int x = 0; x < area.width; ++x)
            pixels.push_back(XGetPixel(image, x, y) & kRgbMask);
    }
    XDestroyImage(image);
    return pixels;
}

int Screen::CountPixels(const Area& area, Rgb color) const
{
    const std::vector<Rgb> pixels = Pixels(area);
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), color));
}

void Screen::SavePng(const std::string& path) const
{
    std::vector<Rgb> pixels = Pixels(kArea);
    // cairo draws on this memory without copying it, so pixels must outlive the surface. The
    // format has 32 bits per pixel with the top byte unused, which Rgb has to match.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
        CAIRO_FORMAT_RGB24, kArea.width, kArea.height, kArea.width * sizeof(Rgb));
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

void Screen::RequestClose(const ShownWindow& window) const
{
    const Connection connection = Connect(m_display);
    XEvent event{};
    event.xclient = {.type = ClientMessage,
        .window = window.id,
        .message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False),
        .format = 32};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    // This is the message a window manager sends for its close button, so the program decides what
    // to do. Closing the connection on return flushes it to the server.
    XSendEvent(connection.get(), window.id, False, NoEventMask, &event);
}

} // namespace test
