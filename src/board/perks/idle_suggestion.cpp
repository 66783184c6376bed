/*
 * Measures how long the player has been idle and runs the icon animations that draw attention to
 * the perks. CountIdleFrame adds up frame time and raises the event once the limit is passed;
 * SuggestPerks or SuggestHint then starts a looping routine. Each loop remembers the value of
 * _spell it started with. Reset increments that counter, which stops the loops without any handle
 * to them.
 */
#include "board/perks/idle_suggestion.h"

#include "board/perks/perks.h"
#include "engine/base/random.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/language.h"

namespace glimmora {

void IdleSuggestion::SetUp() {
    view.noCoinsForHintMsg->SetActive(false);
    if (StaticData::mode != Mode::Quest) return;
    // Quest levels 1 and 2 wait 5 seconds instead of 7, and levels up to 4 may also show the tip.
    if (StaticData::Level() <= 2) _triggerTime = 5;
    _showHintTooltip = StaticData::Level() <= 4;
}

void IdleSuggestion::CountIdleFrame() {
    if (StaticData::shouldShowTutorial) return;
    _idleTime += Clock::Delta();
    if (_suggesting || _idleTime <= _triggerTime) return;

    // Set before the mode is checked, so without a mode the limit is passed silently and not
    // tested again until Reset.
    _suggesting = true;
    if (StaticData::mode != Mode::None) due.Raise();
}

void IdleSuggestion::Reset() {
    _idleTime = 0;
    _suggesting = false;
    ++_spell;
}

Routine IdleSuggestion::BounceAnyIcon() {
    // One round takes about 12.6 seconds: 0.6 of rest, 2 of bouncing and 10 of rest.
    for (const int spell = _spell; spell == _spell;) {
        const Ref<SceneObject> icon =
            view.perksIcons[Random::Int(0, static_cast<int>(view.perksIcons.size()))];
        co_await Rest(0.6f, spell);
        co_await Bounce(icon, 10, 2, spell);
        co_await Rest(10, spell);
    }
}

Routine IdleSuggestion::BounceHintIcon() {
    const int spell = _spell;
    // The exchange comes first, so the tip's one chance is used up even when the preference
    // suppresses it.
    if (std::exchange(_showHintTooltip, false) && !Prefs::Has(Perks::kRevealTutorialKey)) {
        view.notEnoughTxt->text = Language::GetTutorial(TutorialKey::kTapForHint);
        Start(ShowingNoCoinsForHintMsg());
        co_await Seconds(3.5);
        // The bubble's label is shared with the message about missing coins, so its text is put
        // back even if a reset came during the wait.
        view.notEnoughTxt->text = Language::Get(TextKey::kNotEnoughCoins);
    }
    while (spell == _spell) {
        co_await Bounce(view.hintGlass, 15, 1, spell);
        co_await Rest(4, spell);
    }
}

Routine IdleSuggestion::ShowingNoCoinsForHintMsg() {
    view.noCoinsForHintMsg->SetActive(true);
    co_await BloopRect(view.noCoinsForHintMsg, 4);
    co_await Seconds(3);
    view.noCoinsForHintMsg->SetActive(false);
}

Routine IdleSuggestion::Bounce(Ref<SceneObject> icon, float height, float seconds, int spell) {
    const float rest = icon->rect.position.y;
    for (float t = 0; t < 1 && spell == _spell; t += Clock::Delta() / seconds) {
        icon->rect.position.y = rest + height * _curves.bounceAC(t);
        co_await NextFrame();
    }
    // Restores the height also when a reset cuts the bounce short; otherwise the icon would stay
    // displaced and the next bounce would start from there.
    icon->rect.position.y = rest;
}

Routine IdleSuggestion::Rest(float seconds, int spell) {
    // Waits frame by frame instead of with Seconds, so that a reset ends the rest at the next
    // frame.
    for (float time = 0; time < seconds && spell == _spell; time += Clock::Delta()) co_await NextFrame();
}

}  // namespace glimmora
