#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/scene/component.h"
#include "meta/analytics/analytics_records.h"

namespace glimmora::Ferrow {

/// Sends the game's events and user properties, and counts starts of the app, attempts and perks used.
/// `FerrowManager::Initialize` creates the one that lives for the whole run.
class Analytics : public Component {
public:
    static inline Ref<Analytics> instance;

    /// The value is also stored as the preference of that name.
    void SetUserProperty(const std::string& key, const std::string& value);
    void SetUserProperty(const std::string& key, int value);

    /// These three report on `StaticData::Level`, which a win has already raised.
    void GameStartedEvent();
    void GameCompletedEvent();
    void GameAbortedEvent();

    void TutorialStartedEvent();
    void TutorialStepEvent(int step);
    void TutorialCompletedEvent();
    void TutorialSkippedEvent(int step);

    /// `mode` is the name of the difficulty.
    void DailyPuzzleStartedEvent(const std::string& mode);
    void DailyPuzzleCompletedEvent(const std::string& mode, int timeTaken, bool isWin);
    void DailyPuzzleAbortedEvent(const std::string& mode, const std::string& reason);
    void InfinitePuzzleStartedEvent(const std::string& mode);
    void InfinitePuzzleCompletedEvent(const std::string& mode, int score);
    void InfinitePuzzleAbortedEvent(const std::string& mode);

    /// A level given as text is its number in decimal.
    void IncrementLevelAttempt(std::string_view level);
    int GetLevelAttempts(std::string_view level) { return _attempts.Get(level); }
    void BonusUsed(int level);
    /// `perkType` is "hint", "reveal", "simplify" or "rotate"; any other counts only towards the total.
    void BonusUsed(int level, std::string_view perkType);
    int GetBonusUsedForLevel(std::string_view level) { return _bonuses.Get(level); }
    BonusBreakdown GetBonusUsedBreakdownForLevel(std::string_view level) { return _breakdowns.Get(level); }

    /// Takes the studio's remote configuration, a JSON object. Only the first one counts.
    void RemoteConfigCallback(std::string_view data);
    bool IsRemoteConfigFetched() const { return _remoteConfigFetched; }
    std::string GetRemoteConfig(std::string_view key) const;

    /// The analytics service has no use for either.
    void ShowGDPRConsent(std::string_view /*data*/) {}
    void GA(std::string_view /*page*/, std::string_view /*category*/, std::string_view /*action*/,
            int /*amount*/) {}

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void RestartPlayClock() { _playStart = Clock::UtcNow(); }
    void SendLevelOutcome(const std::string& event, int level);

    LevelRecord<int> _attempts{"levelAttempts"};
    LevelRecord<int> _bonuses{"bonusUsedPerLevel"};
    LevelRecord<BonusBreakdown> _breakdowns{"bonusUsedByTypePerLevel"};
    std::map<std::string, std::string, std::less<>> _remoteConfig;
    bool _remoteConfigFetched = false;
    UtcTime _playStart;
};

}  // namespace glimmora::Ferrow
