#pragma once

#include <map>

#include "clients/ads/max_client.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Stands in for the MAX network. Its start answers on the clients' thread.
class LocalMax : public IMaxClient {
public:
    explicit LocalMax(const JsonRecord& section) : _start("MAX", section) {}

    std::string Version() const override { return "local"; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        extraParameters[key] = value;
    }
    void SetVerboseLogging(bool enabled) override { verboseLogging = enabled; }
    void Initialize(std::function<void(bool)> onInitialized) override {
        _start.OnClientThread(std::move(onInitialized));
    }

    /// What the SDK has set.
    std::string userId;
    std::map<std::string, std::string> extraParameters;
    bool verboseLogging = false;

private:
    Responder _start;
};

}  // namespace glimmora
