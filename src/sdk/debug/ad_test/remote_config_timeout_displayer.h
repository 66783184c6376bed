#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace glimmora {

/// Says whether the remote configuration has arrived, and when or why not.
class RemoteConfigTimeoutDisplayer : public Component {
public:
    Ref<Image> bg;
    Ref<Label> txt;

private:
    void OnCreate() override;
    void ShowOutcome();
};

}  // namespace glimmora
