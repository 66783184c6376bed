/*
 * Checks the service manager with one service that throws and one that works, and then single
 * services against local clients. The first test lets the manager drive start and shutdown. The
 * others call InitializeAsync on a service directly and turn frames so that the client's answer
 * can arrive. The last test starts several services in turn over the same preferences, because
 * what one start keeps decides what the next one asks for.
 */
#include "sdk/services/service_manager.h"

#include <nlohmann/json.hpp>

#include "clients/local/local_clients.h"
#include "engine/platform/prefs.h"
#include "sdk/services/admob_service.h"
#include "sdk/services/applovin_service.h"
#include "sdk/services/firebase_service.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

/// Throws where the real services turn an exception into a result.
class BrokenService : public IThirdPartyService {
public:
    const std::string& ServiceName() const override { return _name; }
    ServiceInitState State() const override { return ServiceInitState::Failed; }
    bool IsCritical() const override { return false; }
    // The exception leaves the call itself and not a task, since this is no coroutine and no task
    // is returned.
    Task<bool> InitializeAsync(Cancellation) override { throw std::runtime_error("no start"); }
    void Shutdown() override { throw std::runtime_error("no stop"); }

private:
    std::string _name = "Broken";
};

using ServiceManagerTest = EngineTest;

TEST_F(ServiceManagerTest, AnOptionalServiceThatThrowsStopsNeitherStartNorShutdown) {
    InstallLocalClients(Json::object());
    ServiceManager manager;
    manager.Add<BrokenService>();
    const auto analytics = std::make_shared<FirebaseService>();
    manager.RegisterService(analytics);
    // The second registration of the same service is dropped: two services remain, not three.
    manager.RegisterService(analytics);
    EXPECT_EQ(manager.Services().size(), 2U);
    // This turns true below although Broken still says Failed, so an optional service does not
    // count.
    EXPECT_FALSE(manager.AreCriticalServicesInitialized());

    // No frame is run here: with no delay set, the whole start completes inside the call.
    EXPECT_EQ(manager.InitializeAllAsync().Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(manager.AreCriticalServicesInitialized());
    EXPECT_TRUE(log.Has("[Init] ✗ Broken failed but not critical: no start (0ms)"));
    EXPECT_TRUE(analytics->InitializeAsync({}).Result());
    EXPECT_TRUE(log.Has("[Firebase] Already initialized"));

    manager.ShutdownAll();
    EXPECT_TRUE(log.Has("Error shutting down Broken: no stop"));
    EXPECT_EQ(analytics->State(), ServiceInitState::NotInitialized);
}

TEST_F(ServiceManagerTest, ACancelledNetworkStaysTimedOutWhenItsAnswerComes) {
    InstallLocalClients(Json::parse(R"({"max": {"delay": 1}, "admob": {"delay": 1}})"));
    AppLovinService max;
    AdMobService adMob;
    for (IThirdPartyService* service : std::initializer_list<IThirdPartyService*>{&max, &adMob}) {
        const Cancellation cancellation;
        const Task<bool> start = service->InitializeAsync(cancellation);
        cancellation.Cancel();
        // The answer is due after one second, so two seconds let it arrive after the cancellation.
        // It must not turn TimedOut into Initialized.
        engine.RunSeconds(2);
        EXPECT_FALSE(start.Result());
        EXPECT_EQ(service->State(), ServiceInitState::TimedOut);
    }
}

TEST_F(ServiceManagerTest, TheAnalyticsIdIsAskedForUntilOneIsKeptAndThenStandsUnasked) {
    // Each call installs new clients and makes a new service, so the preferences are what carries
    // over from one start to the next.
    const auto start = [this](const char* instanceId) {
        InstallLocalClients(Json{{"analytics", {{"instance_id", instanceId}}}});
        auto service = std::make_unique<FirebaseService>();
        const Task<bool> started = service->InitializeAsync({});
        engine.RunFrames();
        EXPECT_EQ(started.Result(), service->IsInitialized());
        return service;
    };
    // Too short to be an id: the start fails and keeps nothing, so the next one asks again.
    EXPECT_EQ(start("abc")->FirebaseUserId(), "error");
    EXPECT_FALSE(Prefs::Has("firebase_user_id"));
    EXPECT_EQ(start("abcd")->FirebaseUserId(), "abcd");
    EXPECT_EQ(Prefs::GetString("firebase_user_id"), "abcd");

    // A kept id, even an empty one, is not asked for again: asking would fail.
    Prefs::SetString("firebase_user_id", "");
    const auto service = start("abc");
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(service->FirebaseUserId(), "");

    // The three arrays together leave one update line, and at least one of them is refused as
    // malformed. The value is kept under the property's name with up_ before it.
    service->SetUserProperty(Json::array({"Level", 3}));
    service->SetUserProperty(Json::array({"Level", "3"}));
    service->SetUserProperty(Json::array({"Level", "3", "4"}));
    EXPECT_EQ(log.Lines("User property updated: Level = 3").size(), 1U);
    EXPECT_EQ(Prefs::GetString("up_Level"), "3");
    EXPECT_TRUE(log.Has("[Firebase] Invalid JSONArray format for user property"));
}

}  // namespace
}  // namespace glimmora
