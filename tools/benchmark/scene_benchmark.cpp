// What a frame of a busy screen costs: 400 letters and 60 images at 1080x1920.

#include <benchmark/benchmark.h>

#include "benchmark/harness/figures.h"
#include "engine/platform/display.h"
#include "engine/render/paint/painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/window/gl_surface.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

constexpr int kGridSide = 20;
constexpr int kImages = 60;

/// A backdrop, a panel with bars and a grid of letters, and a clipped list of pills and coins.
class BusyScene {
public:
    BusyScene() {
        SceneObject& root = Scenes::Create("Canvas");
        root.Add<Canvas>();
        root.AddChild("Backdrop").Add<Image>(Sprite("Backgrounds/0.svg")).fit = Image::Fit::Cover;
        SceneObject& panel = root.AddChild("Panel", RectTransform::Centered({0, 200}, {1020, 1020}));
        panel.Add<Image>(kWhite.WithAlpha(0.85f), 40);
        AddBars(panel);
        AddLetters(panel);
        AddList(root.AddChild("List", RectTransform::BottomStrip(150, 440, 30)));
        _engine.RunFrames();
    }

    /// One frame, in which a letter swells as it does under a finger.
    void Update() {
        _letter->fontSize = 36 + 9 * (1 + std::sin(10 * static_cast<float>(Clock::GameTime())));
        _engine.RunFrames();
    }

private:
    static constexpr int kBars = 10;

    static void AddBars(SceneObject& panel) {
        for (int i = 0; i < kBars; ++i) {
            SceneObject& bar =
                panel.AddChild("Bar", RectTransform::Centered(Vec2(0, 80 * i - 360), {400, 46}));
            bar.rect.rotation = static_cast<float>(45 * (i % 3));
            bar.Add<Image>(Color::Hex(0x7A55E0), 23);
        }
    }

    void AddLetters(SceneObject& panel) {
        for (int i = 0; i < kGridSide * kGridSide; ++i) {
            const Vec2 position = Vec2(i % kGridSide, i / kGridSide) * 50.0f - 475.0f;
            const std::string letter(1, static_cast<char>('A' + i % 26));
            _letter = panel.AddChild("Letter", RectTransform::Centered(position, {50, 50}))
                          .Add<Label>(letter, 36, kBlack);
        }
    }

    static void AddList(SceneObject& list) {
        list.Add<Clip>();
        for (int i = 0; i < (kImages - kBars - 2) / 2; ++i) {
            const Vec2 position(260 * (i % 4), -76 * (i / 4));
            SceneObject& pill =
                list.AddChild("Pill", RectTransform::Pinned(Anchor::kTopLeft, position, {240, 66}));
            pill.Add<Image>(kWhite, 33);
            pill.AddChild("Coin", RectTransform::Pinned(Anchor::kLeft, {6, 0}, {54, 54}))
                .Add<Image>(Sprite("Pictures/coin.svg"));
        }
    }

    TempFolder _folder;
    TestEngine _engine{_folder.Path()};
    Ref<Label> _letter;
};

/// All of a frame but GL: the frame cycle and the draw list.
void SceneUpdate(benchmark::State& state) {
    BusyScene scene;
    RasterCache rasters;
    DrawList list{.size = Display::Size()};
    Painter::PaintCanvases(list, rasters, /*still=*/true);
    for ([[maybe_unused]] auto _ : state) {
        scene.Update();
        rasters.TakeChanges();
        Painter::PaintCanvases(list, rasters);
    }
    Figures::CheckIteration("mean update with its draw list", 0.5);
}

void SceneFrame(benchmark::State& state, bool changing) {
    BusyScene scene;
    const GlSurface surface(GlSurface::Kind::Offscreen, Display::Size());
    Renderer renderer;
    // A capture waits for the backdrop, for which a frame would show a draft.
    renderer.Capture();
    renderer.Draw(Display::Size());
    int drawCalls = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (changing) scene.Update();
        renderer.Draw(Display::Size());
        renderer.Finish();
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
    }
    Figures::Check("draw calls", drawCalls, changing ? 12 : 0);
}

BENCHMARK(SceneUpdate)->Iterations(2000);
BENCHMARK_CAPTURE(SceneFrame, changing, true)->Iterations(300);
BENCHMARK_CAPTURE(SceneFrame, unchanged, false)->Iterations(2000);

}  // namespace
}  // namespace glimmora
