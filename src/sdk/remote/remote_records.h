#pragma once

#include <string>
#include <string_view>
#include <vector>

// The records that travel as text inside remote parameters. Each `FromJson` throws for a text that is not a
// JSON object of its shape; a missing member keeps the default given here.

namespace glimmora {

/// Trims white space and trailing commas. Empty unless what is left looks like a JSON object or array.
std::string CleanJsonString(std::string_view text);

struct NorvikAdjustLevelEvent {
    bool operator==(const NorvikAdjustLevelEvent&) const = default;

    int levelID = 0;
    std::string eventToken;
};

/// "level_events"
struct NorvikAdjustLevelEventContainer {
    static NorvikAdjustLevelEventContainer FromJson(std::string_view text);
    /// From "level,token,level,token". A pair whose level is no integer is skipped, and told to `onBadLevel`.
    static NorvikAdjustLevelEventContainer FromOldFormat(std::string_view text,
                                                         void (*onBadLevel)(std::string_view) = nullptr);
    std::string ToJson() const;

    std::vector<NorvikAdjustLevelEvent> levelEvents;
};

struct NorvikAdjustLevelEventRetentionBased {
    bool operator==(const NorvikAdjustLevelEventRetentionBased&) const = default;

    int levelID = 0;
    /// Days since install.
    int retentionMinDay = 0;
    std::string eventToken;
};

/// "level_events_retention_based"
struct NorvikAdjustLevelEventRetentionBasedContainer {
    static NorvikAdjustLevelEventRetentionBasedContainer FromJson(std::string_view text);
    std::string ToJson() const;

    std::vector<NorvikAdjustLevelEventRetentionBased> levelEvents;
};

struct AdSourceRefreshRates {
    std::string adSourceId;
    int refreshRate = 0;
};

/// "admob_banner_refresh_custom"
struct BannerRefreshViewData {
    static BannerRefreshViewData FromJson(std::string_view text);
    std::string ToJson() const;

    int adsBufferSize = 3;
    int defaultRefreshRateInSeconds = 30;
    std::vector<AdSourceRefreshRates> adSourceRefreshRatesInSeconds;
};

/// "airplane_mode_config": whether and how the connection is watched.
struct AirplaneModeSettings {
    static AirplaneModeSettings FromJson(std::string_view text);

    bool isAirplaneModeEnabled = false;
    int checkIntervalSeconds = 0;
    int disconnectConfirmationSeconds = 0;
};

}  // namespace glimmora
