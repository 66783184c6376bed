/*
 * Builds the prize wheel and the pieces that go on it. AddWheelArt stacks the layers from back to
 * front: what lies under "Pieces" turns, while rays, rim, hub and flap belong to the wheel itself
 * and stand still. WheelEffects reads the rotation of the turning part each frame and drives the
 * rim lights and sparks from it. AddWheelPiece adds to the turning part that AddWheelArt returns,
 * and StandardWheelLook supplies pictures and colours.
 */
#include "scenes/wheel/wheel_art.h"

#include "meta/wheel/wheel_stopper.h"
#include "scenes/dialogs/perk_button.h"

namespace glimmora {
namespace {

using kit::Place;

constexpr float kRimRadius = 340;
// The rim shows as a ring from 292 to 340, and the bulbs sit at 316, its middle.
constexpr float kFaceRadius = 292;
constexpr int kBulbs = 24;
constexpr Color kLitBulb = Color::Hex(0xFFF6D6);

/// So far from the centre, so many degrees anticlockwise from the top.
Vec2 OnCircle(float radius, float degrees) {
    // The minus makes positive angles run anticlockwise: 0 degrees is (0, radius) and 90 is
    // (-radius, 0).
    return radius * Vec2(-std::sin(degrees / kDegreesPerRadian), std::cos(degrees / kDegreesPerRadian));
}

Image& AddDisc(SceneObject& parent, std::string name, Vec2 position, float radius, Color color) {
    return kit::AddPanel(parent, std::move(name), Place::Centered(position, Vec2(2 * radius)), color,
                         kit::kRound);
}

/// Follows a turning wheel: lights run round the rim, and each pin strikes sparks off the flap.
class WheelEffects : public Component {
public:
    Ref<SceneObject> pieces;
    Ref<WheelStopper> flap;
    Ref<ParticleEmitter> sparks;
    std::vector<Ref<Image>> glows;

private:
    void OnFrame() override {
        constexpr float kDegreesPerBulb = 60;
        constexpr float kBulbsPerWave = 4;
        const float rotation = pieces->rect.rotation;
        // Every 60 degrees of turn shift the lights by one bulb, in the wheel's direction. At
        // rotation 60 the phase starts at -1, so bulb 0 gets 0.5 and bulb 1 gets the full 1.
        float phase = -rotation / kDegreesPerBulb;
        // The exchange stores the new rotation and yields the one of the last frame, so a wheel
        // that has not moved counts as resting.
        const bool isTurning = std::exchange(_lastRotation, rotation) != rotation;
        for (const Ref<Image>& glow : glows) {
            // The phase grows by one per bulb and the wave repeats every 4, so the 24 bulbs hold 6
            // whole waves and no seam shows. A bulb count that 4 does not divide would break this.
            const float wave = 0.5f + 0.5f * std::cos(2 * kPi * phase++ / kBulbsPerWave);
            glow->color.a = isTurning ? wave : 0.55f;
        }
        // Fires once, in the first frame in which the flap no longer plays after having played.
        // The exchange stands first so that it runs every frame.
        if (std::exchange(_wasTouched, flap->IsPlay()) && !flap->IsPlay()) sparks->Emit(2);
    }

