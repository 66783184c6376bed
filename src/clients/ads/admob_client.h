#pragma once

#include <functional>

namespace glimmora {

enum class AdContentRating { G, PG, T, MA };

struct AdRequestConfiguration {
    bool childDirected = false;
    AdContentRating maxContentRating = AdContentRating::G;
};

/// The AdMob mediation network. Calls are made on the main thread.
class IAdMobClient {
public:
    virtual ~IAdMobClient() = default;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    /// When off, answers come on the client's own threads.
    virtual void SetDeliverOnMainThread(bool enabled) = 0;
    /// The answer says whether the network reported a status.
    virtual void Initialize(std::function<void(bool hasStatus)> onInitialized) = 0;

    /// The client's event executor: runs `action` on the main thread in the next frame. Any thread may call
    /// it.
    virtual void RunInNextFrame(std::function<void()> action) = 0;
};

}  // namespace glimmora
