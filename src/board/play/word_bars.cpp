/*
 * Draws bars over runs of letters by stretching an image between two cells. One live bar is reused
 * while a selection is dragged; SettleLive then moves it among the found words and raises
 * _settled, which picks the next colour. SettleLive needs a live bar: Highlight draws its own, and
 * KeepLive expects one from ShowLive.
 */
#include "board/play/word_bars.h"

#include "engine/animation/tweens.h"

namespace glimmora {

Color WordBars::LiveColor() const {
    return view.hightLightColors[_settled % view.hightLightColors.size()];
}

void WordBars::ShowLive(IVec2 first, IVec2 last) {
    if (!_live) _live = Instantiate(view.highLightPrefab, *view.highLightContainerDynamic);
    _live->color = LiveColor();
    _live->SetEnabled(true);
    Stretch(*_live, first, last);
}

void WordBars::HideLive() {
    if (_live) _live->SetEnabled(false);
}

void WordBars::KeepLive() {
    Start(BloopHighLight(SettleLive()));
}

void WordBars::Highlight(const WordPlacementData& word) {
    constexpr float kGrowSeconds = 0.4f;
    // Read before this bar settles, so restored words follow each other 0.2 seconds apart: with
    // two bars settled, the delay is 1.25 seconds.
    const float delay = 0.85f + 0.2f * static_cast<float>(_settled);

    // At least 1, so that a single letter does not divide by zero. In a word of five, the third
    // letter whitens halfway through the growth.
    const int steps = std::max(word.WordLength() - 1, 1);
    for (int i = 0; i < word.WordLength(); ++i) {
        const auto whiten = [this, cell = word.CellAt(i)] {
            // The cell is mapped when the call fires, so a half turn of the model in the meantime
            // is taken into account.
            _grid.SetLetterColor(_grid.SwapPosition(cell), 0.4f * kGrowSeconds);
        };
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        Tweens::Call(*this, delay + kGrowSeconds * share, whiten).Unscaled();
    }

    ShowLive(word.CellAt(0), {word.EndCol(), word.EndRow()});
    Tweens::ScaleFrom(SettleLive().Object(), 0, kGrowSeconds).After(delay);
}

SceneObject& WordBars::DrawHint(IVec2 first, IVec2 last, bool completeReveal) {
    Image& marker =
        Instantiate(completeReveal ? view.revealPrefab : view.hintPrefab, *view.highLightContainerDynamic);
    Stretch(marker, first, completeReveal ? last : first);
    marker.Object().SetParentInPlace(*view.markerContainer);
    return marker.Object();
}

void WordBars::Stretch(Image& bar, IVec2 first, IVec2 last) const {
    const Vec2 start = Anchored(_grid.Geometry().ModelToWorld(first));
    const Vec2 span = Anchored(_grid.Geometry().ModelToWorld(last)) - start;
    const float thickness = _board.widthHighLight;

    RectTransform& rect = bar.Rect();
    // Half a thickness sticks out beyond each end cell: a span of 300 with a thickness of 60 makes
    // a bar of 360, with its pivot at 30 / 360.
    rect = RectTransform::At(Anchor::kTopLeft, start, {Length(span) + thickness, thickness});
    // It turns, and grows, about the centre of its first letter.
    rect.pivot.x = thickness / 2 / rect.size.x;
    rect.rotation = std::atan2(span.y, span.x) * kDegreesPerRadian;
}

Image& WordBars::SettleLive() {
    // With _live emptied, the next ShowLive creates a new bar instead of moving this one.
    Image& bar = *std::exchange(_live, nullptr);
    bar.Object().SetParentInPlace(*view.highLightContainer);
    ++_settled;
    return bar;
}

Routine WordBars::BloopHighLight(Ref<Image> bar) {
    const Color plain = bar->color;
    const Color light = Lerp(plain, kWhite, 1.0f / 3);
    for (float t = 0; t < 2; t += 4 * Clock::Delta()) {
        // Reaches the lighter colour at t = 1 and is back at t = 2, after half a second in all.
        bar->color = Lerp(plain, light, std::min(t, 2 - t));
        co_await NextFrame();
    }
    bar->color = plain;
}

}  // namespace glimmora