    float _lastRotation = 0;
    bool _wasTouched = false;
};

void AddRim(SceneObject& wheel, Color color, WheelEffects& effects) {
    // Lies 12 units lower than the rim, so only a dark crescent shows below it.
    AddDisc(wheel, "Lip", {0, -12}, kRimRadius, kit::Darker(color));
    AddDisc(wheel, "Rim", {}, kRimRadius, color);
    AddDisc(wheel, "Edge", {}, kRimRadius, kit::kSun).borderWidth = 7;
    for (int bulb = 0; bulb < kBulbs; ++bulb) {
        const Vec2 position = OnCircle(316, 360.0f * static_cast<float>(bulb) / kBulbs);
        // The list must follow the order round the rim, because the light wave goes by position in
        // it.
        effects.glows.emplace_back(kit::AddPicture(wheel, "Glow", Place::Centered(position, {64, 64}),
                                                   kit::Picture("glow"), kLitBulb));
        AddDisc(wheel, "Bulb", position, 8, kLitBulb);
    }
}

void AddPins(SceneObject& disc) {
    SceneObject& pins = disc.AddChild("Pins");
    for (int pin = 0; pin < kWheelPieces; ++pin) {
        // The half step puts pins on the borders between pieces: with pieces of 45 degrees, the
        // first stands at 22.5.
        const float angle = kPieceAngle * (static_cast<float>(pin) + 0.5f);
        // Centred at half the radius and as long as the radius, so the spoke runs from the wheel's
        // centre to the edge of the face.
        Place spoke = Place::Centered(OnCircle(kFaceRadius / 2, angle), {6, kFaceRadius});
        spoke.rotation = angle;
        kit::AddPanel(pins, "Spoke", spoke, kit::kPaper);
        SceneObject& head =
            AddDisc(pins, "Pin", OnCircle(kFaceRadius - 10, angle), 16, kit::Darker(kit::kSun)).Object();
        AddDisc(head, "Head", {}, 12, kit::kSun);
    }
}

void AddHub(SceneObject& wheel, Color color, const Sprite& icon) {
    AddDisc(wheel, "HubShadow", {0, -6}, 70, kit::kInk.WithAlpha(0.35f));
    SceneObject& hub = AddDisc(wheel, "Hub", {}, 66, kit::kSun).Object();
    AddDisc(hub, "Cap", {}, 54, color);
    kit::AddPicture(hub, "Icon", Place::Centered({}, {74, 74}), icon, kit::kSun);
}

}  // namespace

WheelArt AddWheelArt(SceneObject& parent, Vec2 position, Color rimColor, const Sprite& hubIcon) {
    SceneObject& wheel = parent.AddChild("Wheel", Place::Centered(position, Vec2(2 * kRimRadius)));
    // OnFrame uses the pieces, flap and sparks without a check, so all three must be set before
    // the first frame.
    auto& effects = wheel.Add<WheelEffects>();
    kit::AddPicture(wheel, "Rays", Place::Centered({}, {1240, 1240}), kit::Picture("rays"),
                    kWhite.WithAlpha(0.3f));
    AddRim(wheel, rimColor, effects);
    SceneObject& pieces = wheel.AddChild("Pieces");
    effects.pieces = pieces;
    kit::AddPicture(pieces, "Shading", Place::Centered({}, Vec2(2 * kFaceRadius)),
                    kit::Picture("Wheel/shading"));
    AddDisc(pieces, "InnerEdge", {}, kFaceRadius + 5, kit::kSun).borderWidth = 8;
    // The pins belong to the turning part, so they pass the flap with the pieces.
    AddPins(pieces);
    AddHub(wheel, rimColor, hubIcon);

    effects.sparks = kit::AddSparkles(wheel, "Sparks", Place::Centered({24, kFaceRadius - 10}, {}));
    effects.sparks->direction = {-10, 60};
    effects.sparks->speed = {160, 380};
    effects.sparks->gravity = {0, -500};
    effects.sparks->size = {16, 34};

    Place flap = Place::Centered({0, kRimRadius + 8}, {84, 126});
    // The flap hangs from a point two thirds up: 84 of its 126 units lie below 348, so its tip
    // reaches 264, past the pins at 282.
    flap.pivot = {0.5f, 2.0f / 3};
    effects.flap =
        kit::AddPicture(wheel, "Flap", flap, kit::Picture("Wheel/flap")).Object().Add<WheelStopper>();
    effects.flap->wheel = pieces;
    return {wheel, pieces};
}

PieceWheelObject& AddWheelPiece(SceneObject& parent) {
    Place place = Place::Centered({}, {kFaceRadius * 0.78125f, kFaceRadius});
    // The bottom middle sits at the wheel's centre, so rotating a piece swings it round that
    // point. Icon and amount are placed by their distance from there.
    place.pivot = Anchor::kBottom;
    SceneObject& object = parent.AddChild("Piece", place);
    // Under the pins.
    object.SetSiblingIndex(0);
    auto& piece = object.Add<PieceWheelObject>();
    // Left without a picture here, like the icon; StandardWheelLook holds the art for both.
    piece.backgroundImage = object.Add<Image>();
    piece.rewardIcon = kit::AddPicture(object, "Icon", Place::At(Anchor::kBottom, {0, 208}, {92, 92}), {});
    piece.rewardAmount =
        kit::AddCaption(object, "Amount", Place::At(Anchor::kBottom, {0, 132}, {86, 56}), "", 44);
    return piece;
}

WheelLook StandardWheelLook() {
    // One background picture goes with eight colours, so the pieces differ by tint alone.
    return {.CustomBackgrounds = true,
            .Backgrounds = {kit::Picture("Wheel/piece")},
            .CustomBackgroundColors = {kit::kCoral, kit::kSky, kit::kPink, kit::kGreen, kit::kOrange,
                                       Color::Hex(0x3558C9), kit::kTeal, kit::kViolet},
            .categoryIcons = {{RewardEnum::Money, kit::Picture("coin")},
                              {RewardEnum::Hint, PerkPicture(Perk::Hint)},
                              {RewardEnum::Reveal, PerkPicture(Perk::Reveal)},
                              {RewardEnum::Simplify, PerkPicture(Perk::Simplify)}}};
}

}  // namespace glimmora
