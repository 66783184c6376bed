#pragma once

#include <optional>

#include <fmt/core.h>

#include "clients/ads/nefta_client.h"
#include "engine/async/routine.h"
#include "engine/base/log.h"
#include "sdk/ads/backoff.h"

namespace glimmora {

/// A request stays in its loading state while it waits for a retry.
enum class TrackState { Idle, LoadingWithInsights, Loading, Ready, Shown };
constexpr auto EnumNames(TrackState) {
    return std::array{"Idle", "LoadingWithInsights", "Loading", "Ready", "Shown"};
}

struct AdRequest {
    void Reset() {
        state = TrackState::Idle;
        revenue = 0;
    }

    const std::string adUnitId;
    TrackState state = TrackState::Idle;
    /// Of the last floor load, until a load succeeds.
    std::optional<AdInsight> insight;
    /// What MAX expects the loaded ad to pay.
    double revenue = 0;
    Backoff backoff;
};

/// Keeps two MAX units of one format loading. One of them at a time asks Nefta for a price floor and loads
/// with it; meanwhile the other loads without one, but not before either has had a first result.
class DualTrack : public Tracked {
public:
    DualTrack(AdKind kind, std::string adUnitA, std::string adUnitB);

    /// Starts each idle request that may load now. Call it after every change of a state.
    void StartLoading();
    void OnLoaded(const MaxAdInfo& ad);
    void OnLoadFailed(const std::string& adUnit, const AdError& error);
    /// The unit's ad is used up.
    void Release(const std::string& adUnit);

    // Lines for the engine's log.
    const char* Tag() const { return _kind == AdKind::Rewarded ? "[DualTrack Rewarded]" : "[DualTrack]"; }
    template <class... Args>
    void Status(fmt::format_string<const Args&...> format, const Args&... args) const {
        Log::Info("[{} DualTrack] {}", NameOf(_kind), fmt::format(format, args...));
    }

    /// On the normal unit, and on the dynamic one.
    AdRequest a;
    AdRequest b;

private:
    void Load(AdRequest& request, TrackState other);
    void GetInsightsAndLoad(AdRequest& request);
    void OnInsights(AdRequest& request, const std::optional<AdInsights>& insights);
    void LoadDefault(AdRequest& request);
    void SendRequest(const AdRequest& request, const std::optional<AdInsight>& insight) const;
    void RestartAfterFailedLoad(AdRequest& request);
    Routine Retry(AdRequest* request, double seconds);

    AdRequest* Find(const std::string& adUnit);
    /// The same, but says so when there is none.
    AdRequest* FindLoading(const std::string& adUnit);

    template <class... Args>
    void Trace(fmt::format_string<const Args&...> format, const Args&... args) const {
        Log::Info("{} {}", Tag(), fmt::format(format, args...));
    }
    std::string States() const;
    std::string FullState() const;

    AdKind _kind;
    bool _isFirstResponseReceived = false;
};

}  // namespace glimmora
