#pragma once

#include "engine/base/event.h"
#include "tutorial/guidance/guidance_data.h"

/// The queue of the tutorial's messages, which are shown one at a time.
namespace glimmora::GuidanceModel {

/// Messages were added or cleared.
inline Event<> Updated;
/// Follows `Updated` when messages were added, with the current one.
inline Event<std::shared_ptr<const AGuidanceData>> Opened;
/// The last message was tapped away.
inline Event<std::shared_ptr<const AGuidanceData>> Closed;

/// Stamps them with the step, appends them, and goes back to the oldest message in the queue.
void AddGuidances(int step, const GuidanceList& data);
void ClearGuidances();

/// Empty when the queue is, or has been gone through.
std::shared_ptr<const AGuidanceData> CurrentGuidance();
int CurrentGuidanceIndex();
/// False when there is none.
bool GoToNextGuidance();

}  // namespace glimmora::GuidanceModel
