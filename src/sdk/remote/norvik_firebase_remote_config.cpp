/*
 * Takes the model from its defaults to the fetched values in one run of Init: the client gets its
 * settings, BuildModel creates the model from the default assets, Fetch downloads, and
 * FetchComplete activates and copies the result in. Those later steps change the model in place,
 * so a holder of the shared pointer sees the defaults first and the fetched values afterwards.
 * Texts that carry records are parsed into separate fields of the model, and a text that does not
 * parse leaves its field as it was. An exception during the fetch ends as a log line and the
 * status Failure.
 */
#include "sdk/remote/norvik_firebase_remote_config.h"

#include <fmt/ranges.h>

#include "clients/clients.h"
#include "engine/base/log.h"
#include "sdk/norvik_sdk.h"
#include "sdk/remote/norvik_sdk_remote_config_default.h"
#include "sdk/remote/remote_config_default_value_config.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

// Names both the string parameter in the model and the value in the client, so the local default
// and the fetched text fill the same record.
constexpr const char* kBannerRefreshKey =
    RemoteConfigDefaultValueConfig::Strings::ADMOB_BANNER_REFRESH_CUSTOM;

// An empty result means there is nothing to parse. The warning is kept for text that was there but
// yielded no JSON, so empty input passes without one here.
std::string CleanAndReport(std::string_view text) {
    std::string json = CleanJsonString(text);
    if (!json.empty()) {
        SdkLog::Info("Cleaned JSON: {}", Log::Escape(json));
    } else if (!text.empty()) {
        SdkLog::Warning("JSON string doesn't have proper format: {}", Log::Escape(Strings::Trim(text)));
    }
    return json;
}

/// `what` names the record in the log, and `nextStep` ends the line that reports a failure.
template <class Record>
std::optional<Record> ParseNewFormat(std::string_view what, std::string_view text,
                                     std::string_view nextStep = {}) {
    SdkLog::Info("Trying to parse {} with new format", what);
    const std::string json = CleanAndReport(text);
    if (json.empty()) {
        SdkLog::Warning("JSON string is empty or invalid after cleaning");
        return std::nullopt;
    }
    // FromJson reports bad content by throwing. The catch turns that into an empty optional, so
    // that callers can keep their old record or try another format.
    try {
        Record record = Record::FromJson(json);
        SdkLog::Info("Successfully parsed {} with new format", what);
        return record;
    } catch (const std::exception& error) {
        SdkLog::Warning("New format parsing failed: {}{}", Log::EscapeMessage(error.what()), nextStep);
        return std::nullopt;
    }
}

// Fallback for level events that are not JSON. The comma is the minimum sign of this format: a
// text such as "12 token" has none and is turned down before FromOldFormat sees it.
std::optional<NorvikAdjustLevelEventContainer> ParseLevelEventContainerOldFormat(std::string_view text) {
    if (text.find(',') == std::string_view::npos) {
        SdkLog::Warning("Level events string doesn't contain enough data for old format parsing");
        return std::nullopt;
    }
    auto container = NorvikAdjustLevelEventContainer::FromOldFormat(text, [](std::string_view level) {
        SdkLog::Warning("Failed to parse level number: {}", Log::Escape(level));
    });
    for (const NorvikAdjustLevelEvent& event : container.levelEvents) {
        SdkLog::Info("Add Tracking level {} with id => {}", event.levelID, Log::Escape(event.eventToken));
    }
    // A container without events counts as a failure, so that ProcessLevelEvents does not replace
    // the events already in the model with an empty set.
    if (container.levelEvents.empty()) {
        SdkLog::Warning("No valid level events found in old format");
        return std::nullopt;
    }
    SdkLog::Info("<color=cyan>Feeding data with remote level event old format...</color>");
    return container;
}

void ReportFailedFetch(const std::exception& error) {
    if (RemoteUpdate::IsNetworkError(error)) {
        SdkLog::Warning("Network error: Please check your internet connection. Exception: {}",
                        Log::EscapeMessage(error.what()));
    } else {
        SdkLog::Warning("Fetch failed: {}", Log::EscapeMessage(error.what()));
    }
}

// The reading's numeric value is the index into kLines, so the lines must stay in the order of the
// enumerators. An enumerator beyond the fifth would make at() throw from inside the update.
void ReportUpdate(RemoteUpdate::Reading reading, std::string_view key, std::string_view value) {
    constexpr std::array kLines{"Bool Key With Remote", "Float Key With Remote",
                                "Float Key With Remote with String conversion", "Int Key With Remote",
                                "String Key With Remote"};
    SdkLog::Info("Updated {}: {} Value: {}", kLines.at(static_cast<std::size_t>(reading)), key,
                 Log::Escape(value));
}

// Reports text readings and drops the other kinds; after the update FetchComplete prints the whole
// model anyway.
void ReportFetchedUpdate(RemoteUpdate::Reading reading, std::string_view key, std::string_view value) {
    if (reading == RemoteUpdate::Reading::String)
        SdkLog::Info("Updated String Key With Remote param : {} Value: {}", key, Log::Escape(value));
}

}  // namespace

