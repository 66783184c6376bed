#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "clients/ads/ad_types.h"
#include "clients/ads/banner_position.h"

// What the AdMob client hands out. Calls are made on the main thread; listeners are called on the client's.

namespace glimmora {

/// The keys of a request's extras. Prices are whole US cents.
namespace AdMobExtra {
inline constexpr const char* kUserId = "user_id";
inline constexpr const char* kFloor = "rusd";
inline constexpr const char* kCeiling = "waterfall_ceiling_usd_cents";
}  // namespace AdMobExtra

struct AdMobRequest {
    std::map<std::string, std::string> extras;
};

struct AdValue {
    /// Millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
};

struct AdResponseInfo {
    /// Of the adapter that loaded the ad, if one did.
    std::optional<std::string> adSourceName;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// Each type fills the members that concern it.
struct AdMobEvent {
    AdEventType type;
    AdResponseInfo response;
    AdValue value;
    AdReward reward;
    AdError error;
};
using AdMobListener = std::function<void(const AdMobEvent&)>;

/// A loaded interstitial or rewarded ad, good for one show.
class IAdMobAd {
public:
    virtual ~IAdMobAd() = default;

    virtual std::string AdUnitId() const = 0;
    /// The show goes on when the ad is released.
    virtual void Show(AdMobListener listener) = 0;
    virtual void Destroy() = 0;
};

struct PreloadConfiguration {
    std::string adUnitId;
    AdMobRequest request;
    int bufferSize = 1;
};

struct PreloadEvent {
    enum class Type { Preloaded, Failed, Exhausted };

    Type type;
    std::string preloadId;
    AdError error;
};

/// Keeps buffers of loaded ads of one kind full, and retries failed loads by itself.
class IAdMobPreloader {
public:
    using Listener = std::function<void(const PreloadEvent&)>;

    virtual ~IAdMobPreloader() = default;

    virtual void Start(const std::string& preloadId, const PreloadConfiguration& configuration,
                       Listener listener) = 0;
    virtual bool IsAdAvailable(const std::string& preloadId) const = 0;
    /// Null when the buffer is empty.
    virtual std::shared_ptr<IAdMobAd> TakeAd(const std::string& preloadId) = 0;
    virtual void Destroy(const std::string& preloadId) = 0;
};

/// `Adaptive` is as wide as the safe area.
enum class AdMobBannerSize { Standard, Adaptive };

struct BannerRefreshConfiguration {
    /// Clamped to 1 to 10.
    int bufferSize = 1;
    /// Seconds, clamped to 5 to 150.
    int defaultRate = 30;
    /// By ad source id.
    std::map<std::string, int> sourceRates;
};

/// The banner-refresh add-on's view: it keeps some banners loaded and rotates them while it is shown.
class IRefreshingBannerView {
public:
    virtual ~IRefreshingBannerView() = default;

    virtual void AddListener(AdMobListener listener) = 0;

    /// The view shows as soon as it has a banner, unless it is hidden.
    virtual void Load(const AdMobRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(AdMobAdPosition position) = 0;
    virtual void Destroy() = 0;
};

}  // namespace glimmora
