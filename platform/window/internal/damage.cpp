/*
 * Works out which pixels of a window can be seen, and collects those still to be painted in its
 * `update` region. Invalidate adds to that region and wakes the window's queue, NextToPaint picks
 * a window for the queue's thread, and DeliverPaint has it painted. DeliverPaint takes the lock
 * itself; the other functions rely on the caller holding it.
 */
#include "platform/window/internal/damage.h"

namespace platform::win {

namespace {

Region ToChild(const Region& area, const Window& child)
{
    // A child at (10, 20) gets its parent's point (15, 25) as (5, 5).
    return area.Intersected(child.rect).Moved(POINTL{} - child.rect.Origin());
}

// What the ancestors and the siblings leave of a visible window. The host sorts out the top-level windows.
Region UncoveredRegion(const Window& window)
{
    if (window.IsRoot() || window.IsTopLevel())
        return window.Bounds();
    Region region = UncoveredRegion(*window.parent).Intersected(window.rect);
    if (window.Has(WS_CLIPSIBLINGS)) {
        // Children are listed from the top down, so only the siblings before this one can cover
        // it. Their rectangles are in the parent's coordinates, hence the subtraction before
        // ToChild.
        for (const Window* sibling : window.parent->children) {
            if (sibling == &window)
                break;
            if (sibling->Has(WS_VISIBLE))
                region.Subtract(sibling->rect);
        }
    }
    return ToChild(region, window);
}

bool NeedsPaint(Window& window)
{
    if (window.update.IsEmpty() || window.openPaints > 0)
        return false;
    // Covered pixels are dropped for good here, so they must be invalidated again when they come
    // into view.
    window.update.Intersect(VisibleRegion(window));
    return !window.update.IsEmpty();
}

} // namespace

Region VisibleRegion(const Window& window)
{
    if (!window.IsVisible())
        return {};
    Region region = UncoveredRegion(window);
    if (window.Has(WS_CLIPCHILDREN)) {
        for (const Window* child : window.children) {
            if (child->Has(WS_VISIBLE))
                region.Subtract(child->rect);
        }
    }
    return region;
}

void Invalidate(Window& window, const Region& area, Reach reach)
{
    Region inside = area.Intersected(window.Bounds());
    if (inside.IsEmpty() || !window.IsVisible())
        return;
    if (window.queue) {
        window.update.Unite(inside);
        // Only the step from false to true wakes the thread; further damage finds the flag already
        // set.
        if (!std::exchange(window.queue->mayNeedPaint, true))
            window.queue->changed.NotifyAll();
    }
    if (reach == Reach::WithChildren) {
        for (Window* child : window.children)
            Invalidate(*child, ToChild(inside, *child), reach);
    }
}

void Validate(Window& window, const Region& area, Reach reach)
{
    window.update.Subtract(area);
    if (reach == Reach::WithChildren) {
        for (Window* child : window.children)
            Validate(*child, ToChild(area, *child), reach);
    }
}

void Expose(Window& window)
{
    if (window.IsTopLevel())
        Invalidate(window, window.Bounds(), Reach::WithChildren);
    else if (window.IsVisible())
        Invalidate(*window.parent, window.rect, Reach::WithChildren);
}

Window* NextToPaint(Window& tree, const Queue& queue)
{
    if (!tree.Has(WS_VISIBLE))
        return nullptr;
    if (tree.queue.get() == &queue && NeedsPaint(tree))
        return &tree;
    for (auto child = tree.children.rbegin(); child != tree.children.rend(); ++child) {
        if (Window* found = NextToPaint(**child, queue))
            return found;
    }
    return nullptr;
}

MRESULT DeliverPaint(HWND handle, MRESULT (*deliver)(HWND))
{
    DesktopLock lock;
    Window* window = Require(handle);
    if (!window)
        return 0;
    unsigned begunBefore = window->paintsBegun;
    lock.unlock();
    MRESULT result = deliver(handle);
    lock.lock();
    // The window may have been destroyed while the lock was free, so the old pointer is not used
    // again.
    window = Find(handle);
    // If the count was 4 before and is still 4, no painting was begun, and without clearing the
    // region NextToPaint would find this window again and again. At 5 the region stays, as it may
    // hold new damage.
    if (window && window->paintsBegun == begunBefore && window->openPaints == 0)
        window->update = {};
    return result;
}

POINTL SurfaceOrigin(Window& window)
{
    return window.DesktopOrigin() - window.TopLevel().DesktopOrigin();
}

} // namespace platform::win
