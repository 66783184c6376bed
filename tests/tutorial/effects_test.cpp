/*
 * Adds effects straight to the vignette, mask and band controllers and reads back the arrays in
 * their materials, which is what the shader gets. Positions and sizes there are fractions of the
 * screen's height on both axes, measured from a square centred on the screen. Bands draw through
 * the mask, so both kinds use up the same 8 entries. Effects open and close over time, so the
 * cases run the engine before they read.
 */
#include <fstream>

#include "engine/platform/resources.h"
#include "tutorial/tutorial_test.h"

namespace glimmora {
namespace {

// The divisor for both axes: the effect covers a square of this side, so that circles stay round
// on a screen that is only 1080 wide.
constexpr float kHeight = 1920;

class TutorialEffects : public TutorialTest {
protected:
    static auto At(Vec2 center, Vec2 size = {192, 96}) {
        return std::make_shared<DefaultRectProvider>(ScreenRect{center, size});
    }
    // Throws when the array is shorter than `index`, which fails the case rather than reading past
    // the end.
    static ShaderVector Entry(const UIShaderEffectController& effect, const char* name, std::size_t index) {
        return MaterialOf(effect).GetVectors(name).at(index);
    }
    static SingleMaskData Hole(const std::string& path) { return {{}, Sprite(path)}; }

