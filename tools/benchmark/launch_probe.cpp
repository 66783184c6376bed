// The game as `glimmora` runs it, until the menu is in the window. Then it prints a line and ends.

#include <cstdio>

#include "app/application.h"
#include "app/program.h"
#include "engine/platform/host.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"

namespace glimmora {
namespace {

void PlayUntilMenu(const GameOptions& options) {
    Application application(options);
    Window window(application.GetEngine());
    while (!Scenes::ActiveName().starts_with("Menu")) {
        if (Host::QuitRequested()) return;
        application.RunFrame(window.AwaitFrame());
        window.Present();
    }
    window.GetRenderer().Finish();
    std::puts(Scenes::ActiveName().c_str());
    std::fflush(stdout);
}

}  // namespace
}  // namespace glimmora

int main(int argc, char* argv[]) {
    return glimmora::RunProgram("glimmora-launch-probe", [&] {
        if (const auto options = glimmora::ParseGameOptions(argc, argv)) glimmora::PlayUntilMenu(*options);
    });
}
