#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/scene/component.h"

namespace glimmora {

struct ScheduledAction {
    LocalTime time;
    std::function<void()> action;
    std::string tag;
};

/// Runs actions once the local wall clock has reached their time; of those due together, the one scheduled
/// last runs first.
///
/// The static functions act on the newest scheduler, and do nothing without one. An action may call them:
/// what it cancels does not run, and what it schedules waits for the next check.
class LocalActionScheduler : public Component {
public:
    /// Seconds of game time between checks.
    float refreshRate = 10;

    static void ScheduleAction(LocalTime time, std::function<void()> action, std::string tag = "default");
    static void CancelAllActions();
    static void CancelAllActionsByTag(std::string_view tag);
    /// Brings every action forward by `timeSpan`, and checks at once.
    static void RemoveTimeForAllAction(std::chrono::milliseconds timeSpan);

private:
    void OnCreate() override;
    void OnFrame() override;

    void RunDueActions();

    std::vector<std::shared_ptr<ScheduledAction>> _scheduledActions;
    double _last = 0;
};

}  // namespace glimmora
