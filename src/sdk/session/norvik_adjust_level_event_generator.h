#pragma once

#include "engine/scene/component.h"
#include "sdk/remote/remote_records.h"

namespace glimmora {

/// A designers' tool: turns its lists into the texts of the two level-event parameters, in the log and on
/// the clipboard.
class NorvikAdjustLevelEventGenerator : public Component {
public:
    void GenerateJsonFromLevelEventsList() const;
    void GenerateJsonFromLevelEventRetentionBased() const;

    NorvikAdjustLevelEventContainer levelEvents;
    NorvikAdjustLevelEventRetentionBasedContainer levelEventRetentionBased;
};

}  // namespace glimmora
