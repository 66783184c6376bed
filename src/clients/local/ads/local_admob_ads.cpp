/*
 * Wraps the local market's ads and events as AdMob's ads, preloads and banner views. Each object
 * refers to the shared back end and sends its events through Deliver, so a listener doesn't run
 * inside the call that caused the event. A preloader keeps one buffer for each preload id, and a
 * banner view passes its look and visibility on to a RotatingBanner.
 */
#include "clients/local/ads/local_admob_ads.h"

#include <cmath>

#include "clients/local/client_thread.h"

namespace glimmora {
namespace {

constexpr double kMicrosPerDollar = 1e6;

}  // namespace

void LocalAdMobBackEnd::Deliver(std::function<void()> answer) const {
    deliversOnMainThread ? MainThread::Post(std::move(answer)) : ClientThread::RunAfter(0, std::move(answer));
}

void LocalAdMobBackEnd::Deliver(const AdMobListener& listener, AdEventType type, const LocalAd& ad) const {
    // Revenue becomes whole micros: 0.0123 dollars gives 12300. Value and reward are filled in for
    // every type, so their presence doesn't mean that anything was paid or earned.
    const AdMobEvent event{.type = type,
                           .response = {ad.source.name},
                           .value = {std::llround(ad.revenue * kMicrosPerDollar), "USD"},
                           .reward = {"Reward", 1},
                           .error = ErrorOf(type)};
    Deliver([listener, event] { listener(event); });
}

void LocalAdMobAd::Show(AdMobListener listener) {
    // The callback holds a copy of the ad and the back end, not this object, which may be released
    // while the ad plays.
    _backEnd.market.Play(_ad, [&backEnd = _backEnd, ad = _ad, listener](AdEventType type) {
        backEnd.Deliver(listener, type, ad);
    });
    // Comes after Play, which would otherwise be given an ad that is marked to fail. A second Show
    // does pass on such an ad.
    Destroy();
}

void LocalPreloader::Start(const std::string& preloadId, const PreloadConfiguration& configuration,
                           Listener listener) {
    _backEnd.lastRequests[configuration.adUnitId] = configuration.request;
    const auto onAnswer = [this, preloadId](const std::optional<LocalAd>& ad) {
        Tell(ad ? PreloadEvent{PreloadEvent::Type::Preloaded, preloadId}
                : PreloadEvent{PreloadEvent::Type::Failed, preloadId, ErrorOf(AdEventType::LoadFailed)});
    };
    // The listener first: the buffer may answer while it is being made.
    Preload& preload = _preloads[preloadId];
    preload.listener = std::move(listener);
    // Starting an id again replaces its listener and buffer. The old buffer is released only once
    // the new one is built.
    preload.buffer = std::make_unique<AdBuffer>(_backEnd.market, _kind, configuration.adUnitId,
                                                configuration.bufferSize, onAnswer);
}

bool LocalPreloader::IsAdAvailable(const std::string& preloadId) const {
    return _preloads.contains(preloadId) && !_preloads.at(preloadId).buffer->IsEmpty();
}

std::shared_ptr<IAdMobAd> LocalPreloader::TakeAd(const std::string& preloadId) {
    if (!IsAdAvailable(preloadId)) return nullptr;
    AdBuffer& buffer = *_preloads.at(preloadId).buffer;
    auto ad = std::make_shared<LocalAdMobAd>(_backEnd, *buffer.Take());
    // Asked after Take, so the event says that the ad handed out was the last one in the buffer.
    if (buffer.IsEmpty()) Tell({PreloadEvent::Type::Exhausted, preloadId});
    return ad;
}

void LocalPreloader::Tell(const PreloadEvent& event) const {
    // The listener is copied, so the preload may be erased before the answer runs. The id must
    // still be known at this point, because at throws for an unknown one.
    _backEnd.Deliver([listener = _preloads.at(event.preloadId).listener, event] { listener(event); });
}

LocalBannerView::LocalBannerView(LocalAdMobBackEnd& backEnd, std::string adUnit, const TestBanner& look,
                                 BannerRefreshConfiguration configuration)
    : _backEnd(backEnd), _adUnit(std::move(adUnit)), _look(look), _configuration(std::move(configuration)) {}

void LocalBannerView::Load(const AdMobRequest& request) {
    _backEnd.lastRequests[_adUnit] = request;
    // A repeated Load only replaces the noted request, since the running banner goes on loading by
    // itself.
    if (_banner) return;
    _banner.emplace(_backEnd.market, _adUnit, _configuration, [this](AdEventType type, const LocalAd& ad) {
        for (const AdMobListener& listener : _listeners) _backEnd.Deliver(listener, type, ad);
    });
    _banner->SetLook(_look);
    _banner->SetVisible(_visible);
}

void LocalBannerView::SetPosition(AdMobAdPosition position) {
    _look.anchor = RotatingBanner::AnchorOf(position);
    if (_banner) _banner->SetLook(_look);
}

void LocalBannerView::Destroy() {
    // Hides the banner while it still exists, as RotatingBanner demands. This also leaves _visible
    // false, so after a new Load the banner stays hidden until Show.
    Hide();
    _banner.reset();
}

void LocalBannerView::SetVisible(bool visible) {
    _visible = visible;
    if (_banner) _banner->SetVisible(visible);
}

}  // namespace glimmora
