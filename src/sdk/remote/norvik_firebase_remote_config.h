#pragma once

#include <memory>

#include "clients/remote_config_client.h"
#include "engine/scene/component.h"
#include "sdk/remote/remote_config_data.h"
#include "sdk/remote/remote_update.h"

namespace glimmora {

/// The older form of `FirebaseRemoteConfigService`, for apps that keep it as a scene component. It builds the
/// same model, gives it to the facade, and raises `NorvikSdk::OnRemoteConfigFetched` itself.
class NorvikFirebaseRemoteConfig : public Component {
public:
    /// Ends with the status of the fetch, or with `Failure` when the client does not take its settings.
    Task<LastFetchStatus> Init();

    /// A fetch has succeeded and was applied.
    bool Initialized() const { return _initialized; }
    /// A fetch has ended, in any way.
    bool IsRemoteConfigFetched() const { return _isRemoteConfigFetched; }
    /// Null until the model is built.
    const std::shared_ptr<RemoteConfigData>& ConfigData() const { return _configData; }

    /// For a client that pushes changes. It activates them, and leaves the model as it is.
    Task<> OnConfigUpdate(std::vector<std::string> updatedKeys, std::optional<std::string> error);

private:
    Task<bool> ConfigureClient();
    Task<> BuildModel();
    Task<LastFetchStatus> Fetch();
    Task<LastFetchStatus> FetchComplete();

    void UpdateParametersFromRemoteConfig(const IRemoteConfigClient& client);
    void ProcessLevelEventGeneric(const IRemoteConfigClient& client);
    void ProcessLevelEvents(const IRemoteConfigClient& client);
    void ProcessLevelEventsRetentionBased(const IRemoteConfigClient& client);
    void ProcessAdmobRefreshBannerLocal();
    void ProcessAdmobRefreshBannerCustom(const IRemoteConfigClient& client);
    void TakeBannerRefreshViewData(std::string_view text);

    bool _initialized = false;
    bool _isRemoteConfigFetched = false;
    std::chrono::seconds _cacheExpiration = std::chrono::seconds::max();
    std::shared_ptr<RemoteConfigData> _configData;
};

}  // namespace glimmora
