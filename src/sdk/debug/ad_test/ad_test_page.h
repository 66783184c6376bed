#pragma once

#include "engine/scene/component.h"

namespace glimmora {

/// A page of the scene in which a developer tries the SDK without the game.
class AdTestPage : public Component {
protected:
    AdTestPage() = default;

    /// Called once, when the remote configuration has been fetched or has failed.
    virtual void Init() = 0;

    void OnCreate() override;

private:
    void InitOnce();

    bool _isInitialized = false;
};

}  // namespace glimmora
