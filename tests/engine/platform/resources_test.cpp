#include "engine/platform/resources.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

/// No resource comes near the bound, so one past it is damage, refused before it fills the memory.
TEST(Resources, OnePastTheBoundIsRefusedByName) {
    const TempFolder folder;
    Resources::SetRoot(folder.Path());
    Files::Replace(folder.Path() / "large.txt", "text");
    std::filesystem::resize_file(folder.Path() / "large.txt", Files::kMaxStartBytes + 1);
    EXPECT_THAT([] { Resources::ReadText("large.txt"); },
                testing::ThrowsMessage<ResourceError>(testing::AllOf(testing::HasSubstr("\"large.txt\""),
                                                                     testing::HasSubstr("File too large"))));
}

}  // namespace
}  // namespace glimmora
