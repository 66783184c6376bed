#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "clients/ads/ad_types.h"
#include "clients/local/local_screens.h"
#include "engine/async/task.h"
#include "engine/base/json_record.h"

namespace glimmora {

/// Who sold an ad.
struct AdSource {
    std::string id;
    std::string name;
};

struct LocalAd {
    AdKind kind = AdKind::Banner;
    std::string adUnit;
    AdSource source;
    /// US dollars.
    double revenue = 0;
    bool failsToDisplay = false;
};

/// What a local network says of a failure; empty for any other event.
AdError ErrorOf(AdEventType type);

/// The advertisers behind a local network. The section "ads" of the services file says which requests they
/// fill, how fast and at what price. Main thread only.
class AdMarket : public Tracked {
public:
    AdMarket(std::string network, const JsonRecord& section);

    /// Replaces the terms for later requests.
    void Configure(const JsonRecord& section);

    /// Ends in a later frame, with no ad for an empty unit id or a `floor`, in US dollars for a thousand
    /// impressions, that is above the price.
    Task<std::optional<LocalAd>> Request(AdKind kind, std::string adUnit, double floor = 0);

    /// Puts an interstitial or a rewarded ad on the screen, and tells what becomes of it.
    void Play(const LocalAd& ad, const std::function<void(AdEventType)>& onEvent);
    void CountImpression(const LocalAd& ad);

    const AdUnitReport& ReportOf(const std::string& adUnit) { return Report(adUnit); }
    void OpenInspector(const std::function<void()>& onClosed) const;

private:
    struct Terms {
        /// Takes over what `record` names.
        Terms With(const JsonRecord& record) const;

        double delay = 0;
        float jitter = 0;
        float fill = 1;
        float displayFailure = 0;
        double revenue = 0;
    };

    Terms TermsFor(AdKind kind, const std::string& adUnit) const;
    AdUnitReport& Report(const std::string& adUnit);

    std::string _network;
    std::map<AdKind, Terms> _formats;
    std::map<std::string, JsonRecord> _units;
    std::vector<AdSource> _sources;
    std::map<std::string, AdUnitReport> _reports;
};

}  // namespace glimmora
