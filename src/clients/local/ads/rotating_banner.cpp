/*
 * Rotates the ads of one banner. A buffer loads ads ahead and reports each load, while a routine
 * counts down once a frame and calls ShowNext, which reports the impression and the revenue. The
 * screen is given the look and not the ad, so it is updated for a change of visibility or look and
 * for the first ad, but not at each rotation.
 */
#include "clients/local/ads/rotating_banner.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/rect_transform.h"

namespace glimmora {
namespace {

constexpr int kLargestBuffer = 10;
constexpr int kShortestRate = 5;
constexpr int kLongestRate = 150;

void Clamp(int& value, int min, int max, std::string_view what) {
    // The new value is worked out before exchange swaps it in and returns the old one. A rate of 3
    // thus becomes 5 while given stays 3, and the warning can name both.
    const int given = std::exchange(value, std::clamp(value, min, max));
    if (given != value) {
        Log::Warning("The banner's {} must be from {} to {}: {} is used for {}", what, min, max, value,
                     given);
    }
}

BannerRefreshConfiguration Clamped(BannerRefreshConfiguration configuration) {
    Clamp(configuration.bufferSize, 1, kLargestBuffer, "buffer size");
    Clamp(configuration.defaultRate, kShortestRate, kLongestRate, "refresh rate");
    for (auto& [source, rate] : configuration.sourceRates) {
        Clamp(rate, kShortestRate, kLongestRate, "refresh rate of source " + source);
    }
    return configuration;
}

}  // namespace

// The buffer may answer while it is being made, and its size comes from the clamped configuration.
// Both _onEvent and _configuration must therefore stay declared before _buffer.
RotatingBanner::RotatingBanner(AdMarket& market, const std::string& adUnit,
                               BannerRefreshConfiguration configuration, OnEvent onEvent)
    : _market(market),
      _configuration(Clamped(std::move(configuration))),
      _onEvent(std::move(onEvent)),
      _buffer(market, AdKind::Banner, adUnit, _configuration.bufferSize,
              [this, adUnit](const std::optional<LocalAd>& ad) {
                  _onEvent(ad ? AdEventType::Loaded : AdEventType::LoadFailed,
                           ad.value_or(LocalAd{.adUnit = adUnit}));
              }) {
    Routines::Start(*this, Rotate());
}

Vec2 RotatingBanner::AnchorOf(BannerPosition position) {
    using namespace Anchor;
    // In the order of each enumeration.
    constexpr std::array kMax{kTopLeft, kTop,        kTopRight, kLeft,       kCenter,
                              kRight,   kBottomLeft, kBottom,   kBottomRight};
    constexpr std::array kAdMob{kTop, kTopLeft, kTopRight, kCenter, kBottom, kBottomLeft, kBottomRight};
    // The same number means different places: 4 is the centre for MAX but the bottom for AdMob.
    // Beyond the end of a table, at throws.
    const auto index = std::visit([](auto place) { return static_cast<std::size_t>(place); }, position);
    return std::holds_alternative<MaxBannerPosition>(position) ? kMax.at(index) : kAdMob.at(index);
}

void RotatingBanner::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible) UpdateScreen();
}

void RotatingBanner::SetLook(const TestBanner& look) {
    _look = look;
    // While hidden, the look is only noted; SetVisible passes it on later.
    if (_visible) UpdateScreen();
}

Routine RotatingBanner::Rotate() {
    while (true) {
        co_await NextFrame();
        if (!_visible || Clock::Delta() == 0) continue;
        _secondsLeft -= Clock::Delta();
        // The count starts at 0, so the first ad needn't wait for a rate to pass. It runs below 0
        // while the buffer is empty, and the next ad then goes up in the first counted frame that
        // finds one.
        if (_secondsLeft <= 0 && !_buffer.IsEmpty()) ShowNext();
    }
}

void RotatingBanner::ShowNext() {
    // The buffer must hold an ad, as Rotate has checked, because _current is dereferenced below.
    const bool isFirst = !std::exchange(_current, _buffer.Take());
    const auto rate = _configuration.sourceRates.find(_current->source.id);
    // Sets the time afresh, so an overrun isn't carried over. With a default of 60 and a rate of
    // 30 for this source, the ad stays for 30 seconds.
    _secondsLeft = rate == _configuration.sourceRates.end() ? _configuration.defaultRate : rate->second;
    if (isFirst) UpdateScreen();

    _market.CountImpression(*_current);
    _onEvent(AdEventType::Impression, *_current);
    _onEvent(AdEventType::RevenuePaid, *_current);
}

void RotatingBanner::UpdateScreen() const {
    if (!LocalScreens::setBanner) return;
    // A banner that is visible but has no ad yet counts as nothing to show, just like a hidden
    // one.
    LocalScreens::setBanner(_visible && _current ? std::optional(_look) : std::nullopt);
}

}  // namespace glimmora
