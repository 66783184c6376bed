/*
 * Runs the window, the game and its driver against a private X server, with xdotool as the user's
 * hands. Desktop starts the server and points the environment at it, which must happen before
 * anything opens a window or starts a child process. WindowTest adds an engine inside the test
 * process: Operate queues input there, and PlayUntil then runs the frames that consume it. The
 * plain Desktop tests instead use a Driver or start the programs and judge them by exit status and
 * output.
 */
#include "engine/window/window.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "driver/driver.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/descriptor.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "support/process.h"

// The software GL driver leaks at exit.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace glimmora {
namespace {

using testing::HasSubstr;

/// A desktop of its own for each case, with no sound card.
class Desktop : public testing::Test {
protected:
    Desktop() {
        // With -displayfd 1 the server picks a free display, and prints its number once it is
        // ready. ReadLine therefore also waits for the start; a reply of 99 gives ":99".
        setenv("DISPLAY", (':' + server.ReadLine()).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "absent", 1);
        // The function above covers only this program; child processes get the same setting
        // through the environment.
        setenv("ASAN_OPTIONS", __asan_default_options(), 1);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
    }

    /// Runs xdotool, for which %1 is the game's window once that shows.
    static void Operate(const std::string& commands) {
        // The search waits for the window, so empty commands serve as a plain wait. A failed
        // assertion here leaves only this function, and the calling test runs on.
        Process tool("timeout 60 xdotool search --sync --onlyvisible --name ^Glimmora$ " + commands);
        ASSERT_EQ(tool.Wait(), 0) << tool.Errors();
    }

    std::string Game() const { return "glimmora --data-dir " + folder.Path().string(); }

    TempFolder folder;
    // Without -noreset the server would reset whenever its last client left, as happens between
    // one game or xdotool run and the next.
    Process server{"Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset"};
};

class WindowTest : public Desktop {
protected:
    // Tests the condition before each frame, so one that already holds costs no frame. No frame
    // runs between the last check in the loop and the one returned, so a state that lasts a single
    // frame is still reported.
    bool PlayUntil(Window& window, const std::function<bool()>& done) {
        constexpr int kPatienceFrames = 1800;
        for (int frame = 0; frame < kPatienceFrames && !done(); ++frame) {
            engine.RunFrame(window.AwaitFrame());
            window.Present();
        }
        return done();
    }

