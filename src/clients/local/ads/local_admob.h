#pragma once

#include "clients/ads/admob_client.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Stands in for the AdMob network.
class LocalAdMob : public IAdMobClient {
public:
    explicit LocalAdMob(const JsonRecord& section) : _start("AdMob", section) {}

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override {
        requestConfiguration = configuration;
    }
    void SetDeliverOnMainThread(bool enabled) override { _deliverOnMainThread = enabled; }
    void Initialize(std::function<void(bool)> onInitialized) override {
        _deliverOnMainThread ? _start.OnMainThread(std::move(onInitialized))
                             : _start.OnClientThread(std::move(onInitialized));
    }
    void RunInNextFrame(std::function<void()> action) override { MainThread::Post(std::move(action)); }

    /// What the SDK has set.
    std::optional<AdRequestConfiguration> requestConfiguration;

private:
    Responder _start;
    bool _deliverOnMainThread = true;
};

}  // namespace glimmora
