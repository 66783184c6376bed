/*
 * Builds the prize popup inactive and stores its panel, picture, amount and kind labels in the
 * controller, so the controller can reach them without searching the scene. Whenever the popup is
 * enabled, its celebration component releases the confetti and then turns the rays each frame.
 * Taps on the shade and on the collect button take the same route: a coin sound, then
 * `ClaimReward`.
 */
#include "scenes/wheel/wheel_prize_popup.h"

#include "meta/animation/win_popup_animation.h"
#include "meta/audio/audio_manager.h"
#include "scenes/kit/buttons.h"

namespace glimmora {
namespace {

using kit::Place;

/// Throws confetti and turns the rays for as long as the popup shows.
class Celebration : public Component {
public:
    Ref<SceneObject> rays;
    Ref<ParticleEmitter> confetti;

private:
    void OnEnable() override { confetti->Emit(70); }
    // Scaled by the frame time, so the rays turn equally fast at any frame rate.
    void OnFrame() override { rays->rect.rotation -= 14 * Clock::Delta(); }
};

ParticleEmitter& AddConfetti(SceneObject& parent) {
    ParticleEmitter& confetti = kit::AddSparkles(parent, "Confetti", Place::Centered({0, 220}, {}));
    confetti.colors = {kit::kSun, kWhite, Color::Hex(0xFF8FB8), Color::Hex(0x7FD8FF), Color::Hex(0x8CF0B4)};
    confetti.direction = {20, 160};
    confetti.speed = {250, 900};
    confetti.gravity = {0, -800};
    confetti.life = {1.2f, 2.2f};
    return confetti;
}

}  // namespace

void AddWheelPrizePopup(SceneObject& screen, WheelController& wheel) {
    SceneObject& popup = screen.AddChild("Prize");
    // Switched off before `Celebration` is added: its `OnEnable` uses `confetti`, which is set
    // only further down, once the emitter exists.
    popup.SetActive(false);
    SceneObject& shade =
        kit::AddPanel(popup, "Claim", Place::Fill(), Color::Hex(0x150A38).WithAlpha(0.88f)).Object();

    SceneObject& light = popup.AddChild("Light", Place::Centered({0, 110}, {}));
    auto& celebration = popup.Add<Celebration>();
    celebration.rays = kit::AddPicture(light, "Rays", Place::Centered({}, {900, 900}), kit::Picture("rays"),
                                       kit::kSun.WithAlpha(0.55f))
                           .Object();
    kit::AddPicture(light, "Glow", Place::Centered({}, {620, 620}), kit::Picture("glow"),
                    Color::Hex(0xFFE9A8));
    Label& title = kit::AddCaption(popup, "Title", Place::Centered({0, 430}, {540, 100}),
                                   LocalizedString{"Wheel", "won"}.Text(), kit::kHeroText);
    wheel.rewardImagePopup = kit::AddPicture(light, "Picture", Place::Centered({}, {290, 290}), {});

    SceneObject& words = popup.AddChild("Words", Place::Centered({0, -170}, {520, 170}));
    wheel.rewardAmountTextPopup = kit::AddCaption(words, "Amount", Place::TopStrip(0, 110), "", 90);
    wheel.rewardAmountTextPopup->color = kit::kSun;
    wheel.lseReward = kit::AddCaption(words, "Kind", Place::BottomStrip(0, 60), "", kit::kButtonText)
                          .Object()
                          .Add<LocalizedLabel>(LocalizedString{});
    const kit::ButtonParts collect = kit::AddButton(popup, "Collect", Place::Centered({0, -380}, {400, 120}),
                                                    {.text = LocalizedString{"Wheel", "collect"}.Text()});
    celebration.confetti = AddConfetti(popup);

    auto& intro = popup.Add<WinPopupAnimation>();
    // The shade is the background. The light and title form one group, the words and button the
    // other, so a new part of the popup has to join one of them to take part in the intro.
    intro.background = shade;
    intro.particleUI = {light, title.Object()};
    intro.rewardUI = {words, collect.Object()};

    wheel.popupPanel = popup;
    // The shade fills the popup, which makes a tap beside the button count too. The handlers hold
    // `wheel` by reference, so the controller must exist for as long as either button can be
    // clicked.
    for (Button* claim : {&shade.Add<Button>(), &collect.button}) {
        claim->clicked.Subscribe(wheel, [&wheel] {
            PlaySound(Sounds::Coins);
            wheel.ClaimReward();
        });
    }
}

}  // namespace glimmora
