/*
 * Fills the results from one WinData and plays their entrance as a single sequence. SetData first
 * decides which rows are active, then Animate gives them their times; both test the same fields,
 * so a hidden row takes up no time. The popup for a won design picks its design by the same rule
 * as the screen.
 */
#include "meta/results/win_screen.h"

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "meta/daily/daily_countdown.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

constexpr int kLevelsPerDesign = DesignData::kLevelsPerDesign;
constexpr float kRowSeconds = 1;
constexpr float kRowGap = 0.5f;
constexpr float kRewardStart = 0.8f;
constexpr float kProgressStart = 1.3f;
constexpr float kProgressBounceSeconds = 2;
constexpr float kCountDelay = 0.25f;

/// The design that the level just completed counts towards.
DesignData DesignInProgress(const DesignSettings& catalogue) {
    const int completed = StaticData::playerData.level - 1;
    // The player's level has already moved on, hence the 1 taken off above. The division rounds
    // up, so that a design's last level still counts towards it: at ten levels a design, 10
    // completed give 19 / 10 = 1, and 11 give 20 / 10 = 2.
    return catalogue.GetDesign((completed + kLevelsPerDesign - 1) / kLevelsPerDesign);
}

Tween BounceIn(SceneObject& row, float seconds = kRowSeconds) {
    // Shrunk as the sequence is built, not when the row's turn comes, so that it is not seen
    // early.
    row.rect.scale = {};
    return Tweens::Scale(row, 1, seconds).Eased(Ease::OutBounce);
}

}  // namespace

void WinScreen::SetData(const WinData& data) {
    Object().SetActive(true);
    for (const Ref<Label>& label : coinRewardTexts) label->text = fmt::format("+{}", data.coinWon);
    newBestTime->text = IntToSecondsString(std::max(data.newBestTime, 0));
    timeContainer->SetActive(data.newBestTime > 0);
    rewardButton->SetActive(data.showRewarded);
    if (praise) praise->SetActive(data.showPraise);
    progressContainer->SetActive(data.progress > 0);
    nextDesign->SetData(DesignInProgress(designSettings));
    // After the last design there is no picture to promise.
    nextDesign->Object().SetActive(static_cast<bool>(nextDesign->Data().mini));
    Animate(data);
}

void WinScreen::Animate(const WinData& data) {
    // If the screen is filled again during an entrance, two sequences would otherwise move the
    // same rows.
    _entrance.Kill();
    _entrance = Sequence(*this);
    header->rect.position.x = -header->Extent().x;
    _entrance.Insert(0, Tweens::MoveX(*header, 0, kRowSeconds).Eased(Ease::OutBounce));
    _entrance.Insert(kRewardStart, BounceIn(*reward));

    // Each optional row pushes this on, and the next buttons follow it by one gap. With no
    // optional row they come at 0.8 + 0.5 = 1.3 s; with progress and a best time, the time comes
    // at 2.8 s and the buttons at 3.3 s.
    float start = kRewardStart;
    if (data.progress > 0) {
        _entrance.Insert(kProgressStart, AnimateProgress(data.progress));
        start = kProgressStart + kRowSeconds;
    }
    if (data.newBestTime > 0) {
        start += kRowGap;
        _entrance.Insert(start, BounceIn(*timeContainer));
    }
    if (data.showRewarded) {
        start += kRowGap;
        _entrance.Append(BounceIn(*rewardButton));
    }
    for (const Ref<SceneObject>& button : nextButtons) _entrance.Insert(start + kRowGap, BounceIn(*button));
}

Sequence WinScreen::AnimateProgress(int progress) {
    const auto share = [](int levels) { return static_cast<float>(levels) / kLevelsPerDesign; };
    // Starts one level short, so that the win is seen to be added: a progress of 4 fills the bar
    // from 0.3 to 0.4.
    progressBar->fillAmount = share(progress - 1);
    ShowCount(progress - 1);
    return Sequence(*this)
        .Append(BounceIn(*progressContainer, kProgressBounceSeconds))
        .Append(Tweens::To(*progressBar, progressBar->fillAmount, share(progress), kRowSeconds))
        .InsertCallback(kCountDelay, [this, progress] { ShowCount(progress); });
}

void WinScreen::ShowCount(int levels) {
    progressText->text = fmt::format("{}/{}", levels, kLevelsPerDesign);
}

void CollectDesignPopup::OnStart() {
    view->SetData(DesignInProgress(settings));
}

}  // namespace glimmora
