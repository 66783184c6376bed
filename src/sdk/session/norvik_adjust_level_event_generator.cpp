/*
 * Each generate method serializes one list to JSON and leaves the output to HandOut.
 */
#include "sdk/session/norvik_adjust_level_event_generator.h"

#include "engine/base/log.h"
#include "engine/platform/host.h"

namespace glimmora {
namespace {

void HandOut(const std::string& json) {
    Log::Info(json);
    // Replaces what the clipboard held, so the first text must be pasted before the second is
    // generated.
    Host::SetClipboard(json);
}

}  // namespace

void NorvikAdjustLevelEventGenerator::GenerateJsonFromLevelEventsList() const {
    HandOut(levelEvents.ToJson());
}

void NorvikAdjustLevelEventGenerator::GenerateJsonFromLevelEventRetentionBased() const {
    HandOut(levelEventRetentionBased.ToJson());
}

}  // namespace glimmora
