#pragma once

#include "engine/animation/curve.h"
#include "engine/base/color.h"

/// What every screen is made of. Sizes are units of a canvas that is 1400 high, and from 600 (9:21) to 1050
/// (3:4) wide.
namespace glimmora::kit {

inline constexpr Color kInk = Color::Hex(0x0A2A57);
inline constexpr Color kPaper = Color::Hex(0xF5FFFF);
/// For the one main action of a screen.
inline constexpr Color kSun = Color::Hex(0xFFC233);
inline constexpr Color kCoral = Color::Hex(0xE0503F);
inline constexpr Color kSky = Color::Hex(0x1F86D6);
inline constexpr Color kGreen = Color::Hex(0x1F9D5B);
inline constexpr Color kViolet = Color::Hex(0x7A55E0);
inline constexpr Color kOrange = Color::Hex(0xDB7209);
inline constexpr Color kPink = Color::Hex(0xD6418F);
inline constexpr Color kTeal = Color::Hex(0x0E9AA0);

/// Lesser text on paper.
inline constexpr Color kMutedInk = Color::Hex(0x4A6089);
/// What is locked or switched off.
inline constexpr Color kSlate = Color::Hex(0x66758F);
/// Wells and tracks on paper, and the lip under it.
inline constexpr Color kMist = Color::Hex(0xDFEBF6);
inline constexpr Color kPaperLip = Color::Hex(0xA5C6E8);
/// A see-through backing for white text and icons on a picture.
inline constexpr Color kGlass = kInk.WithAlpha(0.55f);
/// What dims the screen behind a dialog.
inline constexpr Color kShade = Color::Hex(0x030B1E).WithAlpha(0.62f);

inline constexpr float kHeroText = 72;
inline constexpr float kTitleText = 50;
inline constexpr float kButtonText = 42;
inline constexpr float kBodyText = 34;
inline constexpr float kSmallText = 28;

inline constexpr float kCanvasHeight = 1400;
/// The foot of the screen, where the ad banner covers everything.
inline constexpr float kBannerHeight = 108;
inline constexpr float kTouchTarget = 96;
/// A corner radius that makes a pill or a circle of any rectangle.
inline constexpr float kRound = 10000;

/// The canvases, from back to front.
enum Order : int {
    kSceneOrder = 0,
    kBannerOrder = 100,
    kTutorialOrder = 200,
    kSystemDialogOrder = 300,
    kConsoleOrder = 400,
    kAdOrder = 500,
};

/// The shade of a lip under a face of that colour.
constexpr Color Darker(Color face) {
    return (face * 0.72f).WithAlpha(face.a);
}

/// Ink on a light ground, white on a dark one.
constexpr Color TextColorOn(Color ground) {
    return 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b > 0.66f ? kInk : kWhite;
}

/// From 0 to 1 with a small overshoot, for what pops in.
inline Curve PopCurve() {
    return {{0, 0, 3}, {0.62f, 1.1f, 0}, {1, 1, 0}};
}

/// From 0 to 1, starting and ending gently.
inline Curve SmoothCurve() {
    return {{0, 0, 0}, {1, 1, 0}};
}

}  // namespace glimmora::kit
