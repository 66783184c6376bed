/*
 * Keeps a list of timed actions and runs those that are due. Two clocks are at work: game time
 * spaces the checks, while the local wall clock decides what is due. The static functions reach
 * the list through `instance`, which `OnCreate` sets, so anything scheduled before that is
 * dropped.
 */
#include "core/scheduling/local_action_scheduler.h"

#include "engine/base/log.h"
#include "engine/platform/locale.h"

namespace glimmora {
namespace {

Ref<LocalActionScheduler> instance;

}  // namespace

void LocalActionScheduler::ScheduleAction(LocalTime time, std::function<void()> action, std::string tag) {
    if (!instance) return;
    Log::Info("Schedule action with tag {} at {}", tag, Locale::FormatDateTime(time));
    instance->_scheduledActions.push_back(
        std::make_shared<ScheduledAction>(ScheduledAction{time, std::move(action), std::move(tag)}));
}

void LocalActionScheduler::CancelAllActions() {
    if (instance) instance->_scheduledActions.clear();
}

void LocalActionScheduler::CancelAllActionsByTag(std::string_view tag) {
    if (!instance) return;
    Log::Info("CancelAllActionByTag");
    std::erase_if(instance->_scheduledActions, [tag](const auto& entry) { return entry->tag == tag; });
}

void LocalActionScheduler::RemoveTimeForAllAction(std::chrono::milliseconds timeSpan) {
    if (!instance) return;
    // Moving an action forward means lowering its due time: one set for 12:00 is due at 11:30
    // after a call with 30 minutes.
    for (const auto& entry : instance->_scheduledActions) entry->time -= timeSpan;
    instance->RunDueActions();
}

void LocalActionScheduler::OnCreate() {
    // Counting from creation puts the first regular check a full `refreshRate` later.
    _last = Clock::GameTime();
    instance = this;
}

void LocalActionScheduler::OnFrame() {
    if (Clock::GameTime() - _last < refreshRate) return;
    _last = Clock::GameTime();
    RunDueActions();
}

void LocalActionScheduler::RunDueActions() {
    const LocalTime now = Clock::LocalNow();
    // A copy, since an action may change the list. An entry that is no longer in the list was cancelled.
    const std::vector newestFirst(_scheduledActions.rbegin(), _scheduledActions.rend());
    for (const auto& entry : newestFirst) {
        // Erased before it runs, so an action that calls `RemoveTimeForAllAction`, and thereby
        // starts a nested pass, is not run twice. The copied list keeps the entry alive meanwhile.
        if (entry->time > now || std::erase(_scheduledActions, entry) == 0) continue;
        Log::Info("scheduled action with tag {} fired at {}", entry->tag, Locale::FormatDateTime(now));
        Log::Guard(entry->action);
    }
}

}  // namespace glimmora
