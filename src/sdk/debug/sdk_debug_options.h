#pragma once

/// The SDK's own debug actions.

namespace glimmora::SdkDebugOptions {

/// Deletes the preferences and everything in the game's folder, and quits. A link is deleted, never followed.
void ClearSave();

bool NoAds();
void SetNoAds(bool noAds);

}  // namespace glimmora::SdkDebugOptions