// If the client refuses its settings, this returns before a model is built and without raising the
// event. Otherwise the event is raised for a failed fetch too, with the status telling handlers
// which case it is.
Task<LastFetchStatus> NorvikFirebaseRemoteConfig::Init() {
    _initialized = false;
    const bool configured = co_await ConfigureClient();
    if (!configured) co_return LastFetchStatus::Failure;

    co_await BuildModel();
    const LastFetchStatus status = co_await Fetch();

    // Before the event, so that every handler sees a tester's overrides.
    _isRemoteConfigFetched = true;
    // Must follow Fetch, which writes client values into the same parameters and would undo the
    // overrides.
    _configData->LoadRemoteConfigOverride();
    NorvikSdk::OnRemoteConfigFetched.Invoke(status);
    // Set after the event, so a handler called from Invoke on a first run still reads
    // Initialized() as false and has to go by the status it is given.
    _initialized = status == LastFetchStatus::Success;
    if (_initialized) SdkLog::Info("Fetch completed successfully!");
    co_return status;
}

Task<bool> NorvikFirebaseRemoteConfig::ConfigureClient() {
    try {
        const Task<> settings = Clients::RemoteConfig().SetSettings(RemoteUpdate::kSettings);
        co_await settings;
    } catch (const std::exception&) {
        SdkLog::Warning("Setting up remote config... failed");
        co_return false;
    }
    SdkLog::Info("Setting up remote config... success");
    co_return true;
}

Task<> NorvikFirebaseRemoteConfig::BuildModel() {
    const std::vector<RemoteConfigDataList> lists = NorvikSdkRemoteConfigDefault::FethAllParameters();
    for (std::size_t i = 0; i < lists.size(); ++i) SdkLog::Info("Added Remote Config Data List");
    // Throws on a duplicate key, and nothing here catches it. It runs before _configData is
    // assigned, so in that case no new model is published.
    const RemoteDefaults defaults = NorvikSdkRemoteConfigDefault::ToClientDefaults(lists);

    SdkLog::Info("Constructing Remote Config Data...");
    _configData = std::make_shared<RemoteConfigData>(lists);
    // The facade receives the model ahead of the fetch, so defaults are available while the
    // download is still running.
    NorvikSdk::SetRemoteConfigData(_configData);
    // GetStringParameter gives empty text both for an absent key and for an empty default, so
    // either one raises this message. The run goes on.
    if (_configData->GetStringParameter(kBannerRefreshKey).empty()) {
        SdkLog::Critical("Remote config error: '{}' key is missing add it to your remote config defaults.",
                         kBannerRefreshKey);
    }

    // A refusal is only logged, because the model already took its defaults straight from the
    // lists.
    try {
        const Task<> handOver = Clients::RemoteConfig().SetDefaults(defaults);
        co_await handOver;
    } catch (const std::exception& error) {
        SdkLog::Warning("The client did not take the defaults: {}", Log::EscapeMessage(error.what()));
    }
    SdkLog::Info("Fetching data from Firebase Remote Config...");
    // Reads what the client holds before this run's fetch, so values activated earlier replace the
    // defaults even when the fetch then fails.
    UpdateParametersFromRemoteConfig(Clients::RemoteConfig());
    // Has to come after the update above, since it parses the banner text from the model's
    // parameter and not from the client.
    ProcessAdmobRefreshBannerLocal();
}

// The member starts at the largest duration, so the first call takes RemoteUpdate's value, and
// later calls can only lower it: after 0 seconds, a later 3600 still gives min(0, 3600) = 0.
Task<LastFetchStatus> NorvikFirebaseRemoteConfig::Fetch() {
    // Once a tester has switched the cache off, it stays off for the run.
    _cacheExpiration = std::min(_cacheExpiration, RemoteUpdate::CacheExpiration());
    SdkLog::Info("Fetching data...");

    // Tells an exception thrown by the call to Fetch itself from one that arrives while waiting
    // for it. The two are logged differently, but both return Failure.
    bool hasStarted = false;
    try {
        const Task<> fetch = Clients::RemoteConfig().Fetch(_cacheExpiration);
        hasStarted = true;
        co_await fetch;
    } catch (const std::exception& error) {
        hasStarted ? ReportFailedFetch(error)
                   : SdkLog::Error("Error initiating fetch: {}", Log::EscapeMessage(error.what()));
        co_return LastFetchStatus::Failure;
    }

    // Covers activation and the copying into the model. If one of those throws, the status becomes
    // Failure, while whatever was written before the throw stays in the model.
    try {
        const LastFetchStatus status = co_await FetchComplete();
        co_return status;
    } catch (const std::exception& error) {
        SdkLog::Error("Error in fetch continuation: {}", Log::EscapeMessage(error.what()));
        co_return LastFetchStatus::Failure;
    }
}

