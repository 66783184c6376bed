/*
 * Applies the A/B switches to scene objects once, on their creation; a switch that changes later
 * does not alter them.
 */
#include "meta/switches/ab_test_components.h"

#include "puzzle/state/game_settings_selector.h"

namespace glimmora {

void GameABTest::OnCreate() {
    revealButton->SetActive(GameSettingsSelector::ABTestRevealEnabled());
    simplifyButton->SetActive(GameSettingsSelector::ABTestSimplifyEnabled());
}

void DestroyIfGroupA::OnCreate() {
    if (revert != GameSettingsSelector::RemoteConfigUseRandomLevel) Object().Destroy();
}

}  // namespace glimmora
