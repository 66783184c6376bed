/*
 * Checks how `LoadServices` lays a given file over the shipped settings, and what it accepts as a
 * file. One test follows the merge member by member; the other tries a file that is too large and
 * then a pipe, whose length cannot be known beforehand.
 */
#include "app/services_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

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
    // Merging needs an object on both sides, so here the shipped string gives way to the whole
    // object.
    EXPECT_EQ(remote.at("values").at("level_event_generic"), Json::parse(R"({"LevelEvents": []})"));
    EXPECT_EQ(remote.at("values").at("capping"), 9);
    EXPECT_EQ(services.at("review"), 7);
    // The file does not mention this member, so it can only come from the shipped settings.
    EXPECT_TRUE(services.at("analytics").is_object());
}

TEST(ServicesFile, APipeServesAndAFilePastTheBoundIsRefused) {
    TempFolder folder;
    const auto large = folder.Path() / "large.json";
    Files::Replace(large, "{}");
    // One byte past the bound is the smallest size that must be refused.
    std::filesystem::resize_file(large, Files::kMaxStartBytes + 1);
    EXPECT_THAT([&] { LoadServices(large); }, testing::ThrowsMessage<std::system_error>(testing::AllOf(
                                                  HasSubstr(large.string()), HasSubstr("File too large"))));

    const std::string json = R"({"review": 7})";
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // So few bytes fit into the pipe's buffer, so the write returns although nobody reads yet.
    ASSERT_EQ(write(ends[1], json.data(), json.size()), std::ssize(json));
    // While a writing end is open, the reader would wait for more and never meet the end of the
    // input.
    close(ends[1]);
    EXPECT_EQ(LoadServices(fmt::format("/proc/self/fd/{}", ends[0])).at("review"), 7);
    close(ends[0]);
}

}  // namespace
}  // namespace glimmora
