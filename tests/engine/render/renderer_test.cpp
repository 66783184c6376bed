/*
 * Draws small scenes into an offscreen GL surface and checks the pixels that come back. The
 * fixture sets up a canvas on a 200 by 300 screen, and the renderer tests add objects under its
 * root. Probe and RedBounds each take a new capture and reduce its red channel to a short string
 * or a box. Draw is called directly where the number of draw calls, a skipped frame or an error
 * matters. A last test maps window positions to the screen when bars surround the picture.
 */
#include "engine/render/renderer.h"

#include <gmock/gmock.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/platform/display.h"
#include "engine/platform/resources.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/window/gl_surface.h"
#include "support/engine_test.h"

// The GL driver's thread-local block lies on the heap. At some addresses g++ 12's sanitizer takes the bytes
// before it for its bounds, and the leak check then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace glimmora {
namespace {

// One canvas unit is one pixel here, so a centred object of 100 by 100 covers x 50 to 150 and y
// 100 to 200.
constexpr IVec2 kScreen{200, 300};
constexpr Color kRed = Color::Hex(0xFF0000);

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Display::SetSize(kScreen);
        root.Add<Canvas>();
    }

    /// An object in the middle of the screen.
    SceneObject& Add(Vec2 size = {100, 100}) {
        return root.AddChild("Object", RectTransform::Centered({}, size));
    }

    /// For each point, measured from the middle: "#" where red is full, "." where there is none, else "~".
    std::string Probe(std::initializer_list<IVec2> points) {
        const Bitmap shot = renderer.Capture();
        std::string result;
        for (const IVec2 point : points) {
            // Rows count from the bottom, so a positive y lies above the middle.
            const int red = shot.At(kScreen.x / 2 + point.x, kScreen.y / 2 + point.y).r;
            result += red > 250 ? '#' : red < 5 ? '.' : '~';
        }
        return result;
    }

    /// The bounds of all that has some red in it.
    Box RedBounds() {
        const Bitmap shot = renderer.Capture();
        // Starts inside out, with min at 200, 300 and max at 0, 0, so the first pixel found sets
        // both corners and a screen without red leaves an empty box.
        Box bounds{kScreen, {}};
        for (int y = 0; y < shot.size.y; ++y) {
            for (int x = 0; x < shot.size.x; ++x) {
                if (shot.At(x, y).r < 128) continue;
                bounds.min = {std::min<float>(bounds.min.x, x), std::min<float>(bounds.min.y, y)};
                bounds.max = {std::max<float>(bounds.max.x, x + 1), std::max<float>(bounds.max.y, y + 1)};
            }
        }
        return bounds;
    }

#ifdef __SANITIZE_ADDRESS__
    /// The software GL driver leaks.
    __lsan::ScopedDisabler ignoreLeaks;
#endif
    // The GL context must exist before the renderer is built and must outlive it, which the order
    // of these members ensures.
    GlSurface surface{GlSurface::Kind::Offscreen, kScreen};
    Renderer renderer;
    SceneObject& root = Scenes::Create("Canvas");
};

TEST_F(RendererTest, DrawsRoundedAndOutlinedShapesWithSmoothCornersAndSharpSides) {
    // The radius of 1000 is limited to half the side, which makes a circle of radius 50. The pixel
    // at 35, 35 has its centre about 50.2 from the middle and is partly covered.
    Image& image = Add().Add<Image>(kRed, 1000);
    const auto probe = [&] { return Probe({{0, 0}, {0, 45}, {0, 49}, {0, 50}, {35, 35}, {-50, -50}}); };
    EXPECT_EQ(probe(), "###.~.");
    image.cornerRadius = 10;
    EXPECT_EQ(probe(), "###.#.");
    // The border lies inside the shape and covers 46 to 50 above the middle, so the pixel at 45
    // empties and the one at 49 stays full.
    image.borderWidth = 4;
    EXPECT_EQ(probe(), "..#...");
    image.cornerRadius = 0;
    EXPECT_EQ(probe(), "..#..#");
}

TEST_F(RendererTest, FillsFromTheLeftFromTheBottomAndClockwise) {
    Image& image = Add().Add<Image>(kRed);
    // The points run clockwise from the upper right, at 45, 135, 225 and 315 degrees from the top.
    // A radial amount of 0.7 sweeps 252 degrees and so takes in three of them.
    const std::tuple<Image::Fill, float, const char*> cases[] = {
        {Image::Fill::Horizontal, 0.5f, "..##"}, {Image::Fill::Vertical, 0.5f, ".##."},
        {Image::Fill::Radial, 0, "...."},        {Image::Fill::Radial, 0.2f, "#..."},
        {Image::Fill::Radial, 0.5f, "##.."},     {Image::Fill::Radial, 0.7f, "###."},
        {Image::Fill::Radial, 1, "####"},
    };
    for (const auto& [fill, amount, expected] : cases) {
        image.fill = fill;
        image.fillAmount = amount;
        EXPECT_EQ(Probe({{20, 20}, {20, -20}, {-20, -20}, {-20, 20}}), expected) << amount;
    }
}

