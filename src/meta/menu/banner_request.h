#pragma once

#include "engine/scene/component.h"

namespace glimmora {

/// Asks the SDK for the banner once on behalf of a screen, but never while a tutorial runs.
class BannerRequest : public Component {
public:
    /// How much of its doing goes to the log.
    enum class Trace { None, Attempts, AttemptsAndWaits };

    explicit BannerRequest(Trace trace = Trace::None) : _trace(trace) {}

    /// Tries as soon as the SDK is ready, which may be now.
    void ShowWhenSdkReady();
    /// During a tutorial it tries again at each of the tutorial's updates.
    void TryShowBanner();

private:
    Trace _trace;
    bool _isShowingBanner = false;
};

}  // namespace glimmora
