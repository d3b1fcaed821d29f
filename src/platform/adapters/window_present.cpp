// A renderer on the graphics card gets a streaming texture in a format it takes as it is, and only
// the bands of the frame that changed are sent into it. A renderer that draws with the processor
// (SDL's own, or OpenGL drawn in software as under Xvfb) is let go, unless SDL_RENDER_DRIVER names it,
// and the frame is widened and scaled straight into the window's surface in one pass instead, only
// where it differs from the picture on screen, and only those rectangles are sent to the window. A
// frame the same as the one on screen is not presented again, unless the window was exposed or resized.
#include "platform/adapters/window_present.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/services/frame_convert.h"
#include "platform/services/shown_frame.h"
#include "platform/services/turn_log.h"

namespace platform::detail {
namespace {

constexpr int LOGICAL_WIDTH = 640;
constexpr int LOGICAL_HEIGHT = 480;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;  // null when frames go into the window's surface
SDL_Texture* texture = nullptr;
Uint32 texture_format = 0;
int texture_bits = 0;
std::unique_ptr<ScaledWidener> widener;  // for the window's surface at its present size
SDL_Surface* drawn_surface = nullptr;    // the surface the widener last drew all of
bool window_changed = true;              // present the next frame whatever it is; remake the scaling
bool whole_multiples = false;            // integer scaling
ShownFrame shown;                        // the picture on screen

bool software_gl_driver() {
    using GetString = const unsigned char* (*)(unsigned name);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string ? get_string(0x1F01) : nullptr;  // GL_RENDERER
    if (!name) return false;
    const char* text = reinterpret_cast<const char*>(name);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(text, software)) return true;
    return false;
}

bool draws_with_processor(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0) return false;
    if (std::strcmp(info.name, "software") == 0) return true;
    return std::strncmp(info.name, "opengl", 6) == 0 && software_gl_driver();
}

bool widened_format(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

// The frame's own format when the renderer takes it, else a 32-bit one it takes that we widen to.
Uint32 upload_format(int bits) {
    const Uint32 own = bits == 15 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return own;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == own) return own;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (widened_format(info.texture_formats[i])) return info.texture_formats[i];
    return own;  // SDL converts it
}

// The frame's pixels in `band` into the same rectangle of the texture, which keeps the rest of the
// picture: only the band goes to the card. The bytes it sent.
long upload_band(const uint16_t* pixels, int pitch, int bits, const PixelRect& band) {
    const SDL_Rect rect{band.x, band.y, band.width, band.height};
    const uint16_t* from = pixels + static_cast<ptrdiff_t>(band.y) * (pitch / 2) + band.x;
    const long area = static_cast<long>(band.width) * band.height;
    if (!widened_format(texture_format)) return SDL_UpdateTexture(texture, &rect, from, pitch) == 0 ? area * 2 : -1;
    void* out = nullptr;
    int out_pitch = 0;
    if (SDL_LockTexture(texture, &rect, &out, &out_pitch) != 0) return -1;
    widen_frame(from, pitch, band.width, band.height, bits, static_cast<uint32_t*>(out), out_pitch);
    SDL_UnlockTexture(texture);
    return area * 4;
}

