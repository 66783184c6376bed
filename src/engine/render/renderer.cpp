#include "engine/render/renderer.h"

#include <malloc.h>

#include "engine/platform/display.h"
#include "engine/render/gl/gl_back_end.h"
#include "engine/render/paint/painter.h"
#include "engine/render/raster/picture_file.h"

namespace glimmora {
namespace {

/// Left to itself the allocator takes ever larger blocks from the heap, where the holes that freed backdrops
/// leave cost some 40 MB.
void ReturnLargeBlocksToSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

struct Renderer::State {
    /// Fills `next`, and brings the textures up to date for it.
    void Paint(IVec2 size, bool still) {
        // A frame that threw may have left changes behind.
        backEnd.Apply(rasters.TakeChanges());
        next.size = size;
        Painter::PaintCanvases(next, rasters, still);
        backEnd.Apply(rasters.TakeChanges());
    }

    GlBackEnd backEnd;
    RasterCache rasters;
    DrawList next;
    DrawList shown;
    /// Empty when the window may not be showing `shown`.
    std::optional<IVec2> shownWindow;
    int drawCalls = 0;
};

Renderer::Renderer() : _state(std::make_unique<State>()) {
    ReturnLargeBlocksToSystem();
}

Renderer::~Renderer() = default;

bool Renderer::Draw(IVec2 windowSize) {
    State& state = *_state;
    state.drawCalls = 0;
    if (windowSize.x <= 0 || windowSize.y <= 0) return false;
    const Box view = Letterbox(windowSize);
    state.Paint(view.Size(), false);
    if (state.shownWindow == windowSize && state.next == state.shown) return false;

    state.backEnd.Draw(state.next, view.min, windowSize);
    std::swap(state.shown, state.next);
    state.shownWindow = windowSize;
    state.drawCalls = static_cast<int>(state.shown.batches.size());
    return true;
}

void Renderer::Invalidate() {
    _state->shownWindow.reset();
}

void Renderer::Finish() {
    glFinish();
}

int Renderer::DrawCalls() const {
    return _state->drawCalls;
}

std::size_t Renderer::IdleTextureBytes() const {
    return _state->rasters.IdleBytes();
}

Bitmap Renderer::Capture() {
    _state->Paint(Display::Size(), true);
    return _state->backEnd.Capture(_state->next);
}

void Renderer::SavePng(const std::filesystem::path& path) {
    WritePng(Capture(), path);
}

}  // namespace glimmora
