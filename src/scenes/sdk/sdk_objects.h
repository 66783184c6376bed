#pragma once

namespace glimmora {

/// The SDK's objects for the first scene: the facade with what it works with, and crash reporting.
void AddSdkObjects();

}  // namespace glimmora
