/*
 * Checks that the A/B test switches take their values from the remote configuration when the
 * settings are initialized and then keep them. A configuration that arrives later changes none of
 * them, and without one they are off.
 */
#include "puzzle/puzzle_test.h"
#include "puzzle/state/game_settings_selector.h"
#include "sdk/norvik_sdk.h"
#include "sdk/remote/remote_config_data.h"

namespace glimmora {
namespace {

using namespace GameSettingsSelector;
using testing::ElementsAre;
using GameSwitches = EngineTest;

void Receive(std::vector<RemoteConfigBoolParameter> switches) {
    const std::vector<RemoteConfigDataList> lists{{.boolParameters = std::move(switches)}};
    NorvikSdk::SetRemoteConfigData(std::make_shared<RemoteConfigData>(lists));
}

// The expectations below list the switches in this order.
std::vector<bool> ABTests() {
    return {ABTestLuckyWheelEnabled(), ABTestRevealEnabled(), ABTestSimplifyEnabled(),
            ABTestHiddenWordsEnabled()};
}

TEST_F(GameSwitches, ABTestsKeepTheValuesTheyHadAtLaunch) {
    RemoteConfigUseNewDA = true;  // Choosing the layout before the values arrive does not settle them.
    Receive({{"ABTest_lucky_wheel_enabled", true},
             {"ABTest_reveal_perk_enabled", false},
             {"ABTest_simplify_perk_enabled", true}});
    Initialize();
    // This comes after Initialize, so neither value counts: reveal keeps its false, and hidden
    // words, absent from the first set, stays off.
    Receive({{"ABTest_reveal_perk_enabled", true}, {"ABTest_hidden_words_enabled", true}});

    EXPECT_THAT(ABTests(), ElementsAre(true, false, true, false));
}

TEST_F(GameSwitches, ABTestsAreOffWithoutRemoteValues) {
    EXPECT_THAT(ABTests(), testing::Each(false));
}

}  // namespace
}  // namespace glimmora