    // Built after the Desktop constructor has run, so the engine starts with the display and audio
    // settings in place.
    TestEngine engine{folder.Path()};
};

TEST_F(WindowTest, MouseAndKeyboardReachTheGameThroughTheLetterbox) {
    SceneObject& canvas = Scenes::Create("Canvas");
    canvas.Add<Canvas>();
    int clicks = 0;
    canvas.AddChild("Button", RectTransform::Pinned(Anchor::kTopLeft, {0, 0}, {200, 200}))
        .Add<Button>()
        .clicked.Subscribe(canvas, [&] { ++clicks; });
    auto& field = canvas.AddChild("Field", RectTransform::BottomStrip(0, 200)).Add<TextField>();

    Window window(engine);
    // The screen now takes 270x480 of the window, between bars 265 wide.
    Operate("windowmove %1 0 0 windowsize --sync %1 800 480 windowfocus --sync %1");
    // x 20 falls in the left bar and must miss. x 290 is 25 pixels into the screen, where the
    // right button must not count and the left one must, which makes one click. The last click
    // lands in the field; its focus shows that the earlier ones have been handled.
    Operate("mousemove 20 20 click 1 mousemove 290 25 click 3 click 1 mousemove 400 460 click 1");
    ASSERT_TRUE(PlayUntil(window, [&] { return TextField::Focused() == &field; }));
    EXPECT_EQ(clicks, 1);

    Host::SetClipboard("pasted");
    // Window 0 makes xdotool type into whichever window has the focus instead of sending events to
    // %1. BackSpace removes the b, so the paste follows a lone a.
    Operate("key --window 0 a b BackSpace ctrl+v Return");
    ASSERT_TRUE(PlayUntil(window, [] { return !TextField::Focused(); }));
    EXPECT_EQ(field.Text(), "apasted");

    Operate("click 5");
    EXPECT_TRUE(PlayUntil(window, [] { return Input::Raw().wheel < 0; }));
    Operate("key --window 0 Escape");
    EXPECT_TRUE(PlayUntil(window, Input::BackPressed));
}

TEST_F(WindowTest, AHangUpLeavesOtherThreadsCallsToGoOn) {
    Window window(engine);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::atomic<pid_t> readerId = 0;
    ssize_t got = 0;
    int error = 0;
    std::thread reader([&] {
        readerId = static_cast<pid_t>(syscall(SYS_gettid));
        char byte = 0;
        got = read(ends[0], &byte, 1);
        // errno belongs to the thread, so it has to be copied here.
        error = errno;
    });
    const auto task = [&](std::string_view file) {
        return Files::Read(fmt::format("/proc/self/task/{}/{}", readerId.load(), file)).value_or("");
    };
    // Until the reader waits in its read: the third field of its stat is then S.
    while (readerId == 0 || task("stat").substr(task("stat").rfind(')') + 2, 1) != "S") {
        std::this_thread::yield();
    }
    // Aimed at the reader alone; a signal to the whole process could be delivered to another
    // thread and leave the read undisturbed.
    ASSERT_EQ(syscall(SYS_tgkill, getpid(), readerId.load(), SIGHUP), 0);
    // Until the handler has run: the signal is no longer pending on the reader. Data written sooner would
    // end the read before the signal could break it.
    const auto isPending = [&] {
        const std::string status = task("status");
        const std::size_t at = status.find("\nSigPnd:");
        // The mask is hexadecimal with signal n at bit n - 1, so SIGHUP, number 1, is the lowest
        // bit. The 8 skips the newline and "SigPnd:".
        return at != std::string::npos && (std::stoull(status.substr(at + 8), nullptr, 16) & 1) != 0;
    };
    while (isPending()) std::this_thread::yield();
    ASSERT_EQ(write(ends[1], "x", 1), 1);
    reader.join();
    EXPECT_EQ(got, 1) << strerror(error);
    EXPECT_TRUE(PlayUntil(window, Host::QuitRequested));
    close(ends[0]);
    close(ends[1]);
}

TEST_F(WindowTest, ShortAndLongClipsAreHeard) {
    const std::filesystem::path mix = folder.Path() / "mix.raw";
    // Replaces the fixture's missing driver with one that writes the mixed sound to a file; it
    // must be set before a window opens.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
    auto& source = Scenes::Create("Speaker").Add<AudioSource>();
    const auto hasSound = [&] { return Files::Read(mix)->find_first_not_of('\0') != std::string::npos; };

    for (const char* path : {"Sounds/Button.wav", "Sounds/Music1.wav"}) {
        Window window(engine);
        // The second round relies on the new window starting the file afresh, or the first clip
        // would still be found in it.
        ASSERT_FALSE(hasSound());
        source.clip = AudioClip(path);
        source.Play();
        EXPECT_TRUE(PlayUntil(window, hasSound)) << path;
    }
}

TEST_F(Desktop, KitButtonOpensItsDialogForARealClick) {
    DriverOptions options;
    options.dataDir = folder.Path();
    options.screen = {360, 640};  // Small enough to be shown pixel for pixel.
    options.scene = "KitGallery";
    options.window = true;
    Driver driver(options);
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.FindButton("Open").has_value(); }));
    ASSERT_FALSE(driver.FindText("DIALOG"));

    const IVec2 point = driver.FindButton("Open")->rect.Center();
    Operate(fmt::format("mousemove --window %1 {} {} click 1", point.x, point.y));
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.FindText("DIALOG").has_value(); }));
    EXPECT_EQ(driver.TakeStats().exceptions, 0);
}

TEST_F(Desktop, GameOpensWithoutSoundAndEndsCleanlyOnASignal) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Process game(Game());
        // Waits until the game shows its window, so that the signal does not arrive during
        // startup.
        Operate("");
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << strsignal(signal) << ": " << game.Errors();
        EXPECT_THAT(game.Errors(), HasSubstr("without sound"));
    }
}

TEST_F(Desktop, DriverInAWindowQuitsOnAHangUpWhileWaitingForACommand) {
    const std::filesystem::path commands = folder.Path() / "commands";
    ASSERT_EQ(mkfifo(commands.c_str(), 0600), 0);
    // The time limit only keeps a driver that waits on from holding up the suite.
    Process driver(fmt::format("timeout -s KILL 60 glimmora-drive --window --data-dir '{}' <'{}'",
                               folder.Path().string(), commands.string()));
    // Opening a FIFO for writing blocks until a reader has it open, so the driver must be started
    // first.
    const Descriptor input(commands, O_WRONLY);
    ASSERT_TRUE(input.IsOpen());
    ASSERT_EQ(write(input.Number(), "stats\n", 6), 6);
    ASSERT_THAT(driver.ReadLine(), HasSubstr(R"("ok":true)"));
    // It now waits for the next command, on an input that stays open.
    driver.Signal(SIGHUP);
    // timeout passes the signal on and returns the driver's own status, so success means that the
    // driver ended by itself.
    EXPECT_EQ(driver.Wait(), EXIT_SUCCESS) << driver.Errors();
}

TEST_F(Desktop, OldGraphicsDriverEndsTheGameWithOneLine) {
    Process game("env MESA_GLES_VERSION_OVERRIDE=2.0 " + Game());
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    // The pattern must match the whole output, so even a warning about the missing sound would
    // fail it.
    EXPECT_THAT(game.Errors(), testing::MatchesRegex("[^\n]*OpenGL ES 3[^\n]*\n"));
}

}  // namespace
}  // namespace glimmora
