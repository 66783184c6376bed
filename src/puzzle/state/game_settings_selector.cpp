/*
 * Holds the A/B switches in one lazily built object and derives the launch flags from the language
 * and the random-level switch. The accessors return references into that object, so a value
 * assigned through one lasts for the rest of the run.
 */
#include "puzzle/state/game_settings_selector.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "puzzle/levels/custom_level_settings.h"
#include "sdk/norvik_sdk.h"

namespace glimmora::GameSettingsSelector {
namespace {

bool ReadRemoteSwitch(const char* key) {
    const RemoteConfigData* config = NorvikSdk::GetRemoteConfigData();
    // Without a config the switch is off.
    return config && config->GetBoolParameter(key);
}

struct ABTests {
    bool luckyWheel = ReadRemoteSwitch("ABTest_lucky_wheel_enabled");
    bool reveal = ReadRemoteSwitch("ABTest_reveal_perk_enabled");
    bool simplify = ReadRemoteSwitch("ABTest_simplify_perk_enabled");
    bool hiddenWords = ReadRemoteSwitch("ABTest_hidden_words_enabled");
};

/// The first call reads them.
ABTests& Tests() {
    static ABTests tests;
    return tests;
}

}  // namespace

bool& ABTestLuckyWheelEnabled() {
    return Tests().luckyWheel;
}

bool& ABTestRevealEnabled() {
    return Tests().reveal;
}

bool& ABTestSimplifyEnabled() {
    return Tests().simplify;
}

bool& ABTestHiddenWordsEnabled() {
    return Tests().hiddenWords;
}

void Initialize() {
    // Fixes the four switches now; parameters that arrive later no longer change them.
    Tests();
    Log::Info("GameSettingsSelector.Initialize");
    const bool hasHandMadeLevels = CustomLevelSettings::Instance().IsLanguageSupported();
    Log::Info(Strings::BoolText(hasHandMadeLevels));

    UseSeededLevels = !RemoteConfigUseRandomLevel;
    // Must follow the line above, since it reads the flag just set. With random levels on, both
    // flags are false.
    NewFtue = hasHandMadeLevels && UseSeededLevels;
    Log::Info("GameSettingsSelector NewFtue: {} , UseSeededLevels: {}", Strings::BoolText(NewFtue),
              Strings::BoolText(UseSeededLevels));
}

}  // namespace glimmora::GameSettingsSelector
