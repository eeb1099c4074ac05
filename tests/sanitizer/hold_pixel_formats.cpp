// Linked into every test of the thread sanitizer run. SDL keeps one shared SDL_PixelFormat per
// pixel format, made by the first surface of that format and freed with the last, and guards
// that cache with its own spinlock, which the sanitizer cannot see (SDL is not instrumented).
// A worker reading the format of a surface it just made then looks unordered against the
// thread that made or freed the shared format. No suppression can name SDL's cache (its
// internal functions carry no symbols); one by library would also hide every race on a
// surface SDL allocates. So every cacheable format is made here, before main and so before any
// thread, and held to the end: each later lookup only reads it, and none is freed.
#include <SDL.h>

#include <initializer_list>

namespace {

struct HeldPixelFormats {
    HeldPixelFormats() {
        for (Uint32 f : {SDL_PIXELFORMAT_RGB332,      SDL_PIXELFORMAT_XRGB4444,    SDL_PIXELFORMAT_XBGR4444,
                         SDL_PIXELFORMAT_XRGB1555,    SDL_PIXELFORMAT_XBGR1555,    SDL_PIXELFORMAT_ARGB4444,
                         SDL_PIXELFORMAT_RGBA4444,    SDL_PIXELFORMAT_ABGR4444,    SDL_PIXELFORMAT_BGRA4444,
                         SDL_PIXELFORMAT_ARGB1555,    SDL_PIXELFORMAT_RGBA5551,    SDL_PIXELFORMAT_ABGR1555,
                         SDL_PIXELFORMAT_BGRA5551,    SDL_PIXELFORMAT_RGB565,      SDL_PIXELFORMAT_BGR565,
                         SDL_PIXELFORMAT_RGB24,       SDL_PIXELFORMAT_BGR24,       SDL_PIXELFORMAT_XRGB8888,
                         SDL_PIXELFORMAT_RGBX8888,    SDL_PIXELFORMAT_XBGR8888,    SDL_PIXELFORMAT_BGRX8888,
                         SDL_PIXELFORMAT_ARGB8888,    SDL_PIXELFORMAT_RGBA8888,    SDL_PIXELFORMAT_ABGR8888,
                         SDL_PIXELFORMAT_BGRA8888,    SDL_PIXELFORMAT_ARGB2101010})
            SDL_AllocFormat(f);  // never freed, on purpose
    }
};

const HeldPixelFormats held;

}  // namespace
