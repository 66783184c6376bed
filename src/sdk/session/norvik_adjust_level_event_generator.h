#pragma once

#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/scene/component.h"
#include "sdk/remote/remote_records.h"

namespace glimmora {

/// A designers' tool: turns its lists into the texts of the two level-event parameters, in the log and on
/// the clipboard.
class NorvikAdjustLevelEventGenerator : public Component {
public:
    void GenerateJsonFromLevelEventsList() const { HandOut(levelEvents.ToJson()); }
    void GenerateJsonFromLevelEventRetentionBased() const { HandOut(levelEventRetentionBased.ToJson()); }

    NorvikAdjustLevelEventContainer levelEvents;
    NorvikAdjustLevelEventRetentionBasedContainer levelEventRetentionBased;

private:
    static void HandOut(const std::string& json) {
        Log::Info(json);
        Host::SetClipboard(json);
    }
};

}  // namespace glimmora
