#include "clients/local/local_remote_config.h"

#include <fmt/core.h>

#include "clients/local/stored_json.h"
#include "engine/async/delay.h"
#include "engine/base/clock.h"
#include "engine/base/parse_json.h"
#include "engine/platform/http.h"

namespace glimmora {
namespace {

/// Holds "source", "time" and "values".
constexpr std::string_view kFetchedKey = "local.remote_config.fetched";
constexpr std::string_view kActiveKey = "local.remote_config.active";

std::string TextOf(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const JsonRecord& section)
    : _responder("remote configuration", section),
      _url(section.Get<std::string>("url")),
      _localValues(section.Child("values").Raw().dump()),
      _source(std::to_string(std::hash<std::string>()(_url.empty() ? _localValues : _url))) {}

Task<> LocalRemoteConfig::SetSettings(RemoteConfigSettings settings) {
    _timeout = settings.fetchTimeout;
    return CompletedTask();
}

Task<> LocalRemoteConfig::SetDefaults(RemoteDefaults defaults) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) {
        _defaults[key] = std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
    }
    return CompletedTask();
}

Task<> LocalRemoteConfig::Fetch(std::chrono::seconds cacheExpiration) {
    if (_responder.ConfiguredFailure() != Failure::None || !HasFreshAnswer(cacheExpiration)) {
        try {
            const std::optional<std::string> body = co_await AskBackEnd();
            if (!body) {
                _lastFetch = {LastFetchStatus::Failure, FetchFailureReason::Refused};
                co_return;
            }
            StoreAnswer(*body);
        } catch (const NetworkError&) {
            _lastFetch = {LastFetchStatus::Failure, FetchFailureReason::Network};
            throw;
        } catch (const std::exception&) {
            _lastFetch = {LastFetchStatus::Failure, FetchFailureReason::BadResponse};
            throw;
        }
    }
    _lastFetch = {LastFetchStatus::Success, FetchFailureReason::None, Clock::UtcNow()};
}

bool LocalRemoteConfig::HasFreshAnswer(std::chrono::seconds cacheExpiration) const {
    Json fetched = LoadStoredObject(kFetchedKey);
    if (fetched["source"] != _source || !fetched["time"].is_number()) return false;
    const std::chrono::duration<double, std::milli> fetchTime(fetched["time"].get<double>());
    const auto age = Clock::UtcNow().time_since_epoch() - fetchTime;
    // An answer from the future means that the clock was set back, and must not stay fresh until then.
    return age.count() >= 0 && age < cacheExpiration;
}

Task<std::optional<std::string>> LocalRemoteConfig::AskBackEnd() {
    const double deadline = Clock::RealTime() + _timeout.count();
    const Task<bool> outcome = _responder.Outcome();
    const Task<bool> race = EndsWithin(outcome, _timeout.count());
    const bool inTime = co_await race;
    if (!inTime) throw NetworkError("Request timeout");
    if (!outcome.Result()) co_return std::nullopt;
    if (_url.empty()) co_return _localValues;

    HttpRequest request;
    request.url = _url;
    request.timeout = deadline - Clock::RealTime();
    const Task<HttpResponse> answer = Http::Send(request);
    const HttpResponse response = co_await answer;
    if (!response.Succeeded()) throw NetworkError(response.error);
    co_return response.body;
}

void LocalRemoteConfig::StoreAnswer(const std::string& body) const {
    const Json values = ParseJson(body);
    if (!values.is_object()) throw std::runtime_error("The answer is not a JSON object");
    StoreObject(
        kFetchedKey,
        {{"source", _source}, {"time", Clock::UtcNow().time_since_epoch().count()}, {"values", values}});
}

Task<> LocalRemoteConfig::Activate() {
    if (const Json values = LoadStoredObject(kFetchedKey)["values"]; values.is_object()) {
        StoreObject(kActiveKey, values);
        _active.reset();
    }
    return CompletedTask();
}

const LocalRemoteConfig::Values& LocalRemoteConfig::ActiveValues() const {
    if (!_active) {
        _active.emplace();
        const Json stored = LoadStoredObject(kActiveKey);
        for (const auto& member : stored.items()) _active->emplace(member.key(), TextOf(member.value()));
    }
    return *_active;
}

RemoteValue LocalRemoteConfig::GetValue(const std::string& key) const {
    for (const Values* values : {&ActiveValues(), &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return {found->second};
    }
    return {};
}

}  // namespace glimmora
