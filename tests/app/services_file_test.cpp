#include "app/services_file.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

TEST(ServicesFile, OverridesMergeObjectsAndReplaceEverythingElse) {
    TempFolder folder;
    const auto file = folder.Path() / "services.json";
    // The shipped file holds "level_event_generic" as a string and "values" as an object.
    Files::Replace(file,
                   R"({"remote_config": {"delay": 2, "values": {"level_event_generic": {"LevelEvents": []},
                              "capping": 9}}, "review": 7})");

    const Json services = LoadServices(file);

    const Json& remote = services.at("remote_config");
    EXPECT_EQ(remote.at("delay"), 2);
    EXPECT_EQ(remote.at("failure"), "none") << "a member that the file leaves out keeps its shipped value";
    EXPECT_EQ(remote.at("values").at("level_event_generic"), Json::parse(R"({"LevelEvents": []})"));
    EXPECT_EQ(remote.at("values").at("capping"), 9);
    EXPECT_EQ(services.at("review"), 7);
    EXPECT_TRUE(services.at("analytics").is_object());
}

}  // namespace
}  // namespace glimmora
