/*
 * Runs the SDK inside a test engine on local clients and records what it announces. The
 * constructor merges the settings and subscribes to the facade's events, Create builds the facade,
 * and Start turns frames until the ready report arrives. The subscriptions come before the facade
 * exists, so they are in place for its first event.
 */
#include "sdk/sdk_run.h"

#include <nlohmann/json.hpp>

#include "clients/local/local_clients.h"
#include "engine/platform/http.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace glimmora {

SdkRun::SdkRun(const std::filesystem::path& dataFolder, std::string_view services) : engine(dataFolder) {
    Json settings = Resources::ReadJson("services.json");
    // The merge is recursive: {"max": {"delay": 1}} changes that one member and leaves the other
    // settings of max as shipped.
    settings.update(Json::parse(services), /*merge_objects=*/true);
    InstallLocalClients(settings);

    const Owner run = Owner::WholeRun();
    NorvikSdk::OnRemoteConfigFetched.Subscribe(run, [this](LastFetchStatus status) {
        events += status == LastFetchStatus::Success ? "fetched " : "unfetched ";
    });
    NorvikSdk::OnAdProviderInitialized.Subscribe(run, [this](bool success) {
        EXPECT_TRUE(MainThread::IsCurrent());
        events += success ? "ads " : "no-ads ";
    });
    // A handler that subscribes after the report is called with null, so the dereference below
    // relies on subscribing before the start.
    NorvikSdk::OnSDKReady.Subscribe(run, [this](const SdkInitInfo* info) {
        events += "ready ";
        report = *info;
    });
    NorvikSdk::OnSDKInitialized.Subscribe(run, [this] { events += "initialized "; });
    NorvikSdk::OnFirstSessionAdCooldownEnded.Subscribe(run, [this] { events += "cooldown "; });
}

SdkRun::~SdkRun() {
    EXPECT_EQ(Log::ExceptionCount(), expectedExceptions);
}

NorvikSdk& SdkRun::Create(const std::function<void(NorvikSdk&)>& wire) {
    const BuildScope scope;
    auto& sdk = Scenes::Create("NorvikSdk").Add<NorvikSdk>();
    if (wire) wire(sdk);
    return sdk;
}

const SdkInitInfo& SdkRun::Start(const std::function<void(NorvikSdk&)>& wire) {
    Create(wire);
    engine.RunUntil([this] { return Http::WaitForAnswers() && report; });
    return report.value();
}

std::string RemoteValues(std::string_view values) {
    return R"({"remote_config": {"values": {)" + std::string(values) + "}}}";
}

void SdkTest::RunOnce(std::string_view services, const std::function<void(SdkRun&)>& body) const {
    // What the body changes in captured variables stays in that process; the folder is what links
    // one run to the next.
    InOwnProcess([&] {
        SdkRun run(folder.Path(), services);
        body(run);
    });
}

std::filesystem::path SdkTest::CopyAssets() const {
    const std::filesystem::path root = folder.Path() / "resources";
    std::filesystem::create_directories(root);
    // This copy takes the files directly in a folder but not its subfolders, and throws when a
    // target file exists, so call it once per test.
    for (const char* entry : {"NorvikSDK", "services.json"})
        std::filesystem::copy(Resources::Root() / entry, root / entry);
    Resources::SetRoot(root);
    return root / "NorvikSDK";
}

}  // namespace glimmora
