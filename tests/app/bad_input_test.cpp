/*
 * Runs the real programs with options, files and surroundings that they cannot use, and checks
 * that they exit with a failure and say why. Most cases go through `ExpectOneLine` and differ only
 * in the command and in the fragment that the message must contain. The fixture's temporary folder
 * holds the files written for a case and is also the data folder of each run.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "support/process.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class BadInput : public testing::Test {
protected:
    // The libraries behind a display leak, and a report of that would be more than one line.
    BadInput() { setenv("ASAN_OPTIONS", "detect_leaks=0", 1); }

    void ExpectOneLine(const std::string& command, const std::string& fragment) const {
        SCOPED_TRACE(command);
        Process program(fmt::format("{} --data-dir {}", command, folder.Path().string()));
        EXPECT_EQ(program.Wait(), EXIT_FAILURE);
        EXPECT_THAT(program.Errors(), HasSubstr(fragment));
        // Counting newlines catches both a second line and a message that does not end its only
        // one.
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }

    std::string Write(const std::string& name, std::string_view content) const {
        Files::Replace(folder.Path() / name, content);
        return folder.Path() / name;
    }

    TempFolder folder;
};

TEST_F(BadInput, WrongOption) {
    ExpectOneLine("glimmora --colour", "--colour");
    ExpectOneLine("glimmora --seed 3", "--seed");
    // Most of these break the form of width, x and height; 0x0 and 99999x1920 keep to it and must
    // be refused for their size.
    for (const std::string screen : {"1080", "1080x", "0x0", "1080x1920x3", "99999x1920", "widexhigh"}) {
        ExpectOneLine("glimmora --screen " + screen, "--screen");
    }
    // The second lacks a time, the third names a day that February never has, and the last carries
    // a zone.
    for (const std::string now : {"noon", "2026-03-01", "2026-02-30T12:00:00", "2026-03-01T12:00:00Z"}) {
        ExpectOneLine("glimmora-drive --now " + now, "--now");
    }
    ExpectOneLine("glimmora-drive --scene Attic", "Attic");
}

TEST_F(BadInput, UnusableServicesFile) {
    // In turn a file that does not exist, a folder, JSON that stops halfway, and valid JSON that
    // is a list where an object is needed.
    const std::string files[] = {folder.Path() / "absent.json", folder.Path(), Write("cut.json", "{\"a\":\n"),
                                 Write("list.json", "[]")};
    for (const std::string& file : files) ExpectOneLine("glimmora --services " + file, file);
}

TEST_F(BadInput, ATypoBesideTheDeviceKeyDoesNotPrintIt) {
    // The value lacks its closing quote, so the string runs on to the end of the file, and a parse
    // error that quoted what it had read would show the key.
    const std::string file = Write("typo.json", R"({"endpoints": {"device_api_key": "secret}})");
    Process program(fmt::format("glimmora --services {} --data-dir {}", file, folder.Path().string()));
    EXPECT_EQ(program.Wait(), EXIT_FAILURE);
    EXPECT_THAT(program.Errors(), testing::AllOf(HasSubstr("line 1"), testing::Not(HasSubstr("secret"))));
}

TEST_F(BadInput, NoDisplay) {
    const std::string bare = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    ExpectOneLine(bare + "glimmora", "no display");
    // `env` takes an assignment after its options, so this run does have a DISPLAY, but one that
    // leads to no server.
    ExpectOneLine(bare + "DISPLAY=/nowhere:0 glimmora", "no display");
}

TEST_F(BadInput, MissingResource) {
    // A copy of the program, beside resources from which the word lists and pictures are gone.
    const fs::path program = folder.Path() / "glimmora-drive";
    // A link in place of the copy could be resolved to the real program, and so to the complete
    // resources beside it.
    fs::copy_file(Resources::Root().parent_path() / program.filename(), program);
    fs::create_directory(folder.Path() / "resources");
    for (const auto& entry : fs::directory_iterator(Resources::Root())) {
        const fs::path name = entry.path().filename();
        if (name != "Words" && name != "Pictures")
            fs::create_symlink(entry, folder.Path() / "resources" / name);
    }
    ExpectOneLine(fmt::format("{} --render <{}", program.string(), Write("script", "wait 10\n")),
                  "is missing");
}

TEST_F(BadInput, SecondCopyOnOneDataFolder) {
    // Has to stay alive through the run below, so that the folder is still in use when the second
    // copy starts.
    const TestEngine first(folder.Path() / "glimmora");
    ExpectOneLine("glimmora", "already running");
}

}  // namespace
}  // namespace glimmora
