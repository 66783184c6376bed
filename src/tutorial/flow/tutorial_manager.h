#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "tutorial/flow/tutorial_settings.h"

namespace glimmora {

/// Hears how a tutorial starts, for the analytics.
class TutorialObserver {
public:
    virtual ~TutorialObserver() = default;

    virtual void TutorialStartedEvent() = 0;
    /// Before each step that a resumed tutorial replays.
    virtual void TutorialStepEvent(int stepIndex) = 0;
    /// At every start, when the replay is over and the checkpoint's step is about to run.
    virtual void TutorialCompletedEvent() = 0;
};

/// Plays the steps of a tutorial, and lasts across scene loads. A resumed tutorial replays the steps before
/// its checkpoint, to rebuild what they left behind.
///
/// Its tasks do not fail. A failure is logged and ends the tutorial for this run, with nothing left on the
/// screen, so that the player can always play.
class TutorialManager : public Component {
public:
    /// The newest manager.
    static inline Ref<TutorialManager> Instance;
    /// May be empty. The meta-game fills it in.
    static inline std::shared_ptr<TutorialObserver> Observer;

    /// For the next start.
    void SetSettings(std::shared_ptr<const TutorialSettings> settings) { _settings = std::move(settings); }
    bool HasSettings() const { return _settings != nullptr; }

    /// Starts or resumes that tutorial, unless it is finished.
    Task<> StartTutorial(std::string name);
    /// Runs the next step and yields true, or finishes the tutorial and yields false.
    Task<bool> GoToNextStep();

protected:
    void OnCreate() override;

private:
    Task<> Resume(std::string name);
    Task<> ProcessCurrentStepActions();
    Task<> ProcessStepActions(const TutorialStep* step, bool isReplay);
    void GiveUp(const std::exception_ptr& failure);

    std::shared_ptr<const TutorialSettings> _settings;
    /// Keeps the steps that were under way from showing anything more.
    bool _hasGivenUp = false;
};

}  // namespace glimmora
