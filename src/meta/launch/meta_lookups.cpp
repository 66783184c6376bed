/*
 * Connects the puzzle and tutorial code to the meta-game through static hooks, so that the calls
 * go out through these hooks.
 */
#include "meta/launch/meta_lookups.h"

#include "meta/analytics/analytics.h"
#include "meta/analytics/ferrow_manager.h"
#include "meta/switches/cheat_manager.h"
#include "puzzle/state/static_function.h"
#include "puzzle/words/dictionnary_manager.h"
#include "tutorial/flow/tutorial_manager.h"

namespace glimmora {
namespace {

// Looks the analytics instance up at each event, so it has to exist by the first event and not yet
// when this is connected.
class TutorialAnalytics : public TutorialObserver {
    void TutorialStartedEvent() override { Ferrow::Analytics::instance->TutorialStartedEvent(); }
    void TutorialStepEvent(int stepIndex) override {
        Ferrow::Analytics::instance->TutorialStepEvent(stepIndex);
    }
    void TutorialCompletedEvent() override { Ferrow::Analytics::instance->TutorialCompletedEvent(); }
};

}  // namespace

void ConnectMetaLookups() {
    // Stores the function itself without calling it, so values are fetched when they are asked
    // for.
    StaticFunction::remoteValueLookup = FerrowManager::GetRemoteConfig;
    DictionnaryManager::languageOverride = CheatManager::ActiveLanguageOverride;
    TutorialManager::Observer = std::make_shared<TutorialAnalytics>();
}

}  // namespace glimmora
