#pragma once

#include <optional>

#include "clients/local/local_screens.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/pause.h"

namespace glimmora {

/// Runs a full-screen test ad on real time, with the game paused. The ad can be closed after a second, by the
/// back key too; a rewarded one is watched after three.
class TestAdPlayer : public Component {
public:
    explicit TestAdPlayer(FullScreenTestAd ad) : _ad(std::move(ad)) {}

    Event<> becameClosable;
    /// The seconds that are left, and the share that has been played.
    Event<float, float> progressed;
    Event<> finished;

    /// Destroys the object, unless it is too early.
    void Close();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { _pause.reset(); }

private:
    Routine Play();

    FullScreenTestAd _ad;
    std::optional<Pause> _pause;
    bool _closable = false;
};

}  // namespace glimmora
