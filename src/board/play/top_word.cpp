/*
 * Shows the selected letters on a coloured pill that widens with them. Begin shows the pill and
 * Spell sets its text and width; then Accept swells it, or Reject shakes and hides it. The handle
 * in _shake lets a new selection stop a shake that still runs.
 */
#include "board/play/top_word.h"

#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {
namespace {

constexpr float kPillHeight = 60;
constexpr float kPadding = 10;
constexpr float kShakeReach = 8;

}  // namespace

void TopWord::SetUp() {
    view.topWord->font = DictionnaryManager::instance->SpecialFont().value_or(view.topWord->font);
    view.topWord->text.clear();
    view.topHighlight->SetEnabled(false);
}

void TopWord::Begin(Color color) {
    // A shake left running would clear the text and hide the pill under the new selection. Cut
    // short, it cannot put the pill back, so x is reset here.
    _shake.Stop();
    view.topHighlight->Rect().position.x = 0;
    view.topHighlight->color = color;
    view.topHighlight->SetEnabled(true);
}

void TopWord::Spell(std::string text) {
    view.topWord->text = std::move(text);
    // The round ends lie outside the padded text.
    view.topHighlight->Rect().size = {view.topWord->RenderedSize().x + kPadding + kPillHeight, kPillHeight};
}

void TopWord::Accept(std::string word) {
    Spell(std::move(word));
    Start(BloopTopWord());
}

void TopWord::Reject() {
    if (!_shake.IsRunning()) _shake = Start(ShakeWrongWord());
}

Routine TopWord::BloopTopWord() {
    co_await Seconds(0.2);
    co_await Swell(view.topHighlight->Object(), 0.2f, 4);
}

Routine TopWord::ShakeWrongWord() {
    constexpr float kShakes = 4;
    // Takes two thirds of a second and runs the curve four times: t = 0.3 gives 1.2, which is 0.2
    // into the second run.
    for (float t = 0; t < 1; t += 1.5f * Clock::Delta()) {
        view.topHighlight->Rect().position.x = kShakeReach * _curves.shakeAC(std::fmod(t * kShakes, 1.0f));
        co_await NextFrame();
    }
    view.topHighlight->Rect().position.x = 0;
    view.topWord->text.clear();
    view.topHighlight->SetEnabled(false);
}

}  // namespace glimmora
