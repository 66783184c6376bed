/*
 * Collects remote values from each way they can arise, namely a fresh answer, the kept files and
 * records handed over as text, and checks that all of them are released through the same
 * background deleter.
 */
#include "clients/local/kept_remote_config.h"

#include <gmock/gmock.h>

#include "engine/async/background.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using KeptRemoteConfigTest = EngineTest;

TEST_F(KeptRemoteConfigTest, ValuesOfEveryOriginAreFreedOffTheFrame) {
    const RemoteConfigFiles files(folder.Path());
    const FetchedAnswer fetched = files.Keep("server", 1, R"({"a": 1})", {});
    ASSERT_TRUE(fetched.kept);
    ASSERT_TRUE(files.KeepActive(*RemoteValues::Read(R"({"b": 2})")));
    // Without texts handed in, both sets come from what was kept above.
    const KeptRemoteConfig kept = files.Read(std::nullopt, std::nullopt);
    // Not as `Keep` writes a record, so its values are written anew.
    const KeptRemoteConfig earlier = files.Read(R"({"values": {"a": 1}, "time": 1})", R"({"b": 2})");
    for (const auto& values : {fetched.answer->values, kept.fetched->values, kept.active,
                               earlier.fetched->values, earlier.active}) {
        ASSERT_TRUE(values);
        // std::get_deleter gives null unless the shared pointer was made with exactly this deleter
        // type, so one origin using a plain delete would fail here.
        EXPECT_TRUE(std::get_deleter<Background::FreeOffTheFrame>(values)) << values->Text();
    }
}

}  // namespace
}  // namespace glimmora
