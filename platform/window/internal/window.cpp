/*
 * Answers questions about a window's place in the tree by walking up the parent pointers, and
 * moves windows within that tree. The walks end at the root at the latest, as it has no parent. A
 * window and its parent's list refer to each other, so linking takes it out of the old list first.
 */
#include "platform/window/internal/window.h"

#include <algorithm>

namespace platform::win {

bool Window::IsVisible() const
{
    return Has(WS_VISIBLE) && (!parent || parent->IsVisible());
}

bool Window::IsEnabled() const
{
    return !Has(WS_DISABLED) && (!parent || parent->IsEnabled());
}

bool Window::IsWithin(const Window& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

POINTL Window::DesktopOrigin() const
{
    return parent ? parent->DesktopOrigin() + rect.Origin() : POINTL{};
}

Window& Window::TopLevel()
{
    return IsRoot() || IsTopLevel() ? *this : parent->TopLevel();
}

Window* Window::NearestEnabled()
{
    if (IsEnabled())
        return this;
    return IsRoot() || IsTopLevel() ? nullptr : parent->NearestEnabled();
}

void Window::Unlink()
{
    if (parent)
        std::erase(parent->children, this);
}

void Window::LinkTo(Window& newParent, HWND behind)
{
    Unlink();
    parent = &newParent;
    auto& siblings = parent->children;
    // Looked up after Unlink, so a window told to go behind itself is not found and lands on top.
    auto above = std::find_if(siblings.begin(), siblings.end(), [&](Window* other) { return other->handle == behind; });
    if (above != siblings.end())
        siblings.insert(above + 1, this);
    else
        siblings.insert(behind == HWND_BOTTOM ? siblings.end() : siblings.begin(), this);
}

} // namespace platform::win
