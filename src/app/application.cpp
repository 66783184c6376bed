/*
 * Sets up the engine, the local clients, dialogs and pages, and the scenes, then hands each frame
 * to the engine. A `ResourceError` that reaches the log's interceptor is kept in `_fatal` and
 * leaves through RunFrame once the engine's own frame has returned.
 */
#include "app/application.h"

#include <nlohmann/json.hpp>

#include "app/services_file.h"
#include "clients/local/local_clients.h"
#include "engine/base/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "scenes/debug/ad_inspector_page.h"
#include "scenes/local/local_dialogs.h"
#include "scenes/local/test_ads.h"
#include "scenes/scene_list.h"

namespace glimmora {

Application::Application(const GameOptions& options, std::optional<std::uint64_t> seed,
                         std::optional<UtcTime> startTime)
    : _engine({options.DataFolder(), options.screen, seed, startTime}) {
    InstallLocalClients(LoadServices(options.servicesFile));
    InstallLocalDialogs();
    InstallTestAds();
    InstallAdInspectorPage();
    RegisterScenes();
    Scenes::Load(0);
    Log::InterceptExceptions([this](const std::exception_ptr& error) { return TakeOverFatal(error); });
}

Application::~Application() {
    // The handler holds `this`, so it has to be taken out before the object goes.
    Log::InterceptExceptions(nullptr);
}

void Application::RunFrame(double seconds) {
    _engine.RunFrame(seconds);
    if (_fatal) std::rethrow_exception(_fatal);
}

bool Application::TakeOverFatal(const std::exception_ptr& error) {
    // Whatever else fails in that frame follows from it, and would only bury the message.
    if (_fatal) return true;
    try {
        // An exception_ptr shows its type only when it is rethrown, so the catch clauses do the
        // sorting.
        std::rethrow_exception(error);
    } catch (const ResourceError&) {
        _fatal = error;
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace glimmora
