#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/remote/remote_parameters.h"
#include "sdk/remote/remote_records.h"

namespace glimmora {

/// The remote parameters, by type and key. A value is its default, then what the back end sent, then a
/// tester's override. Main thread only.
class RemoteConfigData {
public:
    /// Merges the lists in order.
    explicit RemoteConfigData(const std::vector<RemoteConfigDataList>& lists);

    /// A key that is not in the list of that type gives a warning, and false, -1, an empty text or -1.
    bool GetBoolParameter(std::string_view key) const;
    float GetFloatParameter(std::string_view key) const;
    std::string GetStringParameter(std::string_view key) const;
    int GetIntParameter(std::string_view key) const;

    /// Changes a parameter and stores the value as its override. An unknown key only gives the warning.
    void SetBoolParameter(std::string_view key, bool value);
    void SetFloatParameter(std::string_view key, float value);
    void SetStringParameter(std::string_view key, const std::string& value);
    void SetIntParameter(std::string_view key, int value);

    /// Applies the stored overrides, if there is a console and its override switch is on.
    void LoadRemoteConfigOverride();
    void PrintRemoteConfigData() const;

    /// Seconds after the start of a first launch during which no interstitial is shown.
    float AdDelayFirstSession() const;
    /// The shortest time between two interstitials, in seconds.
    float Capping() const;
    bool BannerFirstSession() const;
    bool InterstitialFirstSession() const;
    bool ShowBanner() const;
    bool ShowInterstitial() const;
    std::string DynamicBiddingFloorConfig() const;
    std::string GetMediation() const;
    std::string ForceUpdateInfo() const;

    RemoteConfigDataList parameters;
    NorvikAdjustLevelEventContainer levelEventContainer;
    NorvikAdjustLevelEventRetentionBasedContainer levelEventRetentionBased;
    std::string levelEventGenericToken;
    std::optional<BannerRefreshViewData> bannerRefreshViewDataContainer;
};

}  // namespace glimmora
