// The least that a program with a window costs: a bare SDL window with one line of text drawn by Cairo.

#include <SDL.h>
#include <cairo.h>

namespace {

// Cairo draws straight into the pixels of SDL's window surface, using its pitch as the stride, so
// nothing is copied. SDL owns those pixels; only the Cairo objects are released here.
void Paint(SDL_Window* window)
{
    SDL_Surface* pixels = SDL_GetWindowSurface(window);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24, pixels->w, pixels->h, pixels->pitch);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.8, 0.8, 0.8);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_select_font_face(cairo, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, 13);
    cairo_move_to(cairo, 10, 20);
    cairo_show_text(cairo, "One line of text");
    cairo_destroy(cairo);
    // Cairo must be done with the pixels before SDL shows them.
    cairo_surface_destroy(surface);
    SDL_UpdateWindowSurface(window);
}

} // namespace

int main()
{
    // Must be set before the first SDL_GetWindowSurface, which decides how the surface reaches the
    // screen.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Floor", 100, 100, 400, 190, SDL_WINDOW_BORDERLESS);
    if (!window)
        return 1;
    Paint(window);
    // SDL turns SIGTERM into SDL_QUIT, so the signal that ends a measurement leaves through this
    // loop too.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            Paint(window);
    }
    SDL_Quit();
}
