#pragma once

#include <functional>
#include <string>

namespace glimmora {

/// The AppLovin MAX mediation network. Calls are made on the main thread; answers may come on any.
class IMaxClient {
public:
    virtual ~IMaxClient() = default;

    virtual std::string Version() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void Initialize(std::function<void(bool success)> onInitialized) = 0;
};

}  // namespace glimmora
