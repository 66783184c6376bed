/*
 * Runs both wheels through one cycle of phases: a press spends a spin, `TurnWheel` draws and pays
 * the prize, `TurnRoutine` turns the disc to it, `ShowPrize` opens the popup and `ClaimReward`
 * returns to idle. The result is therefore known before the wheel moves, and the animation only
 * has to end on it. Both wheels share `_rewardIndex` and `_phase`, and `_isPremium` decides which
 * disc and which pieces these refer to.
 */
#include "meta/wheel/wheel_controller.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "meta/audio/audio_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

constexpr int kPremiumFactor = 10;
constexpr int kFewestTurns = 5;
constexpr int kMostTurns = 7;
constexpr float kSpinSeconds = 5;
constexpr float kPrizeDelay = 0.1f;
constexpr Color kAvailableTint{1, 0, 0, 1};
constexpr Color kUnavailableTint{0.5f, 0.5f, 0.5f, 1};

/// Where a kind of prize goes, and what labels and logs call it.
struct RewardKind {
    RewardEnum category;
    int PlayerData::*count;
    const char* entry;
    const char* logName;
};

// Null for a category without a counter, such as `None`. The result points into a static table, so
// it stays valid.
const RewardKind* KindOf(const PieceFeatures& piece) {
    static constexpr std::array<RewardKind, 4> kKinds{{
        {RewardEnum::Money, &PlayerData::coins, "coins", "coins"},
        {RewardEnum::Hint, &PlayerData::hints, "hints", "hint perks"},
        {RewardEnum::Reveal, &PlayerData::reveals, "reveal", "reveal perks"},
        {RewardEnum::Simplify, &PlayerData::simplify, "simplify", "simplify perks"},
    }};
    const auto kind = std::ranges::find(kKinds, piece.rewardCategory, &RewardKind::category);
    return kind == kKinds.end() ? nullptr : &*kind;
}

// Rises from 0 to 1 with no speed at either end: 0.25 gives about 0.10, and 0.5 gives 0.5.
float SmootherStep(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

}  // namespace

void WheelController::OnCreate() {
    CreateWheel(normalWheel, PiecesOfWheel);
    _premiumPieces = PiecesOfWheel;
    // Done on a copy, and before the wheel is built, so that its labels show the raised amounts:
    // 50 becomes 500.
    for (PieceFeatures& piece : _premiumPieces) piece.rewardAmount *= kPremiumFactor;
    CreateWheel(premiumWheel, _premiumPieces);
}

void WheelController::CreateWheel(const Wheel& wheel, WheelPieces& pieces) {
    for (int index = 0; index < kWheelPieces; ++index) {
        PieceWheelObject& piece = Instantiate(pieceTemplate, *wheel.parent);
        piece.Object().name = fmt::format("Piece {}", index + 1);
        piece.Rect().position = {};
        piece.Rect().rotation = kPieceAngle * static_cast<float>(index);
        // Also writes the icon into `pieces`, where `ShowPrize` later reads it.
        piece.SetValues(index, pieces, look);
    }
}

void WheelController::OnEnable() {
    _allowance = SpinAllowance::FromRemoteConfig();
    _allowance.Initialize();
    // Needs the allowance read above, and must precede `SelectWheel`, which does nothing unless
    // the phase is idle.
    SetPhase(Phase::Idle);
    SelectWheel(false);
}

void WheelController::OnFrame() {
    // Polled because the period can end while the screen is open. Pausing during a turn keeps the
    // buttons from swapping after the last free spin until the wheel has stopped.
    if (_phase != Phase::Turning && !_isPremium) UpdateSpinButton();
    if (countDownText->IsActive()) {
        lseCountdown->text =
            Strings::ReplaceAll(countDownString.Text(), "{time}", _allowance.CountdownText());
    }
}

void WheelController::OnDisable() {
    // A spin cut short here has already paid its prize, so only its phase and sound need ending.
    if (std::exchange(_phase, Phase::Idle) == Phase::Idle) return;
    StopSound(Sounds::LuckyWheelSpinning);
}

void WheelController::SelectWheel(bool premium) {
    // A switch during a spin would change what `WheelInUse` and `Prize` return, and so turn the
    // other disc and show the wrong prize.
    if (_phase != Phase::Idle) return;
    _isPremium = premium;
    for (const Wheel* wheel : {&normalWheel, &premiumWheel}) {
        wheel->page->SetActive(wheel == &WheelInUse());
        wheel->backButton->Object().SetActive(wheel == &WheelInUse());
        wheel->parent->rect.rotation = RestAngle();
    }
}

void WheelController::SetPhase(Phase phase) {
    _phase = phase;
    for (const Ref<Button>& button : {freeSpinButton, rewardedSpinButton, premiumSpinButton,
                                      goToPremiumButton, normalWheel.backButton, premiumWheel.backButton}) {
        button->SetInteractable(phase == Phase::Idle);
    }
    popupPanel->SetActive(phase == Phase::ShowingPrize);
    // Must follow the loop, which has enabled the rewarded button even if no rewarded spins are
    // left.
    if (phase == Phase::Idle) UpdateSpinButton();
}

