// A renderer on the graphics card gets a streaming texture in a format it takes as it is. A renderer
// that draws with the processor (SDL's own, or OpenGL drawn in software as under Xvfb) is let go, and
// the frame is widened and scaled straight into the window's surface in one pass instead. A frame
// the same as the one on screen is not presented again, unless the window was exposed or resized.
#include "platform/adapters/window_present.h"

#include <cstring>
#include <memory>
#include <vector>

#include "platform/services/frame_convert.h"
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
std::unique_ptr<Widening> widening;      // for the frames' pixel format
bool window_changed = true;              // present the next frame whatever it is; remake the scaling
bool whole_multiples = false;            // integer scaling
std::vector<uint16_t> shown;             // the picture on screen, its rows one after another
int shown_width = 0, shown_height = 0, shown_bits = 0;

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

bool present_texture(const uint16_t* pixels, int pitch, int width, int height, int bits) {
    if (!texture || texture_bits != bits) {
        if (texture) SDL_DestroyTexture(texture);
        texture_format = upload_format(bits);
        texture = SDL_CreateTexture(renderer, texture_format, SDL_TEXTUREACCESS_STREAMING, width, height);
        texture_bits = bits;
        if (!texture) return false;
    }
    if (widened_format(texture_format)) {
        void* out = nullptr;
        int out_pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &out, &out_pitch) != 0) return false;
        widen_frame(pixels, pitch, width, height, *widening, static_cast<uint32_t*>(out), out_pitch);
        SDL_UnlockTexture(texture);
    } else {
        SDL_UpdateTexture(texture, nullptr, pixels, pitch);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return true;
}

bool present_surface(const uint16_t* pixels, int pitch, int width, int height) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || !widened_format(surface->format->format)) return false;
    if (!widener || window_changed)
        widener = std::make_unique<ScaledWidener>(width, height, surface->w, surface->h, whole_multiples);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    widener->draw(pixels, pitch, *widening, static_cast<uint32_t*>(surface->pixels), surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return SDL_UpdateWindowSurface(window) == 0;
}

// True when the frame is the one on screen; else it is kept as the one on screen from now on.
bool same_as_shown(const uint16_t* pixels, int pitch, int width, int height, int bits) {
    const size_t row_bytes = static_cast<size_t>(width) * 2;
    const size_t count = static_cast<size_t>(width) * height;
    bool same = shown.size() == count && shown_bits == bits;
    const auto* in = reinterpret_cast<const uint8_t*>(pixels);
    for (int y = 0; same && y < height; ++y)
        same = std::memcmp(shown.data() + static_cast<size_t>(y) * width, in + static_cast<size_t>(y) * pitch,
                           row_bytes) == 0;
    if (same) return true;
    shown.resize(count);
    shown_width = width;
    shown_height = height;
    shown_bits = bits;
    for (int y = 0; y < height; ++y)
        std::memcpy(shown.data() + static_cast<size_t>(y) * width, in + static_cast<size_t>(y) * pitch, row_bytes);
    return false;
}

bool present_picture(const uint16_t* pixels, int pitch, int width, int height, int bits) {
    if (!widening || widening->bits() != bits) widening = std::make_unique<Widening>(bits);
    const bool ok =
        renderer ? present_texture(pixels, pitch, width, height, bits) : present_surface(pixels, pitch, width, height);
    window_changed = false;
    if (ok) turn_log_window_presented();
    return ok;
}

}  // namespace

bool window_present_open(SDL_Window* w, bool integer_scaling) {
    window = w;
    whole_multiples = integer_scaling;
    window_changed = true;
    shown.clear();
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;
    if (draws_with_processor(renderer) && widened_format(SDL_GetWindowPixelFormat(window))) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        // The surface is then the window's own memory, not a texture of yet another renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_GetWindowSurface(window) != nullptr;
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
    widening.reset();
    window = nullptr;
}

void window_present_changed() { window_changed = true; }

void window_to_frame(int* x, int* y) {
    if (renderer || !widener) return;  // the renderer maps the mouse to its logical size itself
    const PictureView& view = widener->view();
    *x = (*x - view.x) * LOGICAL_WIDTH / view.width;
    *y = (*y - view.y) * LOGICAL_HEIGHT / view.height;
}

void window_present_again() {
    if (!shown.empty()) present_picture(shown.data(), shown_width * 2, shown_width, shown_height, shown_bits);
}

bool window_present(const uint16_t* pixels, int pitch, int width, int height, int bits) {
    if (same_as_shown(pixels, pitch, width, height, bits) && !window_changed) return true;
    if (present_picture(pixels, pitch, width, height, bits)) return true;
    shown.clear();  // tried again next time
    return false;
}

}  // namespace platform::detail
