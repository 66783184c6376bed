/*
 * Runs a lesson of two words as one coroutine: a hand glides along each word until the player
 * finds one, and an overlay then congratulates. After each word the found list tells whether the
 * player followed; a different word, or a grid with fewer than two, skips the rest. However it
 * ends, the flag that asks for the lesson is cleared.
 */
#include "board/first_level_tutorial.h"

#include "puzzle/state/static_data.h"
#include "puzzle/words/language.h"

namespace glimmora {
namespace {

constexpr int kWordsShown = 2;
constexpr float kRestBeforeGlide = 0.5f;
constexpr float kRestAfterGlide = 1;
constexpr float kCellsPerSecond = 3;
constexpr float kOverlayAlpha = 0.8f;

}  // namespace

void FirstLevelTutorial::SetUp() {
    view.tutoHand->SetEnabled(false);
    view.congratsTutorialContainer->Object().SetActive(false);
}

Routine FirstLevelTutorial::LaunchTutorial() {
    bool followed = std::ssize(_board._Words) >= kWordsShown;
    for (int word = 0; followed && word < kWordsShown; ++word) {
        if (word > 0) co_await Seconds(0.5);
        co_await PointOut(word);
        // Any word ends PointOut, so the newest entry is compared with the one shown. If the list
        // reads 0, 4 after the second word, the lesson ends without the overlay.
        followed = _board._WordsIdxFound[word] == word;
    }
    if (followed) co_await Congratulate();
    // Cleared last, so the back button that tests this flag stays blocked through the
    // congratulation.
    StaticData::shouldShowTutorial = false;
}

Routine FirstLevelTutorial::PointOut(int word) {
    // The word may have been found during the pause before this call.
    if (WordsFound() > word) co_return;

    const WordPlacementData placement = _board._WordPlacementDatas[word];
    _hints.HighLightIfWordHere(word, _grid.SwapPosition(placement.CellAt(0)), false);
    view.tutoHand->SetEnabled(true);

    const auto pointAt = [&](int letter) {
        const GridGeometry& geometry = _grid.Geometry();
        const Vec2 centre = geometry.ModelToWorld(_grid.SwapPosition(placement.CellAt(letter)));
        return Anchored(centre) + Vec2(0, geometry.cellSide / 10);
    };
    const int last = placement.WordLength() - 1;
    // A word of 7 letters has 6 cells to cross, so the glide takes 2 seconds and the cycle 3.5.
    // The minimum of 1 keeps a single letter from causing a division by zero below.
    const float glide = static_cast<float>(std::max(last, 1)) / kCellsPerSecond;
    const float cycle = kRestBeforeGlide + glide + kRestAfterGlide;
    for (float time = 0; WordsFound() == word; time = std::fmod(time + Clock::Delta(), cycle)) {
        // The clamp makes the rests: the hand waits on the first letter until the glide begins and
        // on the last until the cycle wraps round. Both ends are worked out anew in each frame.
        view.tutoHand->Rect().position =
            Lerp(pointAt(0), pointAt(last), Clamp01((time - kRestBeforeGlide) / glide));
        co_await NextFrame();
    }
    view.tutoHand->SetEnabled(false);
}

Routine FirstLevelTutorial::Congratulate() {
    // Held until the release at the end of this routine, so a new early return would have to
    // release it too.
    _board.HoldSelection(*this);
    co_await Seconds(0.5);

    Image& overlay = *view.congratsTutorialContainer;
    overlay.Object().SetActive(true);
    view.wellDone->text = Language::GetTutorial(TutorialKey::kWellDone);
    view.yourTurn->text = Language::GetTutorial(TutorialKey::kYourTurn);
    Start(BloopWinRect(view.wellDone->Object(), 0.5f, _board.bloopZeroAC));
    Start(BloopWinRect(view.yourTurn->Object(), 0.8f, _board.bloopZeroAC));
    for (float t = 0; t < 1; t += 2 * Clock::Delta()) {
        overlay.color = kBlack.WithAlpha(kOverlayAlpha * t);
        co_await NextFrame();
    }
    overlay.color = kBlack.WithAlpha(kOverlayAlpha);
    co_await Seconds(2);

    for (float t = 0; t < 1; t += 2 * Clock::Delta()) {
        view.congratsGroup->alpha = 1 - t;
        co_await NextFrame();
    }
    overlay.Object().SetActive(false);
    _board.ReleaseSelection(*this);
}

}  // namespace glimmora
