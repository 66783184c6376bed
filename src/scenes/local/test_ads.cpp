/*
 * Draws the local test ads: a banner strip that stays until it is replaced, and a full-screen
 * poster. The poster's canvas holds a `TestAdPlayer`, which owns the timing, and the builders only
 * subscribe to its events to turn the rays, count down, swap texts and reveal buttons. Both ways
 * out by touch, the corner button and the main button, lead to the player's `Close`.
 */
#include "scenes/local/test_ads.h"

#include <cmath>
#include <utility>

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/widgets.h"
#include "scenes/local/test_ad_player.h"

// They belong to the ad networks and not to the game, so their texts are not in its tables.

namespace glimmora {
namespace {

using namespace kit;

constexpr const char* kMark = "Test ad";
constexpr float kStandardBannerWidth = 580;
constexpr Vec2 kPosterSize{600, 1060};
constexpr float kRaysTurnDegrees = 24;

// The banner on show, or empty without one. It is kept between calls so that the next one can
// remove it.
Ref<SceneObject> bannerCanvas;

void AddChip(SceneObject& parent, const Place& place, const std::string& text, float textSize) {
    // The corner radius is a quarter of the height, 10 for a chip 40 high, so the place must have
    // a fixed height.
    SceneObject& chip = AddPanel(parent, "Chip", place, kSun, place.size.y / 4).Object();
    AddText(chip, "Text", Place::Fill(Insets::Symmetric(8, 2)), text, textSize);
}

void SetBanner(const std::optional<TestBanner>& look) {
    // The old banner goes first in every case, so there is never more than one, and an empty look
    // simply removes it.
    if (bannerCanvas) std::exchange(bannerCanvas, nullptr)->Destroy();
    if (!look) return;

    const BuildScope scope;
    bannerCanvas = AddCanvas("TestBanner", kBannerOrder);
    bannerCanvas->KeepAcrossLoads();
    // Pinned at the top or bottom by the given anchor, then stretched from side to side. With the
    // anchors apart, a width of 0 means exactly the parent's width.
    Place place = Place::Pinned(look->anchor, {}, {0, kBannerHeight});
    place.anchorMin.x = 0;
    place.anchorMax.x = 1;
    SceneObject& strip = AddPanel(AddSafeArea(*bannerCanvas), "Strip", place, look->background).Object();

    const Place standard = Place::Pinned({look->anchor.x, 0.5f}, {}, {kStandardBannerWidth, kBannerHeight});
    SceneObject& banner =
        AddPanel(strip, "Banner", look->fullWidth ? Place::Fill() : standard, kMist).Object();
    // Blocks touches on the banner itself. When the banner is narrower than the strip, this
    // blocker does not cover the rest of the strip.
    banner.Add<TouchBlocker>();
    AddChip(banner, Place::Pinned(Anchor::kLeft, {24, 0}, {62, 40}), "Ad", 24);
    AddText(banner, "Mark", Place::Fill(Insets::Symmetric(100, 24)), kMark, kSmallText, kMutedInk);
}

struct Message {
    const char* headline;
    const char* line;
};

struct Poster {
    const char* picture;
    Message playing;
    Message finished;
    const char* action;
};

constexpr Message kBreak{"A short break", "Rest your eyes. The words will wait for you."};
// The same message serves for both states, so the text of a plain ad does not change when it
// finishes.
constexpr Poster kInterstitial{"star_gold", kBreak, kBreak, "Continue"};
constexpr Poster kRewarded{"gift_box",
                           {"Almost yours", "Watch to the end, and the gift is yours."},
                           {"Reward earned!", "Thank you for watching. Enjoy your gift!"},
                           "Collect"};

/// The picture in its rays, which turn while the ad plays. A tap on it is a click on the ad.
void AddPrize(SceneObject& poster, TestAdPlayer& player, const char* picture,
              std::function<void()> onClicked) {
    Image& rays = AddPicture(poster, "Rays", Place::Centered({0, 110}, Vec2(600)), Picture("rays"),
                             kWhite.WithAlpha(0.3f));
    // The angle follows the share played and not the frame count: halfway through it is -12
    // degrees at any frame rate.
    player.progressed.Subscribe(rays, [&rays](float /*secondsLeft*/, float share) {
        rays.Rect().rotation = -kRaysTurnDegrees * share;
    });

    const PlainButtonParts prize = AddPlainButton(poster, "Prize", Place::Centered({0, 110}, Vec2(280)));
    AddPicture(prize.content, "Picture", Place::Fill(), Picture(picture));
    prize.button.clicked.Subscribe(prize.button, std::move(onClicked));
}

/// The countdown, which gives way to the main button at its end.
void AddCountdown(SceneObject& card, TestAdPlayer& player, const Poster& poster) {
    SceneObject& countdown = card.AddChild("Countdown", Place::BottomStrip(36, 120, 56));
    Label& seconds = AddText(countdown, "Seconds", Place::TopStrip(0, 72), "", kTitleText);
    Image& bar = AddProgressBar(countdown, "Bar", Place::BottomStrip(10, 26), kViolet, kMist).fill;
    player.progressed.Subscribe(seconds, [&seconds, &bar](float secondsLeft, float share) {
        // Rounding up shows 3 for 2.1 seconds left and 1 for 0.4. The player raises `progressed`
        // only while time remains, so a 0 never appears.
        seconds.text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
        bar.fillAmount = share;
    });

    // Takes the countdown's own place, so one replaces the other without the card changing its
    // layout. It is hidden until the player has finished.
    Button& action = AddButton(card, "Done", countdown.rect, {.text = poster.action}).button;
    action.Object().SetActive(false);
    action.clicked.Subscribe(player, &TestAdPlayer::Close);
    player.finished.Subscribe(action, [&action, &countdown] {
        countdown.SetActive(false);
        action.Object().SetActive(true);
        // The game is paused during an ad, so this tween has to run on unscaled time.
        Tweens::ScaleFrom(action.Object(), 0.8f, 0.2f).Eased(Ease::OutBack).Unscaled();
    });
}

void AddMessage(SceneObject& parent, TestAdPlayer& player, const Poster& poster) {
    SceneObject& card = AddCard(parent, "Card", Place::BottomStrip(0, 410, 20), 44).Object();
    Label& headline =
        AddText(card, "Headline", Place::TopStrip(34, 70, 36), poster.playing.headline, kTitleText);
    Label& line =
        AddParagraph(card, "Line", Place::TopStrip(110, 104, 56), poster.playing.line, kBodyText, kMutedInk);
    // The labels are captured by reference, while the message is a copy of two pointers to
    // literals and does not depend on `poster` later.
    player.finished.Subscribe(card, [&headline, &line, message = poster.finished] {
        headline.text = message.headline;
        line.text = message.line;
    });
    AddCountdown(card, player, poster);
}

void AddCloseButton(SceneObject& parent, TestAdPlayer& player) {
    const Place corner = Place::Pinned(Anchor::kTopRight, {-24, -22}, Vec2(88));
    Button& close = AddRoundButton(parent, "Close", corner, kGlass, Icon("close")).button;
    // Appears after one second, also in a rewarded ad. Such an ad can therefore be closed before
    // the third second, when `onWatched` would be called.
    close.Object().SetActive(false);
    close.clicked.Subscribe(player, &TestAdPlayer::Close);
    player.becameClosable.Subscribe(close, [&close] { close.Object().SetActive(true); });
}

void ShowFullScreenAd(const FullScreenTestAd& ad) {
    const BuildScope scope;
    SceneObject& canvas = AddCanvas("TestAd", kAdOrder);
    canvas.KeepAcrossLoads();
    canvas.Add<InputCapture>();
    // Made before the pieces of the poster, because their builders subscribe to its events.
    auto& player = canvas.Add<TestAdPlayer>(ad);

    const Poster& poster = ad.rewarded ? kRewarded : kInterstitial;
    // The blocker on the backdrop keeps touches beside the buttons from reaching what lies behind
    // the ad.
    AddBackdrop(canvas, Backdrop("dusk")).Object().Add<TouchBlocker>();
    SceneObject& area = AddSafeArea(canvas);
    SceneObject& frame = AddFitted(area, "Poster", {0, -20}, kPosterSize, {16, 130});
    AddPrize(frame, player, poster.picture, ad.onClicked);
    AddLogo(area, {0, 450});
    AddMessage(frame, player, poster);
    AddChip(area, Place::Pinned(Anchor::kTopLeft, {24, -38}, {150, 56}), kMark, kSmallText);
    AddCloseButton(area, player);
}

}  // namespace

// Puts the two functions into the hooks of `LocalScreens`, through which the local clients show
// ads without knowing how they are drawn.
void InstallTestAds() {
    LocalScreens::setBanner = SetBanner;
    LocalScreens::showFullScreenAd = ShowFullScreenAd;
}

}  // namespace glimmora
