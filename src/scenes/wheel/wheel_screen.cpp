/*
 * Assembles the lucky wheel screen around one `WheelController`: two pages in the same safe area,
 * a coin counter, two corner buttons and the prize popup. The building functions mostly create
 * objects and store references to them in the controller and in each page's `WheelAnimation`.
 * `WireButtons` then connects the clicks, so it has to run after every button has been stored.
 * `AddWheelIcon` is separate and equips the menu button that stands for the wheel.
 */
#include "scenes/wheel/wheel_screen.h"

#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/pause.h"
#include "meta/audio/audio_manager.h"
#include "meta/wheel/wheel_animation.h"
#include "meta/wheel/wheel_controller.h"
#include "meta/wheel/wheel_icon.h"
#include "scenes/dialogs/coin_counter.h"
#include "scenes/wheel/wheel_art.h"
#include "scenes/wheel/wheel_prize_popup.h"

namespace glimmora {
namespace {

using kit::Place;

constexpr Vec2 kPageSize{704, 1200};
constexpr Vec2 kWheelPosition{0, -10};

constexpr Place SpinButtonPlace() {
    return {.position = {0, -450}, .size = {440, 140}};
}

/// Keeps the back key from the menu underneath, and makes it press whichever back button is shown.
class BackKey : public InputCapture {
    // Runs each frame but acts only in one where the back key is reported and no pause is active.
    void OnFrame() override {
        // During a pause an ad is in front.
        if (!Input::Raw().back || Pause::IsActive()) return;
        // The active state of the premium page decides which wheel counts as shown. Going through
        // `OnTap` gives the key the same click handlers as a finger, including the sound and the
        // `onBack` call.
        const WheelController& wheel = *Object().Get<WheelController>();
        (wheel.premiumWheel.page->IsActive() ? wheel.premiumWheel : wheel.normalWheel).backButton->OnTap();
    }
};

std::string Text(std::string key) {
    return LocalizedString{"Wheel", std::move(key)}.Text();
}

/// Small prizes are common, and lie between the rare ones.
WheelPieces Prizes() {
    // The last numbers add up to 100, so each reads as a percentage: 22 for 25 Money, 4 for 250.
    // Raise one and another has to drop by as much to keep that reading.
    return {{{RewardEnum::Money, 250, 4},
             {RewardEnum::Hint, 1, 20},
             {RewardEnum::Money, 25, 22},
             {RewardEnum::Reveal, 1, 12},
             {RewardEnum::Money, 100, 8},
             {RewardEnum::Hint, 3, 6},
             {RewardEnum::Simplify, 1, 12},
             {RewardEnum::Money, 50, 16}}};
}

/// A word in letter tiles, like the game's name.
std::vector<Ref<SceneObject>> AddLetterTiles(SceneObject& page, std::string_view word) {
    constexpr std::array kColors{kit::kCoral, kit::kSky, kit::kGreen, kit::kViolet, kit::kOrange, kit::kPink};
    constexpr float kPitch = 86;
    // In UTF-16 an accented letter that takes two bytes in UTF-8 is one unit, so it gets one tile.
    const std::u16string letters = Strings::ToUtf16(word);
    std::vector<Ref<SceneObject>> tiles;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Distance from the middle of the word, in tiles. Five letters give -2 to 2: the first
        // tile lies at x -172 and y 450, turned by 8, the middle one at x 0 and y 462, upright.
        // The squared term bends the row into an arch. An empty word never enters the loop.
        const float offset = static_cast<float>(i) - static_cast<float>(letters.size() - 1) / 2;
        Place place = Place::Centered({offset * kPitch, 462 - 3 * offset * offset}, {80, 100});
        place.rotation = -4 * offset;
        SceneObject& face = kit::AddCard(page, "Tile", place, 18).Object();
        kit::AddText(face, "Letter", Place::Fill(), Strings::ToUtf8(letters.substr(i, 1)), 56,
                     kColors[i % kColors.size()]);
        // The card's outer object is kept rather than its face, so that whatever the animation
        // does to a tile affects the whole card.
        tiles.emplace_back(face.Parent());
    }
    return tiles;
}

/// A title and a wheel; the buttons are added by the caller.
WheelAnimation& AddPage(SceneObject& parent, WheelType type, WheelController::Wheel& wheel) {
    const bool isPremium = type == WheelType::Premium;
    SceneObject& page =
        kit::AddFitted(parent, isPremium ? "Premium" : "Standard", {0, 10}, kPageSize, {8, 8});
    const WheelArt art = AddWheelArt(page, kWheelPosition, Color::Hex(isPremium ? 0x8A1C4F : 0x1B3C8F),
                                     isPremium ? kit::Icon("crown") : kit::Picture("sparkle"));
    // The `backButton` of this wheel is still unset here; `AddWheelScreen` fills it in once both
    // pages exist.
    wheel.page = page;
    wheel.parent = art.pieces;

    auto& intro = page.Add<WheelAnimation>();
    intro.wheelType = type;
    intro.wheel = art.root;
    Label& lucky = kit::AddCaption(page, "Title", Place::Centered({0, 550}, {340, 64}),
                                   Text(isPremium ? "premium_title_lead" : "title_lead"), 54);
    lucky.color = kit::kSun;
    intro.luckyTxt = lucky.Object();
    intro.lettersTxt = AddLetterTiles(page, Text("title_tiles"));
    return intro;
}

// Each spin button gets the same place. On the standard page the free and the rewarded one
// therefore lie on top of each other, and their visibility has to be switched, not their position.
// The button also joins `spinButtons`, in the order of the calls.
kit::ButtonParts AddSpinButton(WheelAnimation& page, std::string name, std::string subtitleKey) {
    kit::ButtonParts parts = kit::AddButton(page.Object(), std::move(name), SpinButtonPlace(),
                                            {.text = Text("spin"), .textSize = 54, .hasSubtitle = true});
    parts.subtitle->text = Text(std::move(subtitleKey));
    page.spinButtons.emplace_back(parts.Object());
    return parts;
}

void AddStandardPage(SceneObject& parent, WheelController& wheel) {
    WheelAnimation& page = AddPage(parent, WheelType::Standard, wheel.normalWheel);
    const kit::ButtonParts free = AddSpinButton(page, "FreeSpin", "free");
    wheel.freeSpinButton = free.button;
    wheel.chancesFreeSpinNotif = kit::AddBadge(free.Object(), "Left", 60, kit::kCoral);

    const kit::ButtonParts rewarded = AddSpinButton(page, "RewardedSpin", "watch");
    wheel.rewardedSpinButton = rewarded.button;
    wheel.chancesRewardedSpinNotif = kit::AddBadge(rewarded.Object(), "Left", 60, kit::kCoral);
    wheel.rewardedImage = kit::AddPanel(rewarded.content, "Ad", Place::At(Anchor::kLeft, {66, 0}, {84, 84}),
                                        kWhite, kit::kRound);
    kit::AddPicture(wheel.rewardedImage->Object(), "Icon", Place::Centered({}, {56, 56}), kit::Icon("video"));
    // Makes room for the ad panel on the left. For a centred line, 96 less width takes 48 off each
    // side, and the shift by 44 then brings the left edge in by 92 and the right edge by only 4.
    for (const Ref<Label>& line : {rewarded.label, rewarded.subtitle}) {
        line->Rect().position.x += 44;
        line->Rect().size.x -= 96;
    }

    SceneObject& countdown = kit::AddPanel(page.Object(), "Countdown", Place::Centered({0, -562}, {480, 56}),
                                           kit::kGlass, kit::kRound)
                                 .Object();
    // The controller gets the whole panel as `countDownText` and the label inside it as
    // `lseCountdown`, so the bar can be hidden together with its text.
    wheel.countDownText = countdown;
    wheel.lseCountdown =
        kit::AddText(countdown, "Text", Place::Fill(Insets::Symmetric(20, 0)), "", kit::kSmallText, kWhite);
    wheel.countDownString = {"Wheel", "countdown"};
    page.lastObjects = {countdown};

    const kit::ButtonParts premium =
        kit::AddRoundButton(page.Object(), "GoToPremium", Place::Centered({292, -446}, {104, 104}),
                            kit::kPink, kit::Icon("crown"));
    // A premium spin has no price yet, so players must not get there.
    premium.Object().SetActive(false);
    // The reference is needed even while the button is hidden, because `WireButtons` subscribes to
    // it regardless.
    wheel.goToPremiumButton = premium.button;
    page.premiumButton = premium.Object();
}

void AddPremiumPage(SceneObject& parent, WheelController& wheel) {
    WheelAnimation& page = AddPage(parent, WheelType::Premium, wheel.premiumWheel);
    wheel.premiumSpinButton = AddSpinButton(page, "PremiumSpin", "tenfold").button;
    // Starting hidden is also what makes `BackKey` choose the standard wheel at first.
    page.Object().SetActive(false);
}

// Both back buttons are placed in this same corner, and their parent is the safe area, not a page.
// Hiding a page therefore doesn't hide its button.
Button& AddCornerButton(SceneObject& parent, std::string name, std::string_view icon) {
    const Place corner = Place::Pinned(Anchor::kTopRight, {-24, -22}, {88, 88});
    return kit::AddRoundButton(parent, std::move(name), corner, kit::kGlass, kit::Icon(icon)).button;
}

void WireButtons(WheelController& wheel, std::function<void()> onBack) {
    // Wraps an action with the button sound. It uses the button reference at once, so an unset one
    // can't be wired. Methods of the controller and lambdas that take it both fit `action`.
    const auto wire = [&wheel](const Ref<Button>& button, std::function<void(WheelController&)> action) {
        button->clicked.Subscribe(wheel, [&wheel, action = std::move(action)] {
            PlaySound(Sounds::Button);
            action(wheel);
        });
    };
    wire(wheel.freeSpinButton, &WheelController::TurnWheelFreeSpin);
    wire(wheel.rewardedSpinButton, &WheelController::TurnWheelRewarded);
    wire(wheel.premiumSpinButton, &WheelController::TurnPremiumWheel);
    wire(wheel.goToPremiumButton, &WheelController::ShowPremiumWheel);
    wire(wheel.premiumWheel.backButton, &WheelController::HidePremiumWheel);
    // The screen is switched off before `onBack` runs, so the caller already finds it closed.
    // `onBack` may be empty, as it is by default.
    wire(wheel.normalWheel.backButton, [onBack = std::move(onBack)](WheelController& screen) {
        screen.Object().SetActive(false);
        if (onBack) onBack();
    });
}

}  // namespace

