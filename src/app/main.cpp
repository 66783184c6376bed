/*
 * Runs the game in a window: each turn waits for a frame, advances the engine by the seconds
 * returned, then presents.
 */
#include "app/application.h"
#include "app/program.h"
#include "engine/platform/host.h"
#include "engine/window/window.h"

namespace glimmora {
namespace {

void Play(const GameOptions& options) {
    Application application(options);
    // Declared second, so it is destroyed before the engine it was given.
    Window window(application.GetEngine());
    while (!Host::QuitRequested()) {
        application.RunFrame(window.AwaitFrame());
        window.Present();
    }
}

}  // namespace
}  // namespace glimmora

int main(int argc, char* argv[]) {
    return glimmora::RunProgram("glimmora", [&] {
        if (const auto options = glimmora::ParseGameOptions(argc, argv)) glimmora::Play(*options);
    });
}
