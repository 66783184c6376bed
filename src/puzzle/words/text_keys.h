#pragma once

namespace glimmora {

/// Keys of `Language::Get`.
namespace TextKey {
enum : int {
    kGameName = 0,
    kPlay = 1,
    kThemes = 2,
    kInfinite = 3,
    kEasy = 4,
    kMedium = 5,
    kHard = 6,
    kPro = 7,
    kCompleted = 8,
    kNotEnoughCoins = 9,
    kClose = 10,
    kLevel = 11,
    kPurchaseQuestion = 12,
    kNext = 13,
    kCongratulations = 14,
    kTapToContinue = 15,
    kExitQuestion = 16,
    kYes = 17,
    kCancel = 18,
    kRateQuestion = 19,
    kRate = 20,
    kNoPressure = 22,
    kSettings = 25,
};
}  // namespace TextKey

/// Keys of `Language::GetDailyPuzzle`.
namespace DailyKey {
enum : int {
    kTitle = 0,
    kInvitation = 1,
    kThemeOfTheDay = 2,
    kBest = 4,
    kUnlockAt = 5,
    kNewPuzzlesIn = 6,
    kContinue = 7,
    kTimesUp = 8,
    kTryAgain = 9,
    kOutOfTime = 10,
    kGiveUp = 11,
    kNewBestTime = 12,
};
}  // namespace DailyKey

/// Keys of `Language::GetTutorial`.
namespace TutorialKey {
enum : int { kWellDone = 1, kYourTurn = 2, kTapForHint = 3 };
}  // namespace TutorialKey

/// Keys of `Language::GetTournament`.
namespace TournamentKey {
enum : int { kCollect = 9 };
}  // namespace TournamentKey

/// Keys of `Language::GetDesign`.
namespace DesignKey {
enum : int { kDesign = 1, kApplyNow = 2, kLater = 3, kCompleteLevel10 = 4 };
}  // namespace DesignKey

/// Keys of `Language::GetMultiPlayer`.
namespace MultiplayerKey {
enum : int { kMultiplayer = 1, kNew = 3, kQuitQuestion = 18, kLoading = 19, kBack = 20 };
}  // namespace MultiplayerKey

}  // namespace glimmora
