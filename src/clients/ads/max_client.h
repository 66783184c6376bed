#pragma once

#include <functional>
#include <string>

#include "clients/ads/ad_types.h"
#include "clients/ads/banner_position.h"
#include "engine/base/color.h"

namespace glimmora {

/// The keys of a unit's parameters.
namespace MaxParameter {
/// The lowest price to accept, as a decimal number; empty for any price.
inline constexpr const char* kFloor = "jC7Fp";
inline constexpr const char* kDisableAutoRetries = "disable_auto_retries";
inline constexpr const char* kAdaptiveBanner = "adaptive_banner";
inline constexpr const char* kAmazonResponse = "amazon_ad_response";
inline constexpr const char* kAmazonError = "amazon_ad_error";
}  // namespace MaxParameter

struct MaxAdInfo {
    std::string adUnit;
    std::string networkName;
    std::string format;
    std::string placement;
    /// US dollars for one impression.
    double revenue = 0;
};

struct MaxAdEvent {
    AdEventType type;
    /// A failed load has only the unit.
    MaxAdInfo ad;
    AdError error;
};

/// The AppLovin MAX mediation network. Calls are made on the main thread. Answers may come on any; the ad
/// events all come on the same one, in order.
class IMaxClient {
public:
    using Listener = std::function<void(const MaxAdEvent&)>;

    virtual ~IMaxClient() = default;

    virtual std::string Version() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void Initialize(std::function<void(bool success)> onInitialized) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// Listeners hear every unit of that kind, in the order they were added, for the rest of the run.
    virtual void AddListener(AdKind kind, Listener listener) = 0;
    /// Both go with every later load of the unit. A local parameter is for the adapters on the device.
    virtual void SetUnitParameter(const std::string& adUnit, const std::string& key,
                                  const std::string& value) = 0;
    virtual void SetUnitLocalParameter(const std::string& adUnit, const std::string& key,
                                       const std::string& value) = 0;

    // Interstitials and rewarded ads. A unit holds one ad at a time.
    virtual void Load(AdKind kind, const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(AdKind kind, const std::string& adUnit, const std::string& placement) = 0;

    // Banners load and refresh by themselves, and start hidden. Calls for one that does not exist are lost.
    virtual bool IsTablet() const = 0;
    virtual void CreateBanner(const std::string& adUnit, MaxBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
    virtual void MoveBanner(const std::string& adUnit, MaxBannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
};

}  // namespace glimmora