Task<LastFetchStatus> NorvikFirebaseRemoteConfig::FetchComplete() {
    IRemoteConfigClient& client = Clients::RemoteConfig();
    // That the fetch task ended without an exception is not enough; the client's own record of the
    // last fetch decides whether there is anything to apply.
    const LastFetchStatus status = client.LastFetch().status;
    if (status != LastFetchStatus::Success) {
        SdkLog::Warning("fetch was unsuccessful\nLastFetchStatus: {}", NameOf(status));
        co_return status;
    }
    SdkLog::Info("Fetch Complete with status -> {}", NameOf(status));
    // Fetched values become readable through GetValue only once they are activated, so this must
    // finish before the reads below.
    const Task<> activation = client.Activate();
    co_await activation;

    // Fills the plain parameters. The four calls after it each read one key of their own into a
    // dedicated field of the model.
    RemoteUpdate::Apply(client, _configData->parameters, ReportFetchedUpdate);
    ProcessLevelEventGeneric(client);
    ProcessLevelEvents(client);
    ProcessLevelEventsRetentionBased(client);
    ProcessAdmobRefreshBannerCustom(client);
    SdkLog::Info("Fetching Remote data...");
    _configData->PrintRemoteConfigData();
    co_return status;
}

Task<> NorvikFirebaseRemoteConfig::OnConfigUpdate(std::vector<std::string> updatedKeys,
                                                  std::optional<std::string> error) {
    if (error) {
        SdkLog::Error("Error occurred while listening: {}", Log::EscapeMessage(*error));
        co_return;
    }
    SdkLog::Info("Updated keys: {}", Log::Escape(fmt::to_string(fmt::join(updatedKeys, ", "))));
    // The model is not touched here; the activated values reach it when a later Init reads the
    // client.
    const Task<> activation = Clients::RemoteConfig().Activate();
    co_await activation;
    SdkLog::Info("Remote data realtime updated.");
}

// Swallows exceptions, unlike the same update in FetchComplete, where one turns the whole fetch
// into a Failure.
void NorvikFirebaseRemoteConfig::UpdateParametersFromRemoteConfig(const IRemoteConfigClient& client) {
    try {
        RemoteUpdate::Apply(client, _configData->parameters, ReportUpdate);
    } catch (const std::exception& error) {
        // Only a fetch can replace a bad value that an earlier run activated, so this must not prevent one.
        SdkLog::Error("Stored values could not be read: {}", Log::EscapeMessage(error.what()));
    }
}

void NorvikFirebaseRemoteConfig::ProcessLevelEventGeneric(const IRemoteConfigClient& client) {
    std::string token = client.GetValue(RemoteUpdate::kGenericEventKey).text;
    if (!token.empty()) _configData->levelEventGenericToken = std::move(token);
}

// Both formats are tried on the same raw text, JSON first. If neither gives a container, the model
// keeps the one it had.
void NorvikFirebaseRemoteConfig::ProcessLevelEvents(const IRemoteConfigClient& client) {
    const std::string text = client.GetValue(RemoteUpdate::kLevelEventsKey).text;
    if (text.empty()) return;
    auto events = ParseNewFormat<NorvikAdjustLevelEventContainer>("level event container", text,
                                                                  ". Trying old format...");
    if (!events) events = ParseLevelEventContainerOldFormat(text);
    if (events) _configData->levelEventContainer = std::move(*events);
}

// This record has no older format to fall back on, so a parse failure simply leaves the previous
// value.
void NorvikFirebaseRemoteConfig::ProcessLevelEventsRetentionBased(const IRemoteConfigClient& client) {
    SdkLog::Info("Adjust Level Param => {}", RemoteUpdate::kRetentionEventsKey);
    const std::string text = client.GetValue(RemoteUpdate::kRetentionEventsKey).text;
    SdkLog::Info("level string result => {}", Log::Escape(text));
    SdkLog::Info("Level Events Retention Based: {}", Log::Escape(text));
    if (text.empty()) return;
    if (auto events = ParseNewFormat<NorvikAdjustLevelEventRetentionBasedContainer>(
            "level event retention based", text)) {
        _configData->levelEventRetentionBased = std::move(*events);
    }
}

void NorvikFirebaseRemoteConfig::ProcessAdmobRefreshBannerLocal() {
    const std::string text = _configData->GetStringParameter(kBannerRefreshKey);
    if (text.empty()) SdkLog::Error("{} string is empty in local config", kBannerRefreshKey);
    TakeBannerRefreshViewData(text);
}

// Reads the client directly. With empty text the record parsed by ProcessAdmobRefreshBannerLocal
// stays in force.
void NorvikFirebaseRemoteConfig::ProcessAdmobRefreshBannerCustom(const IRemoteConfigClient& client) {
    const std::string text = client.GetValue(kBannerRefreshKey).text;
    SdkLog::Info("{} string result => {}", kBannerRefreshKey, Log::Escape(text));
    if (!text.empty()) TakeBannerRefreshViewData(text);
}

// Assigns only after a successful parse, so a malformed fetched text cannot clear a good local
// record.
void NorvikFirebaseRemoteConfig::TakeBannerRefreshViewData(std::string_view text) {
    if (auto record = ParseNewFormat<BannerRefreshViewData>("banner refresh view data", text)) {
        _configData->bannerRefreshViewDataContainer = std::move(record);
    }
}

}  // namespace glimmora
