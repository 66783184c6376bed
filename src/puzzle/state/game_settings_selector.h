#pragma once

/// The switches that choose between variants of the game. They hold for the whole run.
namespace glimmora::GameSettingsSelector {

/// Quest and theme grids come from fixed seeds, and their found words are saved.
inline bool UseSeededLevels = false;
/// A first run gets the guided tutorial in place of the board's built-in one.
inline bool NewFtue = false;
/// The variant with throw-away grids, and the new layout. The game itself turns neither on.
inline bool RemoteConfigUseRandomLevel = false;
inline bool RemoteConfigUseNewDA = false;

/// The A/B switches. All four are read from the SDK's remote parameters once, by `Initialize` or when one is
/// first used, and are off when the SDK has none by then. Assign to the result to set one.
bool& ABTestLuckyWheelEnabled();
bool& ABTestRevealEnabled();
bool& ABTestSimplifyEnabled();
bool& ABTestHiddenWordsEnabled();

/// For the launch, once the SDK is ready and the language is chosen.
void Initialize();

}  // namespace glimmora::GameSettingsSelector