void WheelController::UpdateSpinButton() {
    // Comes before the counts are read, since it may begin a new period and reset them.
    const bool isFree = CanFreeSpin();
    freeSpinButton->Object().SetActive(isFree);
    rewardedSpinButton->Object().SetActive(!isFree);
    countDownText->SetActive(!isFree);
    chancesFreeSpinNotif->text = std::to_string(_allowance.FreeSpinsLeft());
    chancesRewardedSpinNotif->text = std::to_string(_allowance.RewardedSpinsLeft());
    rewardedSpinButton->SetInteractable(_phase == Phase::Idle && CanRewardedSpin());
    rewardedImage->color = CanRewardedSpin() ? kAvailableTint : kUnavailableTint;
}

void WheelController::TurnWheelFreeSpin() {
    if (_phase != Phase::Idle || !CanFreeSpin()) return;
    _allowance.SpendFreeSpin();
    // `OnFrame` does not refresh the counter during the turn, so it is lowered here.
    chancesFreeSpinNotif->text = std::to_string(_allowance.FreeSpinsLeft());
    TurnWheel();
}

void WheelController::TurnWheelRewarded() {
    if (_phase != Phase::Idle || !CanRewardedSpin()) return;
    Log::Info("Turn Wheel Rewarded");
    // The spin is spent only once the ad reports success. The screen may be closed or gone by
    // then, so every condition is checked again.
    NorvikSdk::ShowRewarded("luckywheel_rv", false, [wheel = Ref(*this)](bool success) {
        // The spins may have run out while the ad played, as when the period ended under it.
        if (!success || !wheel || !wheel->IsRunning() || wheel->_phase != Phase::Idle ||
            !wheel->CanRewardedSpin()) {
            return;
        }
        wheel->_allowance.SpendRewardedSpin();
        wheel->UpdateSpinButton();
        wheel->TurnWheel();
    });
}

void WheelController::TurnPremiumWheel() {
    if (_phase == Phase::Idle && _isPremium) TurnWheel();
}

void WheelController::TurnWheel() {
    SetPhase(Phase::Turning);
    // Read before `_rewardIndex` changes, while it still gives the angle of the previous prize.
    const float startAngle = RestAngle();
    // The upper bound is exclusive, so this is one spin in three, and the turns below are 5 to 7.
    const bool startsAtFullSpeed = Random::Int(0, 3) == 0;
    const int turns = Random::Int(kFewestTurns, kMostTurns + 1);
    _rewardIndex = controlResultReward ? GetRewardIndex() : Random::Int(0, kWheelPieces);
    // In the frame that spent the spin, so that the two reach the disk together whatever ends the game.
    PayPrize();
    // From piece 2 at -90 to piece 5 at -225 with 6 turns, the final angle is -225 - 2160 = -2385.
    // The full turns outweigh any difference between pieces, so the wheel always goes clockwise.
    StartRoutine(TurnRoutine(startAngle, RestAngle() - 360 * static_cast<float>(turns), startsAtFullSpeed));
}

Routine WheelController::TurnRoutine(float startAngle, float finalAngle, bool startsAtFullSpeed) {
    PlaySound(Sounds::LuckyWheelSpinning);
    for (float t = 0; t < 1; t += Clock::Delta() / kSpinSeconds) {
        const float eased = startsAtFullSpeed ? Evaluate(Ease::OutQuad, t) : SmootherStep(t);
        WheelInUse().parent->rect.rotation = Lerp(startAngle, finalAngle, Clamp01(eased));
        co_await NextFrame();
    }
    // The loop ends without drawing the final angle. This sets it with the full turns removed, as
    // -225 and not -2385, which looks the same.
    WheelInUse().parent->rect.rotation = RestAngle();
    co_await Seconds(kPrizeDelay);
    StopSound(Sounds::LuckyWheelSpinning);
    ShowPrize();
}

void WheelController::ShowPrize() {
    rewardImagePopup->sprite = Prize().rewardIcon;
    rewardAmountTextPopup->text = fmt::format("x {}", Prize().rewardAmount);
    if (const RewardKind* kind = KindOf(Prize())) {
        lseReward->SetEntry({"Dictionary", kind->entry});
    } else {
        Log::Info("Invalid perk type");
    }
    // Opens the popup, so it comes after the popup is filled.
    SetPhase(Phase::ShowingPrize);
}

void WheelController::ClaimReward() {
    if (_phase != Phase::ShowingPrize) return;
    SetPhase(Phase::Idle);
    // The counter has shown the coins as they were before the spin until now.
    playerCoins->Render();
}

void WheelController::PayPrize() {
    if (const RewardKind* kind = KindOf(Prize())) {
        // `->` binds tighter than `.*`, so this adds to the member of `playerData` that
        // `kind->count` points to.
        StaticData::playerData.*kind->count += Prize().rewardAmount;
        Log::Info("Number of {}: {}", kind->logName, Prize().rewardAmount);
    } else {
        Log::Info("There is no reward for this angle, please check angles");
    }
    StaticFunction::SavePlayerData();
}

}  // namespace glimmora
