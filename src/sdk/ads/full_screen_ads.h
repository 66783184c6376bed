/*
 * Wraps a loader in the ad interface the game uses, one template for each format. `LoadedAd` owns
 * the loader and forwards the common calls to it. An interstitial passes the display rules before
 * it reaches the loader's `Show`, while a rewarded ad goes there directly. Readiness is the
 * loader's answer alone, so a ready interstitial can still be refused.
 */
#pragma once

#include "sdk/ads/display_rules.h"
#include "sdk/ads/full_screen_loader.h"

// A `FullScreenLoader` in the shape of each of its two formats.

namespace glimmora {

// `Loader` must be constructible from a kind, the ids and the environment, in that order.
template <class Format, AdKind kind, class Loader>
class LoadedAd : public Format {
public:
    LoadedAd(AdUnitIds units, const AdEnvironment& environment)
        : _context(environment.context), _loader(kind, std::move(units), environment) {}

    void InitializeAd() override { _loader.InitializeAd(); }
    void LoadAd() override { _loader.LoadAd(); }
    void DestroyAd() override { _loader.DestroyAd(); }
    Loader& GetLoader() { return _loader; }

protected:
    // Only a reference, so the context has to outlive the ad.
    const IAdContext& _context;
    Loader _loader;
};

/// Which outcomes an interstitial's `success` callback is told of.
enum class Tells { Nothing, Refusals, Everything };

template <class Loader, Tells tells>
class InterstitialOf final : public LoadedAd<NorvikInterstitialAd, AdKind::Interstitial, Loader> {
public:
    using InterstitialOf::LoadedAd::LoadedAd;

    // `this->` is required because the base depends on the template arguments, and a bare
    // `_loader` would not be found in it.
    bool IsInterstitialReady() const override { return this->_loader.IsReady(); }

    bool ShowAd(const std::string& placement, bool bypassRemoteConfigRules,
                std::function<void(bool)> success) override {
        if (InterstitialRefusal(this->_context, bypassRemoteConfigRules) != AdRefusal::None) {
            if (success && tells != Tells::Nothing) success(false);
            return false;
        }
        // With `Refusals` the callback is dropped here, so it hears false from the rules above but
        // nothing about the show itself.
        return this->_loader.Show({placement, tells == Tells::Everything ? std::move(success) : nullptr});
    }
};

template <class Loader>
class RewardedOf final : public LoadedAd<NorvikRewardedAd, AdKind::Rewarded, Loader> {
public:
    using RewardedOf::LoadedAd::LoadedAd;

    bool IsRewardedReady() const override { return this->_loader.IsReady(); }

    bool ShowAd(const std::string& placement, bool doNotResetInterstitialCooldown,
                OnAdClosedCallback success) override {
        // The braces fill `AdShow` by position, so its fields must keep their order. The last one,
        // `rewardEarned`, starts as false.
        return this->_loader.Show({placement, std::move(success), doNotResetInterstitialCooldown});
    }
};

}  // namespace glimmora