SceneObject& AddWheelScreen(SceneObject& parent, std::function<void()> onBack) {
    // In the standard canvas's units, whichever canvas it is on.
    const float scale = parent.Extent().y / kit::kCanvasHeight;
    // Dividing the size by the scale that is applied next makes the screen cover its parent
    // exactly. On a parent 1.5 times the canvas height, the child is laid out at two thirds of the
    // parent's size and then enlarged by 1.5.
    SceneObject& screen = parent.AddChild("LuckyWheel", Place::Centered({}, parent.Extent() / scale));
    screen.rect.scale = Vec2(scale);
    screen.SetActive(false);
    kit::AddBackdrop(screen, kit::Backdrop("dusk")).Object().Add<TouchBlocker>();
    screen.Add<BackKey>();

    auto& wheel = screen.Add<WheelController>();
    wheel.PiecesOfWheel = Prizes();
    wheel.controlResultReward = true;
    wheel.look = StandardWheelLook();
    // This is the function itself, not a finished piece: the controller can call it for each piece
    // it needs.
    wheel.pieceTemplate = AddWheelPiece;

    SceneObject& safe = kit::AddSafeArea(screen);
    AddStandardPage(safe, wheel);
    AddPremiumPage(safe, wheel);
    wheel.playerCoins = AddCoinCounter(kit::AddCoinPill(safe, "Coins"));
    wheel.normalWheel.backButton = AddCornerButton(safe, "CloseWheel", "close");
    wheel.premiumWheel.backButton = AddCornerButton(safe, "BackToStandard", "back");
    // A child of the screen rather than of the safe area, so its shade also covers the margins. It
    // is added after the pages and corner buttons, which places it behind them in the child order.
    AddWheelPrizePopup(screen, wheel);
    WireButtons(wheel, std::move(onBack));
    return screen;
}