TEST_F(RendererTest, FitsPicturesTheRightWayUp) {
    // A bar from 5 to 35 across and from 1 to 8 up, in a picture of 40 by 48.
    Image& image = Add({120, 48}).Add<Image>(Sprite("Pictures/blank.svg", {.left = 10, .right = 10}));
    // The rectangle spans 40 to 160 across and 126 to 174 up. Stretch triples the width, so the
    // bar runs from 40 + 15 to 40 + 105. Contain keeps the scale at 1 and centres the picture
    // between 80 and 120. Sliced leaves the ends of 10 unscaled, so the bar stops 5 short of
    // either side.
    const std::pair<Image::Fit, Box> cases[] = {
        {Image::Fit::Stretch, {{55, 127}, {145, 134}}},
        {Image::Fit::Contain, {{85, 127}, {115, 134}}},
        {Image::Fit::Sliced, {{45, 127}, {155, 134}}},
    };
    for (const auto& [fit, bounds] : cases) {
        image.fit = fit;
        EXPECT_EQ(RedBounds(), bounds) << static_cast<int>(fit);
    }
    // Cover scales by 3 to 120 by 144 and crops. The bar would lie from 81 to 102 up, below the
    // rectangle's lower edge at 126.
    image.fit = Image::Fit::Cover;
    EXPECT_TRUE(RedBounds().IsEmpty());
}

TEST_F(RendererTest, WhiteOnWhiteLeavesNoDarkFringes) {
    root.Add<Image>();
    SceneObject& object = Add({151, 133});
    object.rect.rotation = 17;
    object.Add<Image>(Sprite("Pictures/Icons/settings.svg"));
    object.Add<Image>(kWhite.WithAlpha(0.5f), 30);
    object.Add<Label>("Aあ", 50);
    const Bitmap shot = renderer.Capture();
    EXPECT_TRUE(std::all_of(shot.pixels.begin(), shot.pixels.end(), [](Pixel p) { return p.r >= 253; }));
}

TEST_F(RendererTest, CentresLettersOfEveryScriptAndColoursThemByMarkup) {
    Label& label = Add().Add<Label>("", 60, Color::Hex(0x0000FF));
    for (const char* letter : {"H", "Ж", "田", "를"}) {
        label.text = std::string("I<color=red>") + letter + "</color>I";
        const Box bounds = RedBounds();
        EXPECT_LE(Length(bounds.Center() - Vec2(kScreen) / 2.0f), 2.5f) << letter;
        EXPECT_NEAR(bounds.Size().y, 50, 10) << letter;
    }
}

TEST_F(RendererTest, ClipsAndFadesWithinOneDrawCall) {
    Add().Add<Label>("text");
    Add({20, 20}).Add<Image>(Sprite("Pictures/coin.svg"));
    SceneObject& window = Add({160, 160});
    window.Add<Clip>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    // Even when turned, the child reaches past the window on all sides, so the edges probed are
    // those of the clip, 80 from the middle.
    SceneObject& turned = window.AddChild("Turned", RectTransform::Centered({}, {400, 400}));
    turned.rect.rotation = 30;
    turned.Add<Image>(kRed, 20);
    EXPECT_EQ(Probe({{79, 79}, {80, 0}, {-80, -80}, {0, -81}}), "~.~.");
    renderer.Draw(kScreen);
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, LeavesOutOnlyWhatAnOpaqueBackdropHides) {
    root.Add<Image>(kRed);
    Image& backdrop = root.AddChild("Backdrop").Add<Image>(Sprite("Backgrounds/0.svg"), kBlack);
    backdrop.fit = Image::Fit::Cover;
    renderer.Draw(kScreen);
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_TRUE(RedBounds().IsEmpty());

    backdrop.color.a = 0.5f;
    EXPECT_EQ(Probe({{0, 0}}), "~");
    backdrop.color.a = 1;
    // One pixel to the right uncovers the leftmost column, so the red image has to be drawn again.
    backdrop.Rect().position.x = 1;
    EXPECT_EQ(RedBounds(), (Box{{0, 0}, {1, kScreen.y}}));
}

TEST_F(RendererTest, DeferrablePicturesAppearOneAFrame) {
    for (const char* path : {"Backgrounds/1.svg", "Backgrounds/2.svg", "Backgrounds/3.svg"}) {
        Image& image = Add({150, 150}).Add<Image>(Sprite(path));
        image.fit = Image::Fit::Cover;
        image.deferrable = true;
    }
    // Each is large enough for a texture, and so a call, of its own.
    for (const int calls : {1, 2, 3, 0}) {
        // The fourth frame has no picture left to bring in, and so makes no calls.
        renderer.Draw(kScreen);
        EXPECT_EQ(renderer.DrawCalls(), calls);
    }
}

