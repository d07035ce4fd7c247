// Drawing off the screen: a presentation space on a memory device, and bitmaps to select into it.
#pragma once

#include "platform/graphics/gpi.h"
#include "platform/window/types.h"

#include <utility>

class CRyMemorySpace {
public:
    explicit CRyMemorySpace(HAB anchorBlock);
    CRyMemorySpace(const CRyMemorySpace&) = delete;
    CRyMemorySpace& operator=(const CRyMemorySpace&) = delete;
    ~CRyMemorySpace();

    operator HPS() const { return m_space; }

private:
    HDC m_device;
    HPS m_space;
};

class CRyBitmap {
public:
    CRyBitmap() = default;
    // In the format of the space's device, with at most that many bits to a pixel.
    CRyBitmap(HPS space, SIZEL size, LONG maximumDepth);
    CRyBitmap(CRyBitmap&& other) noexcept { std::swap(m_bitmap, other.m_bitmap); }
    CRyBitmap& operator=(CRyBitmap&& other) noexcept
    {
        std::swap(m_bitmap, other.m_bitmap);
        return *this;
    }
    ~CRyBitmap();

    operator HBITMAP() const { return m_bitmap; }

private:
    HBITMAP m_bitmap = NULLHANDLE;
};

// To the same place in the target.
void RyCopyPixels(HPS target, HPS source, const RECTL& rectangle);
