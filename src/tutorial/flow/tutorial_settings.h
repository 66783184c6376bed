#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"

namespace glimmora {

/// One thing that a step of a tutorial does.
class TutorialAction {
public:
    virtual ~TutorialAction() = default;

    /// The step goes on when the task has ended. In a replay, only actions that rebuild what later steps
    /// rely on do anything.
    virtual Task<> Process(bool isReplay) = 0;
    /// For logs.
    virtual std::string ToString() const;
};

struct TutorialActionHolder {
    std::string name;
    bool enabled = true;
    std::shared_ptr<TutorialAction> action;

    std::string ToString() const;
};

struct TutorialStep {
    std::string debugSummary = "Use this field to store information on the step";
    /// A step without a list, unlike one with an empty list, announces nothing and never triggers.
    std::optional<std::vector<TutorialActionHolder>> actions;
    /// A restart resumes here once the step was entered.
    bool IsCheckpoint = false;
    /// The next step follows as soon as the actions are done.
    bool IsStepTrigger = false;

    std::string ToString() const;
};

struct TutorialSequence {
    /// Keys the checkpoint.
    std::string name;
    std::vector<TutorialStep> steps;

    int StepCount() const { return static_cast<int>(steps.size()); }
};

struct TutorialNamePair {
    std::string Name;
    std::shared_ptr<const TutorialSequence> Sequence;
};

/// A designer's hook for reporting steps. The tutorial itself reports through `TutorialObserver`.
class EventProvider {
public:
    virtual ~EventProvider() = default;
    virtual void Send(std::string_view name, int stepIndex, const TutorialStep& step) = 0;
};

/// Sends nothing.
class GAEventProvider : public EventProvider {
public:
    void Send(std::string_view, int, const TutorialStep&) override {}
};

/// The tutorials of the game, by name.
struct TutorialSettings {
    std::vector<TutorialNamePair> tutorials;
    /// A failing step also goes to the exception log.
    bool IsDebug = false;
    std::shared_ptr<EventProvider> eventProvider;

    /// Throws `std::out_of_range` when no tutorial has that name.
    std::shared_ptr<const TutorialSequence> GetTutorial(std::string_view name) const;
};

}  // namespace glimmora
