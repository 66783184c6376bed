/*
 * Answers AdMob calls from the test ad market. A load notes its request, turns the floor into
 * dollars and awaits the market in a detached task, whose result goes out through the back end
 * that preloaders and banner views share. That back end's thread flag is read when an answer is
 * sent, so it can still change while a load is under way.
 */
#include "clients/local/ads/local_admob.h"

namespace glimmora {
namespace {

constexpr double kCentsPerDollar = 100;

double FloorOf(const AdMobRequest& request) {
    const auto cents = request.extras.find(AdMobExtra::kFloor);
    // The extra holds whole cents, so "250" becomes 2.5 dollars. A floor that is missing or
    // unreadable becomes 0.
    return cents == request.extras.end() ? 0 : Strings::ParseInt(cents->second).value_or(0) / kCentsPerDollar;
}

}  // namespace

LocalAdMob::LocalAdMob(const JsonRecord& section, const JsonRecord& ads)
    : market("AdMob", ads), _start("AdMob", section) {}

void LocalAdMob::Initialize(std::function<void(bool)> onInitialized) {
    _backEnd.deliversOnMainThread ? _start.OnMainThread(std::move(onInitialized))
                                  : _start.OnClientThread(std::move(onInitialized));
}

void LocalAdMob::Load(AdKind kind, const std::string& adUnit, const AdMobRequest& request,
                      LoadCallback onLoaded) {
    _backEnd.lastRequests[adUnit] = request;
    Request(kind, adUnit, FloorOf(request), std::move(onLoaded)).Forget();
}

// The unit is taken by value because the coroutine can outlive the call to Load, whose reference
// may be gone when it resumes.
Task<> LocalAdMob::Request(AdKind kind, std::string adUnit, double floor, LoadCallback onLoaded) {
    const Task<std::optional<LocalAd>> request = market.Request(kind, adUnit, floor);
    const std::optional<LocalAd> ad = co_await request;
    if (ad) {
        _backEnd.Deliver([onLoaded, loaded = std::make_shared<LocalAdMobAd>(_backEnd, *ad)] {
            onLoaded(loaded, std::nullopt);
        });
    } else {
        _backEnd.Deliver([onLoaded] { onLoaded(nullptr, ErrorOf(AdEventType::LoadFailed)); });
    }
}

IAdMobPreloader& LocalAdMob::Preloader(AdKind kind) {
    // Built on first use and then kept, so a preload started through one call is found through the
    // next.
    return _preloaders.try_emplace(kind, _backEnd, kind).first->second;
}

std::unique_ptr<IRefreshingBannerView> LocalAdMob::CreateBannerView(
    const std::string& adUnit, AdMobBannerSize size, AdMobAdPosition position,
    const BannerRefreshConfiguration& configuration) {
    const TestBanner look{RotatingBanner::AnchorOf(position), size == AdMobBannerSize::Adaptive};
    return std::make_unique<LocalBannerView>(_backEnd, adUnit, look, configuration);
}

}  // namespace glimmora
