#include "clients/local/local_screens.h"
#include "sdk/sdk_run.h"

namespace glimmora {
namespace {

using AppRatingTest = SdkTest;

TEST_F(AppRatingTest, EachLaunchNeedsARequestThatTheStoreGrants) {
    const std::tuple<const char*, int, std::size_t> cases[] = {
        {"none", 2, 0}, {"error", 0, 0}, {"exception", 0, 2}};
    for (const auto& row : cases) {
        const auto services = fmt::format(R"({{"review": {{"failure": "{}"}}}})", std::get<0>(row));
        RunOnce(services, [&](SdkRun& run) {
            int sheets = 0;
            LocalScreens::showStoreReview = [&](const std::function<void()>& close) {
                ++sheets;
                close();
            };
            run.Start();
            for (int i = 0; i < 2; ++i) {
                const int before = sheets;
                NorvikSdk::GetNorvikAppRating()->ShowAppReview();
                // The request only starts the flow; the sheet may open no sooner than the frames
                // run below.
                EXPECT_EQ(sheets, before);
                run.engine.RunSeconds(1);
            }
            EXPECT_EQ(sheets, std::get<1>(row));
            EXPECT_EQ(run.log.Lines("Error launching review flow: LaunchFailed").size(), std::get<2>(row));
        });
    }
}

}  // namespace
}  // namespace glimmora
