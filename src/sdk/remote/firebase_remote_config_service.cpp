/*
 * Builds the remote configuration model in layers: built-in defaults, then values the client still
 * holds from an earlier run, then freshly fetched ones. `Start` runs `BuildModel` before `Fetch`,
 * which writes into `_configData` without a null check. The model is published once, early, and
 * then updated in place, so whoever shares it sees later values without a new publication. When
 * the fetch itself fails, the model keeps the defaults and the stored values. Structured values
 * are parsed from JSON text into records beside the plain parameters.
 */
#include "sdk/remote/firebase_remote_config_service.h"

#include "clients/clients.h"
#include "engine/base/log.h"
#include "sdk/remote/norvik_sdk_remote_config_default.h"
#include "sdk/remote/remote_config_default_value_config.h"
#include "sdk/remote/remote_update.h"

namespace glimmora {
namespace {

constexpr const char* kBannerRefreshKey =
    RemoteConfigDefaultValueConfig::Strings::ADMOB_BANNER_REFRESH_CUSTOM;

std::string_view LogName(RemoteUpdate::Reading reading) {
    // The names are indexed by the enumerator's value, so their order must follow
    // `RemoteUpdate::Reading`. A reading without a name makes `at` throw.
    constexpr std::array names{"Bool", "Float", "Float (string conversion)", "Int", "String"};
    return names.at(static_cast<std::size_t>(reading));
}

}  // namespace

// The result is true only when the fetch ends in `Success`; a false result still leaves a
// published model. Errors from handing the client its settings or defaults are not caught here.
Task<bool> FirebaseRemoteConfigService::Start(Cancellation /*cancellation*/) {
    const Task<> settings = Clients::RemoteConfig().SetSettings(RemoteUpdate::kSettings);
    co_await settings;
    _log.Info("Settings configured successfully");

    co_await BuildModel();
    const LastFetchStatus status = co_await Fetch();
    if (status != LastFetchStatus::Success)
        _log.Warning("Initialization completed with status: {}", NameOf(status));
    co_return status == LastFetchStatus::Success;
}

std::vector<RemoteConfigDataList> FirebaseRemoteConfigService::LoadDefaults() const {
    auto lists = NorvikSdkRemoteConfigDefault::FethAllParameters();
    for (std::size_t i = 0; i < lists.size(); ++i) _log.Info("Added Remote Config Data List");
    return lists;
}

Task<> FirebaseRemoteConfigService::BuildModel() {
    // The defaults are needed in two forms, converted for the client and as lists for the model.
    // Each form has its own call of `LoadDefaults`, so that method's log lines appear twice.
    const RemoteDefaults defaults = NorvikSdkRemoteConfigDefault::ToClientDefaults(LoadDefaults());
    _log.Info("Constructing Remote Config Data...");
    _configData = std::make_shared<RemoteConfigData>(LoadDefaults());
    // Publishing before the first wait lets the game use the defaults while the client is still
    // busy, and also if the client then fails.
    _publish(_configData);
    // At this point the model holds nothing but the defaults, so an empty text means that the
    // built-in lists lack the key. It is only logged; start-up goes on.
    if (_configData->GetStringParameter(kBannerRefreshKey).empty()) {
        SdkLog::Critical("[Remote Config] '{}' key is missing! Add it to your remote config defaults.",
                         kBannerRefreshKey);
    }

    // This has to finish before the values are read back below, so that a key without an activated
    // value reads as its default.
    const Task<> handOver = Clients::RemoteConfig().SetDefaults(defaults);
    co_await handOver;
    _log.Info("Defaults set successfully");

    try {
        UpdateParametersFromRemoteConfig(Clients::RemoteConfig());
    } catch (const std::exception& error) {
        // The bad value is one that an earlier run activated. Only a fetch can replace it, so go on to one.
        _log.Error("Stored values could not be read: {}", Log::EscapeMessage(error.what()));
    }

    // The text is read again because the update above may have replaced the default with a stored
    // value. If it cannot be parsed the record becomes empty, since there is no earlier one to
    // keep.
    if (const std::string text = _configData->GetStringParameter(kBannerRefreshKey); text.empty()) {
        _log.Error("{} is empty in local config", kBannerRefreshKey);
    } else {
        _configData->bannerRefreshViewDataContainer = ParseBannerRefreshViewData(text);
    }
}

Task<LastFetchStatus> FirebaseRemoteConfigService::Fetch() {
    IRemoteConfigClient& client = Clients::RemoteConfig();
    const std::chrono::seconds cacheExpiration = RemoteUpdate::CacheExpiration();
    _log.Info("Fetching data... (cache expiration: {}s)", cacheExpiration.count());
    try {
        const Task<> fetch = client.Fetch(cacheExpiration);
        co_await fetch;
        // A finished task does not yet mean that values have arrived, so the client's own status
        // decides. Anything but `Success` is returned before activation, and the model stays as it
        // was.
        const LastFetchStatus status = client.LastFetch().status;
        if (status != LastFetchStatus::Success) {
            _log.Warning("Fetch unsuccessful: {}", NameOf(status));
            co_return status;
        }
        _log.Info("Fetch completed with status: {}", NameOf(status));

        // Firebase keeps fetched values apart until they are activated. Reading them before this
        // has finished would give the previous ones.
        const Task<> activation = client.Activate();
        co_await activation;
        UpdateParametersFromRemoteConfig(client);
        UpdateRecords(client);
        // Runs after both updates, so the fetched values cannot overwrite what it sets.
        _configData->LoadRemoteConfigOverride();
        co_return status;
    } catch (const std::exception& error) {
        // Errors from activation and from reading the values also end up here, so the result can
        // be `Failure` although the fetch itself succeeded. The distinction only sets the log
        // level: a lost connection is a warning, anything else an error.
        if (RemoteUpdate::IsNetworkError(error)) {
            _log.Warning("Network error: Please check internet connection. {}",
                         Log::EscapeMessage(error.what()));
        } else {
            _log.Error("Fetch failed: {}", Log::EscapeMessage(error.what()));
        }
    }
    co_return LastFetchStatus::Failure;
}

// Writes into the published model's parameters directly; the callback only logs. Values pass
// through `Log::Escape`, as they are text from outside the program.
void FirebaseRemoteConfigService::UpdateParametersFromRemoteConfig(const IRemoteConfigClient& client) {
    RemoteUpdate::Apply(client, _configData->parameters,
                        [this](RemoteUpdate::Reading reading, std::string_view key, std::string_view value) {
                            _log.Info("Updated {}: {} = {}", LogName(reading), key, Log::Escape(value));
                        });
}

// Each record is handled on its own and replaced only by a usable value. If the banner text is
// empty or malformed, for example, the record from `BuildModel` stays while the level events can
// still change.
void FirebaseRemoteConfigService::UpdateRecords(const IRemoteConfigClient& client) {
    if (std::string token = client.GetValue(RemoteUpdate::kGenericEventKey).text; !token.empty()) {
        _configData->levelEventGenericToken = std::move(token);
        _log.Info("Processed level event generic token");
    }
    if (auto events = ParseLevelEventContainer(client.GetValue(RemoteUpdate::kLevelEventsKey).text)) {
        _configData->levelEventContainer = std::move(*events);
        _log.Info("Processed level events");
    }
    if (auto events =
            ParseLevelEventRetentionBased(client.GetValue(RemoteUpdate::kRetentionEventsKey).text)) {
        _configData->levelEventRetentionBased = std::move(*events);
        _log.Info("Processed retention-based level events");
    }
    if (auto refresh = ParseBannerRefreshViewData(client.GetValue(kBannerRefreshKey).text)) {
        _configData->bannerRefreshViewDataContainer = std::move(refresh);
        _log.Info("Processed AdMob banner refresh config");
    }
}

// Tries JSON first and the old format second. Text that is empty after cleaning skips the first
// attempt without a warning; text that fails as JSON logs one and goes on.
std::optional<NorvikAdjustLevelEventContainer> FirebaseRemoteConfigService::ParseLevelEventContainer(
    std::string_view text) const {
    if (const std::string json = CleanJsonString(text); !json.empty()) {
        try {
            auto container = NorvikAdjustLevelEventContainer::FromJson(json);
            _log.Info("Parsed level events (new format)");
            return container;
        } catch (const std::exception& error) {
            _log.Warning("New format parsing failed: {}. Trying old format...",
                         Log::EscapeMessage(error.what()));
        }
    }
    // The old parser gets the original `text`, not the cleaned copy. Finding no events counts as
    // no value, so the caller keeps what it has, whereas an empty container in the new format is
    // returned and replaces the old events.
    auto container = NorvikAdjustLevelEventContainer::FromOldFormat(text);
    if (container.levelEvents.empty()) return std::nullopt;
    _log.Info("Parsed level events (old format)");
    return container;
}

// There is no older format to fall back on here. Empty and malformed text both give no value, but
// only malformed text is logged.
std::optional<NorvikAdjustLevelEventRetentionBasedContainer>
FirebaseRemoteConfigService::ParseLevelEventRetentionBased(std::string_view text) const {
    const std::string json = CleanJsonString(text);
    if (json.empty()) return std::nullopt;
    try {
        auto container = NorvikAdjustLevelEventRetentionBasedContainer::FromJson(json);
        _log.Info("Parsed retention-based events");
        return container;
    } catch (const std::exception& error) {
        _log.Warning("Failed to parse retention-based events: {}", Log::EscapeMessage(error.what()));
        return std::nullopt;
    }
}

// Serves both `BuildModel` and `UpdateRecords`, which treat an empty result differently: the first
// stores it, the second keeps the earlier record.
std::optional<BannerRefreshViewData> FirebaseRemoteConfigService::ParseBannerRefreshViewData(
    std::string_view text) const {
    const std::string json = CleanJsonString(text);
    if (json.empty()) return std::nullopt;
    try {
        return BannerRefreshViewData::FromJson(json);
    } catch (const std::exception& error) {
        _log.Warning("Failed to parse banner refresh data: {}", Log::EscapeMessage(error.what()));
        return std::nullopt;
    }
}

}  // namespace glimmora
