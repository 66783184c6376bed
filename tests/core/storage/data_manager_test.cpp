/*
 * Opens stores on files in the test's temporary folder, often by writing the file first, and
 * reopens them to see what reached the disk. The data in memory and the file are separate: a
 * setter may change one without the other, and deleting the save leaves the loaded values. A file
 * that cannot be used is renamed with ".damaged" and the store starts empty, so that opening does
 * not fail and the next save has a free path.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "core/storage/data_manager_impl.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using DataManagerTest = EngineTest;

// SetData changes memory and notifies. SetFloat also saves the whole store, which is how "list"
// reaches the file while "unsaved", set afterwards, does not.
TEST_F(DataManagerTest, OnlyTheTypedSettersSave) {
    DataManagerImpl store("store", "sub");
    std::vector<std::string> changed;
    store.OnDataSet().Subscribe(Owner::WholeRun(),
                                [&](const std::string& key, const Json&) { changed.push_back(key); });
    store.SetData("list", Json{1, 2});
    store.SetFloat("real", 0.1f);
    store.SetData("unsaved", 1);
    EXPECT_THAT(changed, testing::ElementsAre("list", "real", "unsaved"));
    // The float is written in its shortest form, 0.1, rather than with the digits of its double
    // value.
    EXPECT_EQ(Files::Read(folder.Path() / "sub/store.data"), R"({"list":[1,2],"real":0.1})");

    const DataManagerImpl reopened("store", "sub");
    EXPECT_EQ(reopened.GetFloat("real"), 0.1f);
    EXPECT_THAT(reopened.GetDataOfType<std::vector<int>>("list"), testing::ElementsAre(1, 2));
    EXPECT_EQ(reopened.GetInt("unsaved", -1), -1);
    EXPECT_EQ(log.Lines("Directory created at ").size(), 1U);

    // The second call finds no file and just logs it. "real" is still in memory afterwards, but a
    // newly opened store lacks it.
    store.DeleteSave();
    store.DeleteSave();
    EXPECT_TRUE(store.HasData("real"));
    EXPECT_FALSE(DataManagerImpl("store", "sub").HasData("real"));
    EXPECT_EQ(log.Lines("No save file to delete").size(), 1U);
}

// The draft holds half an object, as if the process ended in mid-save. The finished file beside it
// stays the source of the value.
TEST_F(DataManagerTest, ADraftThatAKillLeftIsRemovedAtTheNextOpening) {
    DataManagerImpl("store", "sub").SetInt("coins", 3);
    const std::filesystem::path draft = folder.Path() / "sub/store.data.new";
    Files::Replace(draft, R"({"coins":)");
    EXPECT_EQ(DataManagerImpl("store", "sub").GetInt("coins"), 3);
    EXPECT_FALSE(std::filesystem::exists(draft));
}

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text is trimmed and read
// without regard to case, and 3000000000 is refused as an int because it exceeds 2147483647. A
// stored null is reported like a missing key.
TEST_F(DataManagerTest, ConvertsValuesOrRefuses) {
    Files::Replace(
        folder.Path() / "store.data",
        R"({"even":2.5,"odd":3.5,"huge":3000000000,"digits":" 12 ","word":"TRUE","nothing":null})");
    DataManagerImpl store("store");
    EXPECT_EQ(store.GetInt("even"), 2);
    EXPECT_EQ(store.GetInt("odd"), 4);
    EXPECT_EQ(store.GetInt("digits"), 12);
    EXPECT_TRUE(store.GetBool("even"));
    EXPECT_TRUE(store.GetBool("word"));
    EXPECT_EQ(store.GetString("huge"), "3000000000");
    EXPECT_ANY_THROW(store.GetInt("huge"));
    EXPECT_ANY_THROW(store.GetFloat("word"));
    EXPECT_ANY_THROW(store.SetData("key", nullptr));
    EXPECT_ANY_THROW(store.RemoveData("key"));
    EXPECT_THAT([&] { store.GetData("nothing"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("The storeDataManager does not contains this key. Use")));
}

// Empty text, a root that is not an object, cut text and extreme nesting are treated alike. The
// bytes are kept unchanged in the renamed file.
TEST_F(DataManagerTest, AnUnreadableFileIsSetAside) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& content : {std::string(), std::string("[1]"), std::string(R"({"cut": )"),
                                       R"({"deep":)" + deep + R"(,"key":0})"}) {
        // The lengths differ, so each content gets a file of its own.
        const std::string name = std::to_string(content.size());
        Files::Replace(folder.Path() / (name + ".data"), content);
        DataManagerImpl(name).SetInt("key", 1);
        EXPECT_EQ(Files::Read(folder.Path() / (name + ".data.damaged")), content);
        EXPECT_EQ(DataManagerImpl(name).GetInt("key"), 1);
    }
    EXPECT_EQ(log.Lines("was set aside").size(), 4U);
    EXPECT_TRUE(log.Has("The JSON text is nested too deeply"));
}

/// Read whole, a sparse file of gigabytes would hold the start for seconds and take as much memory.
TEST_F(DataManagerTest, AFilePastTheBoundIsSetAsideUnread) {
    const std::string json = R"({"key":1})";
    // One byte past the limit, and 2 GiB.
    const std::uintmax_t sizes[] = {Files::kMaxStartBytes + 1, std::uintmax_t{2} << 30};
    // The first is JSON throughout, the second sparse.
    Files::Replace(folder.Path() / "0.data", json + std::string(sizes[0] - json.size(), ' '));
    Files::Replace(folder.Path() / "1.data", json);
    std::filesystem::resize_file(folder.Path() / "1.data", sizes[1]);
    for (const int file : {0, 1}) {
        const std::string name = std::to_string(file);
        EXPECT_FALSE(DataManagerImpl(name).HasData("key")) << name;
        EXPECT_EQ(std::filesystem::file_size(folder.Path() / (name + ".data.damaged")), sizes[file]);
    }
    EXPECT_EQ(log.Lines("was set aside").size(), 2U);
    EXPECT_EQ(log.Lines("File too large").size(), 2U);
}

/// Nothing can be saved in place of either, and a loop used to stop the start.
TEST_F(DataManagerTest, ALinkToNothingOrALoopIsSetAside) {
    const std::filesystem::path loop = folder.Path() / "loop.data";
    // A check that follows links would report this path as absent, although the link still
    // occupies the name.
    std::filesystem::create_symlink(folder.Path() / "missing", folder.Path() / "dangling.data");
    std::filesystem::create_symlink(loop, loop);
    for (const std::string name : {"dangling", "loop"}) {
        DataManagerImpl(name).SetInt("key", 1);
        // symlink_status looks at the link itself, where status would follow it and find nothing
        // or fail on the loop.
        EXPECT_EQ(std::filesystem::symlink_status(folder.Path() / (name + ".data.damaged")).type(),
                  std::filesystem::file_type::symlink)
            << name;
        EXPECT_EQ(DataManagerImpl(name).GetInt("key"), 1) << name;
    }
    EXPECT_EQ(log.Lines("was set aside").size(), 2U);
}

/// Reading a pipe would wait for a writer for ever, and hold the start with it.
TEST(DataManagerFile, APipeIsSetAsideWithoutWaitingOnIt) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder.Path() / "store.data").c_str(), 0600), 0);
    // A read that waits is ended, and so fails the case, rather than holding up the suite.
    constexpr unsigned kWatchdogSeconds = 60;
    // The engine and the log recorder are built inside, so they belong to the process that the
    // alarm may end.
    InOwnProcess([&] {
        alarm(kWatchdogSeconds);
        const LogRecorder log;
        const TestEngine engine(folder.Path());
        DataManagerImpl("store").SetInt("key", 1);
        EXPECT_TRUE(log.Has("store.data.damaged"));
        EXPECT_EQ(std::filesystem::status(folder.Path() / "store.data.damaged").type(),
                  std::filesystem::file_type::fifo);
        EXPECT_EQ(DataManagerImpl("store").GetInt("key"), 1);
    });
}

}  // namespace
}  // namespace glimmora
