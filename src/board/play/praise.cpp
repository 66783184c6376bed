/*
 * Counts found words into a streak by the time between them, and plays a ribbon animation from the
 * third on. CountWord picks the praise and starts a routine for it. The routines share one ribbon,
 * so they take turns through _isPraising.
 */
#include "board/play/praise.h"

#include "engine/scene/scenes.h"
#include "puzzle/words/language.h"

namespace glimmora {
namespace {

/// A word continues the streak when it follows the one before in less than so many seconds.
constexpr double kPraiseStep = 3;
constexpr int kFirstPraisedWord = 3;

}  // namespace

void Praise::CountWord() {
    const double now = Scenes::TimeSinceLoad();
    _streak = _lastFoundWord && now < *_lastFoundWord + kPraiseStep ? _streak + 1 : 1;
    _lastFoundWord = now;
    if (_streak < kFirstPraisedWord) return;
    // The third word takes set 0 and the seventh set 4; with five sets, the eighth starts over at
    // 0.
    Start(PraiseCoroutine((_streak - kFirstPraisedWord) % static_cast<int>(view.colors.size())));
}

Routine Praise::PraiseCoroutine(int index) {
    while (_isPraising) co_await NextFrame();
    // Nothing is awaited between the end of the wait and this line, so two waiting routines cannot
    // both go on.
    _isPraising = true;

    Label& label = *view.praiseText;
    label.text = Language::GetPraise(index + 1);
    label.color = view.colors[index].main;
    label.shadow.color = view.colors[index].shadow;
    label.outline.color = view.colors[index].outline;
    view.ribbon->color = view.colors[index].ribbon;
    view.ribbon->Object().SetActive(true);

    RectTransform& rect = view.ribbon->Rect();
    for (float t = 0; t < 1; t += 3 * Clock::Delta()) {
        view.praiseCG->alpha = t;
        rect.position.y = 15 * t;
        rect.scale = Vec2(_board.bloopAC(t));
        co_await NextFrame();
    }
    view.praiseCG->alpha = 1;
    rect.scale = Vec2(1);
    // The ribbon rises 15 units as it fades in, 50 more in this second and 15 as it fades out.
    for (float t = 0; t < 1; t += Clock::Delta()) {
        rect.position.y = 15 + 50 * t;
        co_await NextFrame();
    }
    for (float t = 0; t < 1; t += 3 * Clock::Delta()) {
        view.praiseCG->alpha = 1 - t;
        rect.position.y = 65 + 15 * t;
        co_await NextFrame();
    }
    view.ribbon->Object().SetActive(false);
    _isPraising = false;
}

}  // namespace glimmora
