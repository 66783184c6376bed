/*
 * Builds the small display pieces that screens share: badges, pills, bars, scroll views, text
 * fields and the logo. The builders create the outer panel first, and several then read its extent
 * to size what goes inside. Such sizes are computed once, so resizing the outer object later does
 * not update them.
 */
#include "scenes/kit/widgets.h"

#include <array>

#include "engine/ui/canvas.h"
#include "scenes/kit/buttons.h"

namespace glimmora::kit {
namespace {

// `lift` moves a tile up or down from the row's centre line and `tilt` rotates it, which makes the
// row uneven.
struct LogoTile {
    const char* letter;
    Color color;
    float lift;
    float tilt;
};

constexpr std::array<LogoTile, 8> kLogoTiles{{
    {"G", kCoral, 2, 5},
    {"L", kSky, -8, -3},
    {"I", kGreen, -3, 2},
    {"M", kViolet, 9, -4},
    {"M", kOrange, 11, 3},
    {"O", kPink, -1, -2},
    {"R", kTeal, -9, 4},
    {"A", kCoral, -1, -5},
}};

}  // namespace

Label& AddBadge(SceneObject& parent, std::string name, float diameter, Color color) {
    // The offset grows with the diameter, so a badge of any size overlaps the corner alike. For 42
    // units it is about -6.7 and -12.6.
    const Place corner = Place::At(Anchor::kTopRight, Vec2(-0.16f, -0.3f) * diameter, Vec2(diameter));
    SceneObject& disc = AddPanel(parent, std::move(name), corner, color, kRound).Object();
    return AddText(disc, "Count", Place::Fill(Insets::Symmetric(3, 0)), "", diameter * 0.6f,
                   TextColorOn(color));
}

Image& AddNoticeDot(SceneObject& parent, std::string name) {
    return AddPanel(parent, std::move(name), Place::At(Anchor::kTopRight, {-14, -14}, {32, 32}), kSun,
                    kRound);
}

CoinPillParts AddCoinPill(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& pill = AddPanel(parent, std::move(name), place, kGlass, kRound).Object();
    // Everything on the pill follows from its height. At 68 units the coin is 54.4 across, the
    // text size is about 36, and the amount starts 68 from the left.
    const float height = pill.Extent().y;
    return {pill,
            AddPicture(pill, "Coin", Place::At(Anchor::kLeft, {height * 0.54f, 0}, Vec2(height * 0.8f)),
                       Picture("coin")),
            AddText(pill, "Amount", Place::Fill({.left = height, .right = height * 0.3f}), "0",
                    height * 0.53f, kWhite)};
}

ProgressParts AddProgressBar(SceneObject& parent, std::string name, const Place& place, Color color,
                             Color trackColor) {
    Image& track = AddPanel(parent, std::move(name), place, trackColor, kRound);
    const float height = track.Object().Extent().y;
    // A track 40 high gets a rim of 5 units around the fill. One of 20 or less gets none, as the
    // bar would become too thin.
    SceneObject& groove =
        track.Object().AddChild("Groove", Place::Fill(Insets::All(height > 20 ? height / 8 : 0)));
    // The fill has a fixed size instead of stretching with the groove, so that its width can be
    // driven directly.
    Image& fill = AddPanel(groove, "Fill", Place::Pinned(Anchor::kLeft, {}, groove.Extent()), color, kRound);
    fill.fill = Image::Fill::Horizontal;
    return {track, fill};
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& view = parent.AddChild(std::move(name), place);
    view.Add<Clip>();
    auto& scroll = view.Add<ScrollView>();
    // With the pivot at the top, content that grows in height extends downwards and its first row
    // stays in place.
    scroll.content = view.AddChild(
        "Content", {.anchorMin = Anchor::kTopLeft, .anchorMax = Anchor::kTopRight, .pivot = Anchor::kTop});
    return scroll;
}

TextField& AddTextField(SceneObject& parent, std::string name, const Place& place, float textSize) {
    constexpr float kRadius = 16;
    SceneObject& well = AddPanel(parent, std::move(name), place, kMist, kRadius).Object();
    well.Add<Clip>();
    Image& ring = AddPanel(well, "Focus", Place::Fill(), kSky, kRadius);
    ring.borderWidth = 4;

    auto& field = well.Add<TextField>();
    field.focusMark = ring;
    field.label = AddParagraph(well, "Text", Place::Fill(Insets::Symmetric(16, 4)), "", textSize);
    field.label->align = Anchor::kLeft;
    EnsureTouchTarget(field);
    return field;
}

SceneObject& AddLogo(SceneObject& parent, Vec2 position) {
    constexpr float kPitch = 88;
    // The outer frame carries the scale that fits a narrow screen. The inner object is returned so
    // that an animation cannot overwrite that scale.
    SceneObject& logo = AddFitted(parent, "LogoFrame", position, {720, 200}, {24, 0}).AddChild("Logo");
    // Centres the row: eight tiles at a pitch of 88 run from -308 to 308. With half a tile of 42
    // they reach 350, within the frame's 360.
    float x = -kPitch * (kLogoTiles.size() - 1) / 2;
    for (const LogoTile& tile : kLogoTiles) {
        Place place = Place::Centered({x, tile.lift}, {84, 106});
        place.rotation = tile.tilt;
        AddText(AddCard(logo, "Tile", place, 19).Object(), "Letter", Place::Fill(), tile.letter, 60,
                tile.color);
        x += kPitch;
    }
    AddPicture(logo, "Glimmer", Place::Centered({340, 80}, {66, 66}), Picture("sparkle"), kSun);
    AddPicture(logo, "Glimmer", Place::Centered({-342, -80}, {42, 42}), Picture("sparkle"), kSun);
    return logo;
}

}  // namespace glimmora::kit
