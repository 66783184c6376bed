#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/math.h"
#include "engine/render/letterbox.h"
#include "engine/render/raster/bitmap.h"

namespace glimmora {

/// Draws the canvases. A GL ES 3 context must be current for as long as it lives. A missing or damaged
/// picture, font or shader throws `ResourceError`.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Draws the device's screen letterboxed into a window of so many pixels, ready to be swapped in.
    /// Returns false, having done nothing, when the window already shows exactly that.
    bool Draw(IVec2 windowSize);
    /// Makes the next `Draw` draw, for when the window has lost what it showed.
    void Invalidate();
    /// Waits until GL has done all that it was asked to.
    void Finish();
    /// How many the last `Draw` made; none when it returned false.
    int DrawCalls() const;
    /// What textures hold of pictures that the last frame did not draw: at most `RasterCache::kMaxIdleBytes`.
    std::size_t IdleTextureBytes() const;

    /// The device's screen as it is now, at its own size. The window is left as it is.
    Bitmap Capture();
    /// Writes that to a file. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace glimmora
