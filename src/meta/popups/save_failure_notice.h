#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"

namespace glimmora {

/// Tells the player once in a run, when saving first fails, that their progress is not being kept; the game
/// plays on meanwhile. A tap on the notice puts it away, rather than reaching what it covers. Once saving
/// works again it says nothing more, and takes the notice away if it is still up.
class SaveFailureNotice : public Component {
public:
    /// What is shown, on an object of its own that starts inactive.
    Ref<CanvasGroup> notice;
    /// Covers the notice.
    Ref<Button> dismiss;
    /// How long it stays up, in game time: an ad in front of it does not use them up.
    float seconds = 6;
    float fadeSeconds = 0.3f;
    /// Where it waits to be told: a loading screen may outlast it.
    std::vector<std::string> quietScenes;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Show();
    void Hide();

    enum class Phase { Watching, Telling, Done };
    Phase _phase = Phase::Watching;
    double _hideAt = 0;
    Tween _fade;
};

}  // namespace glimmora