TEST_F(RendererTest, DrawsAgainOnlyAfterAChange) {
    Label& label = Add().Add<Label>("one");
    Image& image = Add().Add<Image>();
    image.material = std::make_shared<Material>("Shaders/vignette.frag");
    IVec2 window = kScreen;
    // The first entry changes nothing, as the first draw is due anyway. The window stays 10 wider
    // after its entry, so the last one tests Invalidate alone.
    const std::function<void()> changes[] = {
        [] {},
        [&] { label.text = "two"; },
        [&] { image.material->SetFloat("_Smoothness", 0.5f); },
        [&] { window.x += 10; },
        [&] { renderer.Invalidate(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(renderer.Draw(window)) << &change - changes;
        renderer.Capture();
        EXPECT_FALSE(renderer.Draw(window)) << &change - changes;
    }
}

TEST_F(RendererTest, MaterialsCutTurnedMasksAndSoftHoles) {
    const Sprite coin("Pictures/coin.svg");
    TextureArray masks(coin.Size(), coin.Format(), 8);
    masks.CopyLayer(3, coin);
    Image& image = Add({200, 200}).Add<Image>(kRed);
    // On the 200 by 200 image the target is centred 50 above the middle and measures 80 by 20. The
    // inverted mask turns it upright, so it covers 0, 80 and misses 30, 50. The vignette leaves it
    // lying, with the opposite result, and 68, 50 falls in its soft edge.
    const std::pair<const char*, const char*> cases[] = {{"Shaders/inverted_mask.frag", "..###"},
                                                         {"Shaders/vignette.frag", ".#.~#"}};
    for (const auto& [shader, expected] : cases) {
        image.material = std::make_shared<Material>(shader);
        image.material->SetFloat("_NTarget", 1);
        image.material->SetFloat("_Smoothness", 0.3f);
        image.material->SetVectors("_TargetCenters", std::vector<ShaderVector>(8, {0.5f, 0.75f}));
        image.material->SetVectors("_TargetSizes", std::vector<ShaderVector>(8, {0.4f, 0.1f}));
        image.material->SetFloats("_TargetRotations", std::vector<float>(8, kPi / 2));
        image.material->SetFloats("_TargetTextureIds", std::vector<float>(8, 3));
        image.material->SetTextureArray("_TargetTextures", masks);
        EXPECT_EQ(Probe({{0, 50}, {0, 80}, {30, 50}, {68, 50}, {0, -50}}), expected) << shader;
    }
}

TEST_F(RendererTest, NamesTheResourceThatFailsAndCarriesOn) {
    Image& image = Add().Add<Image>(Sprite("Pictures/missing.svg"), kRed);
    const auto draw = [&] { renderer.Draw(kScreen); };
    EXPECT_THAT(draw, testing::ThrowsMessage<ResourceError>(testing::HasSubstr("Pictures/missing.svg")));
    image.material = std::make_shared<Material>("Pictures/coin.svg");
    EXPECT_THAT(draw, testing::ThrowsMessage<ResourceError>(testing::HasSubstr("coin.svg does not compile")));
    image.material = nullptr;
    image.sprite = {};
    // Two failed draws must leave the renderer able to draw once the bad resources are taken away.
    EXPECT_EQ(Probe({{0, 0}}), "#");
}

TEST_F(RendererTest, SavesAPngThatShowsTheSameScreen) {
    SceneObject& corner = root.AddChild("Corner", RectTransform::Pinned(Anchor::kTopLeft, {}, {30, 40}));
    corner.Add<Image>(kRed);
    renderer.SavePng(folder.Path() / "shot.png");
    EXPECT_THROW(renderer.SavePng(folder.Path() / "missing" / "shot.png"), std::runtime_error);

    corner.SetActive(false);
    Resources::SetRoot(folder.Path());
    root.Add<Image>(Sprite("shot.png"));
    EXPECT_EQ(RedBounds(), (Box{{0, 260}, {30, 300}}));
}

using LetterboxTest = EngineTest;

TEST_F(LetterboxTest, MapsTheMouseThroughTheBars) {
    // A 1000 by 960 window holds a picture of 540 by 960 between bars of 230. A window pixel is
    // then two screen units, and y turns over: it counts down from the top in the window and up
    // from the bottom on the screen.
    EXPECT_EQ(Letterbox({1000, 960}), (Box{{230, 0}, {770, 960}}));
    EXPECT_EQ(WindowToScreen({230, 0}, {1000, 960}), Vec2(0, 1920));
    EXPECT_EQ(WindowToScreen({540, 980}, {540, 1000}), Vec2(1080, 0));
    EXPECT_LT(WindowToScreen({100, 480}, {1000, 960}).x, 0);
}

}  // namespace
}  // namespace glimmora
