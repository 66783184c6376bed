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
    for (const std::size_t size : {Files::kMaxStartBytes, Files::kMaxStartBytes + 1}) {
        const std::string name = std::to_string(size) + ".txt";
        Files::Replace(folder.Path() / name, std::string(size, 'x'));
        if (size <= Files::kMaxStartBytes) {
            EXPECT_EQ(Resources::ReadText(name).size(), size);
        } else {
            EXPECT_THAT([&] { Resources::ReadText(name); },
                        testing::ThrowsMessage<ResourceError>(testing::HasSubstr(name)));
        }
    }
}

}  // namespace
}  // namespace glimmora
