/*
 * Simulates an ad network: it decides after a delay whether a request is filled, then plays the ad
 * and keeps a report for each unit. Terms are layered, with built-in defaults under the section's
 * own values, then the format's, then the unit's. `Request` fixes an ad's price and whether its
 * display will fail, and `Play` only acts on that. Reports outlast a new `Configure`.
 */
#include "clients/local/ads/ad_market.h"

#include "engine/async/delay.h"
#include "engine/base/random.h"

namespace glimmora {
namespace {

constexpr double kImpressionsPerPrice = 1000;

/// A certain outcome draws nothing, so that the default settings leave the game's own draws as they are.
bool Happens(float chance) {
    return chance >= 1 || (chance > 0 && Random::Real(0, 1) < chance);
}

}  // namespace

AdError ErrorOf(AdEventType type) {
    if (type == AdEventType::LoadFailed) return {"NoFill", "No ad is on offer for this request"};
    if (type == AdEventType::DisplayFailed) return {"DisplayFailed", "The ad could not be displayed"};
    return {};
}

AdMarket::Terms AdMarket::Terms::With(const JsonRecord& record) const {
    return {record.Get("delay", delay), record.Get("jitter", jitter), record.Get("fill", fill),
            record.Get("display_failure", displayFailure), record.Get("revenue", revenue)};
}

AdMarket::AdMarket(std::string network, const JsonRecord& section) : _network(std::move(network)) {
    Configure(section);
}

void AdMarket::Configure(const JsonRecord& section) {
    const Terms common = Terms().With(section);
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::MRec}) {
        // The format's section is its name in lower case, such as "mrec" for `MRec`.
        _formats[kind] = common.With(section.Child(Strings::ToLowerAscii(NameOf(kind))));
    }
    _units.clear();
    for (const JsonRecord& unit : section.List("units")) {
        common.With(unit);  // A wrong setting is reported now, and not at the unit's first load.
        _units.insert_or_assign(unit.Get<std::string>("id"), unit);
    }
    _sources.clear();
    for (const JsonRecord& source : section.List("sources")) {
        _sources.push_back({source.Get<std::string>("id"), source.Get<std::string>("name")});
    }
    // The list must never be empty, since `Request` takes a remainder by its size.
    if (_sources.empty()) _sources.push_back({"0", "Test ads"});
}

AdMarket::Terms AdMarket::TermsFor(AdKind kind, const std::string& adUnit) const {
    const auto unit = _units.find(adUnit);
    // The unit's record is applied over the terms of the requested kind, so whatever it leaves out
    // depends on that kind.
    return unit == _units.end() ? _formats.at(kind) : _formats.at(kind).With(unit->second);
}

AdUnitReport& AdMarket::Report(const std::string& adUnit) {
    // An existing report is kept. References into a map stay valid when other units are added,
    // which `Request` relies on across its wait.
    return _reports.try_emplace(adUnit, AdUnitReport{.adUnit = adUnit}).first->second;
}

Task<std::optional<LocalAd>> AdMarket::Request(AdKind kind, std::string adUnit, double floor) {
    AdUnitReport& report = Report(adUnit);
    ++report.requests;
    report.floor = floor;

    // Copied before the wait, so a `Configure` in the meantime does not alter this request's
    // terms.
    const Terms terms = TermsFor(kind, adUnit);
    const double seconds = terms.delay + (terms.jitter > 0 ? Random::Real(0, terms.jitter) : 0);
    const Task<> delay = seconds > 0 ? Delay(seconds) : DelayOneFrame();
    co_await delay;

    // The floor is for a thousand impressions and the revenue for one: at 0.02 a floor of 20
    // corresponds to the price, and 25 is refused. With both at zero the request passes.
    const bool affordable = floor <= terms.revenue * kImpressionsPerPrice;
    // The draw comes last, so a request that is refused anyway uses up no random number.
    if (adUnit.empty() || !affordable || !Happens(terms.fill)) co_return std::nullopt;
    // Each unit goes round the sources by its own count of fills: with two sources it gets the
    // first, the second, then the first again.
    const AdSource& source = _sources[report.fills++ % _sources.size()];
    const LocalAd ad{kind, adUnit, source, terms.revenue, Happens(terms.displayFailure)};
    co_return ad;
}

void AdMarket::Play(const LocalAd& ad, const std::function<void(AdEventType)>& onEvent) {
    if (ad.failsToDisplay) return onEvent(AdEventType::DisplayFailed);
    // Counted before the events, so that a listener that reads the report finds this impression in
    // it.
    CountImpression(ad);
    onEvent(AdEventType::Displayed);
    onEvent(AdEventType::RevenuePaid);

    // Each callback holds its own copy of `onEvent`, because the screen may call it after `Play`
    // has returned.
    const auto tell = [&onEvent](AdEventType type) { return [onEvent, type] { onEvent(type); }; };
    const FullScreenTestAd screen{ad.kind == AdKind::Rewarded, tell(AdEventType::Clicked),
                                  tell(AdEventType::RewardEarned), tell(AdEventType::Hidden)};
    if (LocalScreens::showFullScreenAd) return LocalScreens::showFullScreenAd(screen);
    // With no screen installed the ad counts as watched to the end: the reward and the closing are
    // told before `Play` returns, and no click is.
    if (screen.rewarded) screen.onWatched();
    screen.onClosed();
}

void AdMarket::CountImpression(const LocalAd& ad) {
    AdUnitReport& report = Report(ad.adUnit);
    ++report.impressions;
    report.revenue += ad.revenue;
}

void AdMarket::OpenInspector(const std::function<void()>& onClosed) const {
    if (!LocalScreens::showAdInspector) return onClosed();
    std::vector<AdUnitReport> units;
    for (const auto& [adUnit, report] : _reports) units.push_back(report);
    LocalScreens::showAdInspector(_network, units, onClosed);
}

}  // namespace glimmora
