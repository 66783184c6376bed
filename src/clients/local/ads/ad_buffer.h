#pragma once

#include <deque>

#include "clients/local/ads/ad_market.h"

namespace glimmora {

/// Keeps so many ads of one unit loaded for as long as it lives, asking for one at a time and waiting a
/// while after a failure.
class AdBuffer : public Tracked {
public:
    /// Hears each answer of the market: an ad, or none.
    using OnAnswer = std::function<void(const std::optional<LocalAd>&)>;

    AdBuffer(AdMarket& market, AdKind kind, std::string adUnit, int size, OnAnswer onAnswer);
    AdBuffer(const AdBuffer&) = delete;
    AdBuffer& operator=(const AdBuffer&) = delete;

    bool IsEmpty() const { return _ads.empty(); }
    /// The oldest ad, if there is one.
    std::optional<LocalAd> Take();

private:
    Task<> Refill();

    AdMarket& _market;
    AdKind _kind;
    std::string _adUnit;
    int _size;
    OnAnswer _onAnswer;
    std::deque<LocalAd> _ads;
    bool _refilling = false;
};

}  // namespace glimmora
