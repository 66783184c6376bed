#pragma once

#include <functional>

#include "engine/scene/component.h"

/// Asks the SDK's device endpoint whether this device may open the debug console. Main thread only.

namespace glimmora::DebugApiChecker {

/// `callback` hears whether the device is allowed; at once when it already was in this run. It is not called
/// when a check is under way. The check runs on `host`.
void CheckDeviceAuthentication(Component& host, std::function<void(bool allowed)> callback);

}  // namespace glimmora::DebugApiChecker