    BandMaskData band{{}, Sprite("Pictures/Masks/circle.svg"), Sprite("Pictures/Masks/band.svg")};
};

TEST_F(TutorialEffects, AHighlightClosesInStaysAndOpensAgain) {
    vignette->SetGlobalSettings(0.7f, 0.2f);
    vignette->AddEffect(At({0, 960}), {{.Duration = 1.5f}});
    engine.RunFrames(21);
    // Halfway in: the final size is 192 / 1920 = 0.1 by 96 / 1920 = 0.05, and (2 + 0.1) / 2 =
    // 1.05, (2 + 0.05) / 2 = 1.025.
    EXPECT_THAT(Entry(*vignette, "_TargetSizes", 0), IsNear(1.05, 1.025));
    engine.RunSeconds(1.5);
    EXPECT_THAT(Entry(*vignette, "_TargetSizes", 0), IsNear(0.1, 0.05));
    // x 0 lies 540 pixels left of the middle: 0.5 - 540 / 1920 = 0.21875.
    EXPECT_THAT(Entry(*vignette, "_TargetCenters", 0), IsNear(0.21875, 0.5));
    EXPECT_FLOAT_EQ(vignette->background->color.a, 0.7f);
    EXPECT_THAT(vignette->Object().Extent(), IsNear(kHeight, kHeight));

    engine.RunSeconds(0.9);
    EXPECT_EQ(vignette->background->color.a, 0);
    // An effect that ended by itself gives its entry back, so all 8 are free again.
    EXPECT_EQ(vignette->RemainingTarget(), 8);
}

TEST_F(TutorialEffects, TheFirstEntriesAreExactlyTheTargetsThatAreDrawn) {
    CtaTarget& middle = AddTarget(1, {540, 960}, {100, 100});
    mask->AddEffect(At({540, 0}), Hole("Pictures/Masks/circle.svg"));
    mask->AddEffect(middle.target->targetRectProvider, Hole("Pictures/Masks/circle.svg"));
    mask->AddEffect(At({540, kHeight}), Hole("Pictures/Masks/band.svg"));
    engine.RunSeconds(1);
    middle.Object().SetActive(false);
    engine.RunSeconds(1);

    EXPECT_EQ(DrawnBy(*mask), 2);
    // The third hole moves up to entry 1 while the middle target is inactive, as the shader draws
    // just the first `_NTarget` entries. Its texture id moves with it: both circles share id 0 and
    // the band picture has id 1.
    EXPECT_THAT(Entry(*mask, "_TargetCenters", 1), IsNear(0.5, 1));
    EXPECT_THAT(MaterialOf(*mask).GetFloats("_TargetTextureIds"), IsNear(0, 1));
    // The hole that is not drawn keeps its claim: 8 - 3 = 5.
    EXPECT_EQ(mask->RemainingTarget(), 5);
}

TEST_F(TutorialEffects, TheIdOfAnEffectThatEndedByItselfDoesNotRemoveALaterOne) {
    const int ended = vignette->AddEffect(At({}), {{.Duration = 0.1f}});
    engine.RunSeconds(2);
    vignette->AddEffect(At({}), {});
    // The first effect is long over. Were its id given out again, this would remove the second
    // one.
    vignette->RemoveEffect(ended);
    engine.RunSeconds(2);
    EXPECT_EQ(DrawnBy(*vignette), 1);
}

TEST_F(TutorialEffects, ABandStretchesOverItsTargetAndClosesInPlace) {
    const int id = bands->AddEffect(At({540, 960}, {300, 60}), band);
    engine.RunSeconds(0.8);
    // A band takes three entries: its two ends, 150 pixels to either side of the centre, and the
    // 300 by 60 stretch between them.
    EXPECT_THAT(Entry(*mask, "_TargetCenters", 0), IsNear(0.5 - 150 / kHeight, 0.5));
    EXPECT_THAT(Entry(*mask, "_TargetCenters", 1), IsNear(0.5 + 150 / kHeight, 0.5));
    EXPECT_THAT(Entry(*mask, "_TargetSizes", 1), IsNear(60 / kHeight, 60 / kHeight));
    EXPECT_THAT(Entry(*mask, "_TargetSizes", 2), IsNear(300 / kHeight, 60 / kHeight));
    bands->RemoveEffect(id);
    engine.RunSeconds(0.5);
    EXPECT_EQ(DrawnBy(*mask), 0);

    // Removed before it has begun to stretch.
    bands->RemoveEffect(bands->AddEffect(At({540, 960}, {300, 60}), band));
    engine.RunSeconds(0.2);
    // A band removed at once must close at its target's height, not at some place it never got to.
    EXPECT_NEAR(Entry(*mask, "_TargetCenters", 0)[1], 0.5, 1e-3);
}

TEST_F(TutorialEffects, WhatThereIsNoRoomForIsRefused) {
    // Two bands take 6 of the 8 entries, so a third, which needs 3, is refused whole. The 2 left
    // still serve two single holes.
    for (int i = 0; i < 2; ++i) EXPECT_NE(bands->AddEffect(At({}), band), kNoEffect);
    EXPECT_EQ(bands->AddEffect(At({}), band), kNoEffect);
    for (int i = 0; i < 2; ++i) EXPECT_NE(mask->AddEffect(At({}), {{}, band.LengthTexture}), kNoEffect);
    EXPECT_EQ(mask->AddEffect(At({}), {{}, band.LengthTexture}), kNoEffect);
    EXPECT_TRUE(log.Has("Max Vignette Reached 8"));
}

TEST_F(TutorialEffects, PicturesThatDoNotFitTheTextureArrayAreRefused) {
    // Copied before `SetRoot`, since the path is found from the old root.
    std::filesystem::copy(Resources::Root().parent_path() / "test-data/opaque.png", folder.Path());
    Resources::SetRoot(folder.Path());
    const auto picture = [&](const std::string& name, int side) {
        std::ofstream(folder.Path() / name) << fmt::format(R"(<svg width="{0}" height="{0}"></svg>)", side);
        return name;
    };
    const auto expectRefused = [&](const SingleMaskData& hole, std::string_view reason) {
        EXPECT_EQ(mask->AddEffect(At({}), hole), kNoEffect) << reason;
        EXPECT_TRUE(log.Has(reason)) << reason;
    };

    TextureArray::SetSupported(false);
    expectRefused(Hole(picture("0.svg", 16)), "does'not support 2D array textures");
    TextureArray::SetSupported(true);
    // Fills the array with 16 by 16 pictures in slots 0 to 7. That the first gets slot 0 shows
    // that the refused attempt above left nothing behind.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(mask->TryAddNewTexture(Sprite(picture(fmt::format("{}.svg", i), 16))), i);
    // The array is full by now, yet a missing picture, a wrong format and a wrong size must each
    // be reported as such.
    expectRefused({}, "Texture is null");
    expectRefused(Hole("opaque.png"), "for texture opaque.png is not supported");
    expectRefused(Hole(picture("large.svg", 32)), "it is not 16x16");
    expectRefused(Hole(picture("ninth.svg", 16)), "8 others are in use");
    EXPECT_EQ(mask->RemainingTarget(), 8);
    // A picture already in the array needs no new slot, so it is accepted although the array is
    // full.
    EXPECT_NE(mask->AddEffect(At({}), Hole("3.svg")), kNoEffect);
}

TEST_F(TutorialEffects, ATargetMeasuresAlongItsOwnEdgesAndMayNotForwardToItself) {
    Target& target = *AddTarget(1, {500, 300}, {100, 50}).target;
    target.Rect().rotation = -90;
    const auto forwarder = std::make_shared<TargetWorldRectProvider>();
    forwarder->Initialize(target);
    EXPECT_THAT(forwarder->TryGetScreenRect()->Size, IsNear(100, 50));
    // -90 degrees comes back as the same turn counted upwards, 270 degrees or 1.5 pi. The size
    // stays 100 by 50 rather than the 50 by 100 of an upright box.
    EXPECT_NEAR(forwarder->TryGetScreenRect()->Rotation, 1.5 * kPi, 1e-4);

    // Closes the loop: the target now asks the forwarder, which asks the target. Both calls must
    // return empty, and the log gets one line, not one for each call.
    target.targetRectProvider = forwarder;
    EXPECT_FALSE(target.TryGetScreenRect());
    EXPECT_FALSE(target.TryGetScreenRect());
    EXPECT_EQ(log.Lines("forwards to itself").size(), 1u);
}

}  // namespace
}  // namespace glimmora
