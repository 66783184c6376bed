#pragma once

#include "engine/async/task.h"

/// Copies what an earlier version of the app kept in the device's shared preferences.
namespace glimmora::SharedPreferencesConverter {

/// Ends when the plugin has completed, cannot start, or has taken five seconds. What it sends after that is
/// ignored, since the session has been counted by then.
Task<> Migrate();

}  // namespace glimmora::SharedPreferencesConverter
