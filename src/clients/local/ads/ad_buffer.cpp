/*
 * Keeps a queue of loaded ads full with a single refill loop, which the constructor starts and
 * `Take` starts again once it has ended.
 */
#include "clients/local/ads/ad_buffer.h"

#include "engine/async/delay.h"

namespace glimmora {
namespace {

constexpr double kRetrySeconds = 5;

}  // namespace

AdBuffer::AdBuffer(AdMarket& market, AdKind kind, std::string adUnit, int size, OnAnswer onAnswer)
    : _market(market), _kind(kind), _adUnit(std::move(adUnit)), _size(size), _onAnswer(std::move(onAnswer)) {
    Refill().Forget();
}

std::optional<LocalAd> AdBuffer::Take() {
    if (_ads.empty()) return std::nullopt;
    LocalAd ad = std::move(_ads.front());
    _ads.pop_front();
    // A running loop compares the size again on its next pass and so replaces this ad too; a
    // second loop would load more than `_size`.
    if (!_refilling) Refill().Forget();
    return ad;
}

Task<> AdBuffer::Refill() {
    _refilling = true;
    while (std::ssize(_ads) < _size) {
        const Task<std::optional<LocalAd>> request = _market.Request(_kind, _adUnit);
        const std::optional<LocalAd> ad = co_await request;
        if (ad) _ads.push_back(*ad);
        // Told after the ad is stored, so a listener can take it at once.
        _onAnswer(ad);
        if (!ad) co_await Delay(kRetrySeconds);
    }
    _refilling = false;
}

}  // namespace glimmora
