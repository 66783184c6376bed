#pragma once

#include "engine/localization/localized_label.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "meta/coins/display_player_coins.h"
#include "meta/wheel/spin_allowance.h"
#include "meta/wheel/wheel_pieces.h"

namespace glimmora {

/// The lucky wheel's screen: a standard wheel whose spins are counted, and a premium one that pays tenfold.
/// One spin is under way from its press until its prize is claimed, and until then every other press is
/// ignored. The prize is paid when the spin is spent, so that no end of the game loses it; claiming it only
/// closes the popup.
class WheelController : public Component {
public:
    /// The objects of one of the two wheels.
    struct Wheel {
        Ref<SceneObject> page;
        /// Turns, and holds the pieces.
        Ref<SceneObject> parent;
        Ref<Button> backButton;
    };

    WheelPieces PiecesOfWheel;
    /// Draws the result by the pieces' weights, not evenly.
    bool controlResultReward = false;
    WheelLook look;
    Template<PieceWheelObject&> pieceTemplate;
    Wheel normalWheel;
    Wheel premiumWheel;

    Ref<Button> freeSpinButton;
    Ref<Button> rewardedSpinButton;
    Ref<Button> premiumSpinButton;
    Ref<Button> goToPremiumButton;
    /// How many spins of each kind are left.
    Ref<Label> chancesFreeSpinNotif;
    Ref<Label> chancesRewardedSpinNotif;
    /// Red while an ad would give a spin, else grey.
    Ref<Image> rewardedImage;
    Ref<SceneObject> countDownText;
    /// Shows `countDownString`, with "{time}" replaced.
    Ref<Label> lseCountdown;
    LocalizedString countDownString;

    Ref<SceneObject> popupPanel;
    Ref<Image> rewardImagePopup;
    Ref<Label> rewardAmountTextPopup;
    Ref<LocalizedLabel> lseReward;
    Ref<DisplayPlayerCoins> playerCoins;

    void TurnWheelFreeSpin();
    void TurnWheelRewarded();
    void TurnPremiumWheel();
    void ShowPremiumWheel() { SelectWheel(true); }
    void HidePremiumWheel() { SelectWheel(false); }
    void ClaimReward();

    bool CanFreeSpin() const { return _allowance.CanFreeSpin(); }
    bool CanRewardedSpin() const { return _allowance.CanRewardedSpin(); }
    int GetRewardIndex() const { return DrawWeightedPiece(PiecesInUse()); }

private:
    enum class Phase { Idle, Turning, ShowingPrize };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void CreateWheel(const Wheel& wheel, WheelPieces& pieces);
    void SelectWheel(bool premium);
    const Wheel& WheelInUse() const { return _isPremium ? premiumWheel : normalWheel; }
    const WheelPieces& PiecesInUse() const { return _isPremium ? _premiumPieces : PiecesOfWheel; }
    const PieceFeatures& Prize() const { return PiecesInUse().at(static_cast<std::size_t>(_rewardIndex)); }
    /// The angle at which the wheel shows the last prize.
    float RestAngle() const { return -kPieceAngle * static_cast<float>(_rewardIndex); }

    void SetPhase(Phase phase);
    void UpdateSpinButton();
    void TurnWheel();
    Routine TurnRoutine(float startAngle, float finalAngle, bool startsAtFullSpeed);
    void ShowPrize();
    void PayPrize();

    SpinAllowance _allowance;
    WheelPieces _premiumPieces;
    Phase _phase = Phase::Idle;
    bool _isPremium = false;
    int _rewardIndex = 0;
};

}  // namespace glimmora
