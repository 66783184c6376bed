/*
 * Checks that a banner asked for during a tutorial is requested once, on the first update after
 * the tutorial has finished.
 */
#include "meta/menu/banner_request.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "tutorial/flow/tutorial_model.h"
#include "tutorial/flow/tutorial_settings.h"

namespace glimmora {
namespace {

using BannerRequestTest = EngineTest;

TEST_F(BannerRequestTest, WaitsOutATutorialAndThenAsksOnce) {
    // With no SDK running, each request leaves a warning.
    const auto requests = [&] { return log.Lines("Banner instance").size(); };
    auto& banner = Scenes::Create("Screen").Add<BannerRequest>();
    TutorialModel::StartTutorial(std::make_shared<TutorialSequence>(), "ftue");

    banner.TryShowBanner();
    // The tutorial is still running here, so neither the call nor the update may send the request.
    TutorialModel::DispatchUpdate();
    EXPECT_EQ(requests(), 0u);

    TutorialModel::FinishTutorial();
    TutorialModel::DispatchUpdate();
    EXPECT_EQ(requests(), 1u);
    // A further call after the request must not send another.
    banner.TryShowBanner();
    EXPECT_EQ(requests(), 1u);
}

}  // namespace
}  // namespace glimmora