// The changed bands into the texture (all of the frame into a new one), then the texture onto the
// window. An exposed or resized window sends nothing new: the texture still holds the picture.
bool present_texture(const uint16_t* pixels, int pitch, int width, int height, int bits, const FrameChanges& changes,
                     long* bytes_sent) {
    FrameChanges bands = changes;
    if (!texture || texture_bits != bits) {
        if (texture) SDL_DestroyTexture(texture);
        texture_format = upload_format(bits);
        texture = SDL_CreateTexture(renderer, texture_format, SDL_TEXTUREACCESS_STREAMING, width, height);
        texture_bits = bits;
        if (!texture) return false;
        bands.count = 1;
        bands.bands[0] = PixelRect{0, 0, width, height};
    }
    for (int i = 0; i < bands.count; ++i) {
        const long sent = upload_band(pixels, pitch, bits, bands.bands[i]);
        if (sent < 0) return false;
        *bytes_sent += sent;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return true;
}

// The whole window after it changed, else only the window rectangles showing the frame's changes.
bool present_surface(const uint16_t* pixels, int pitch, int width, int height, int bits, const FrameChanges& changes,
                     long* bytes_sent) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || !widened_format(surface->format->format)) return false;
    const bool whole = !widener || window_changed || surface != drawn_surface;
    if (!whole && changes.count == 0) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    auto* out = static_cast<uint32_t*>(surface->pixels);
    SDL_Rect rects[FrameChanges::MAX_BANDS];
    if (whole) {
        widener = std::make_unique<ScaledWidener>(width, height, surface->w, surface->h, whole_multiples);
        widener->draw(pixels, pitch, bits, out, surface->pitch);
        drawn_surface = surface;
        *bytes_sent = static_cast<long>(surface->w) * surface->h * 4;
    } else {
        for (int i = 0; i < changes.count; ++i) {
            const PixelRect r = widener->draw_part(pixels, pitch, bits, changes.bands[i], out, surface->pitch);
            rects[i] = SDL_Rect{r.x, r.y, r.width, r.height};
            *bytes_sent += static_cast<long>(r.width) * r.height * 4;
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return (whole ? SDL_UpdateWindowSurface(window) : SDL_UpdateWindowSurfaceRects(window, rects, changes.count)) == 0;
}

bool present_picture(const uint16_t* pixels, int pitch, int width, int height, int bits, const FrameChanges& changes) {
    long bytes_sent = 0;
    const bool ok = renderer ? present_texture(pixels, pitch, width, height, bits, changes, &bytes_sent)
                             : present_surface(pixels, pitch, width, height, bits, changes, &bytes_sent);
    window_changed = false;
    if (ok) turn_log_window_presented(bytes_sent);
    return ok;
}

// Whether the machine shows a graphics card's device nodes (/dev/dri/card0, renderD128...). Without
// one, any OpenGL renderer can only be Mesa's software one.
bool graphics_card_present() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("render")) return true;
    }
    return false;
}

// Frames go into the window's surface from now on: the window's own memory, not a texture of yet
// another renderer.
bool open_surface() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(window) != nullptr;
}

}  // namespace

bool window_present_open(SDL_Window* w, bool integer_scaling) {
    window = w;
    whole_multiples = integer_scaling;
    window_changed = true;
    shown.forget();
    drawn_surface = nullptr;
    const bool surface_format = widened_format(SDL_GetWindowPixelFormat(window));
    // A renderer named in SDL_RENDER_DRIVER is kept whatever draws it, as the card's would be.
    const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
    const bool renderer_asked = asked && *asked;
    // With no graphics card, X11 shares the surface with its server and sends only the rectangles
    // that changed, with no graphics library loaded (Mesa's software one alone keeps some 50 MB
    // resident after a probe). With a card, the renderer is probed and kept if it is the card's.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!renderer_asked && surface_format && driver && std::strcmp(driver, "x11") == 0 && !graphics_card_present())
        return open_surface();
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;
    if (!renderer_asked && draws_with_processor(renderer) && surface_format) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        return open_surface();
    }
    SDL_RenderSetLogicalSize(renderer, LOGICAL_WIDTH, LOGICAL_HEIGHT);
    SDL_RenderSetIntegerScale(renderer, integer_scaling ? SDL_TRUE : SDL_FALSE);
    return true;
}

void window_present_close() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
    widener.reset();
    drawn_surface = nullptr;
    window = nullptr;
}

void window_present_changed() { window_changed = true; }

void window_to_frame(int* x, int* y) {
    if (renderer || !widener) return;  // the renderer maps the mouse to its logical size itself
    const PixelRect& view = widener->view();
    *x = (*x - view.x) * LOGICAL_WIDTH / view.width;
    *y = (*y - view.y) * LOGICAL_HEIGHT / view.height;
}

void window_present_again() {
    if (shown.empty()) return;
    window_changed = true;
    present_picture(shown.pixels(), shown.width() * 2, shown.width(), shown.height(), shown.bits(), FrameChanges{});
}

bool window_present(const uint16_t* pixels, int pitch, int width, int height, int bits) {
    const FrameChanges& changes = shown.replace(pixels, pitch, width, height, bits);
    if (changes.count == 0 && !window_changed) return true;
    if (present_picture(pixels, pitch, width, height, bits, changes)) return true;
    shown.forget();  // tried again next time
    return false;
}

}  // namespace platform::detail
