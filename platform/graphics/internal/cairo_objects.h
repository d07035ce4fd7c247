// Owners for Cairo's objects.
#pragma once

#include <cairo.h>

#include <memory>

namespace platform {

template <auto destroy>
struct CairoDeleter {
    template <typename T>
    void operator()(T* object) const
    {
        destroy(object);
    }
};

using CairoContext = std::unique_ptr<cairo_t, CairoDeleter<cairo_destroy>>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter<cairo_surface_destroy>>;
using CairoFontFace = std::unique_ptr<cairo_font_face_t, CairoDeleter<cairo_font_face_destroy>>;
using CairoFontOptions = std::unique_ptr<cairo_font_options_t, CairoDeleter<cairo_font_options_destroy>>;

// Cairo's rows run from the top; this counts them from the bottom.
inline const unsigned char* RowFromBottom(cairo_surface_t* surface, int y)
{
    const std::ptrdiff_t row = cairo_image_surface_get_height(surface) - 1 - y;
    return cairo_image_surface_get_data(surface) + row * cairo_image_surface_get_stride(surface);
}

} // namespace platform