void AddWheelIcon(const kit::ButtonParts& button) {
    SceneObject& object = button.Object();
    // The countdown's measures are shares of the button's width, so it fits a button of any size.
    // A width of 100 gives a panel of 120 by 32 and text of size 21.
    const float width = object.Extent().x;
    SceneObject& countdown =
        kit::AddPanel(object, "Countdown",
                      Place::At(Anchor::kTop, {0, width * 0.04f}, Vec2(1.2f, 0.32f) * width), kit::kInk,
                      kit::kRound)
            .Object();
    auto& icon = object.Add<WheelIcon>();
    icon.countdownText = countdown;
    icon.countdownLabel =
        kit::AddText(countdown, "Text", Place::Fill(Insets::Symmetric(8, 0)), "", width * 0.21f, kWhite);
    icon.notif = kit::AddNoticeDot(object, "FreeSpinDot").Object();
    icon.luckyWheelBtn = object;
    // Two hops and a rest: up to 1.4 at 0.2, down at 0.42, a smaller one to 0.6 at 0.6, and down
    // again at 0.8.
    icon.bounceAC = {{0, 0, 12}, {0.2f, 1.4f, 0}, {0.42f, 0, 0}, {0.6f, 0.6f, 0}, {0.8f, 0, 0}};
}

}  // namespace glimmora
