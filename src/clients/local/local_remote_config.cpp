#include "clients/local/local_remote_config.h"

#include <fmt/core.h>

#include "clients/local/stored_json.h"
#include "engine/async/delay.h"
#include "engine/base/clock.h"
#include "engine/base/parse_json.h"
#include "engine/platform/http.h"
#include "engine/platform/url.h"

namespace glimmora {
namespace {

/// Holds "source", "time" and "values".
constexpr std::string_view kFetchedKey = "local.remote_config.fetched";
constexpr std::string_view kActiveKey = "local.remote_config.active";

std::string TextOf(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Why an answer of the server is refused, with its status.
std::string Refusal(const HttpResponse& response) {
    const std::string status = fmt::format("HTTP {}", response.status);
    return response.error == status ? status : fmt::format("{} ({})", response.error, status);
}

/// The values of a stored answer; null when it has none.
const Json* ValuesOf(const Json& fetched) {
    const auto values = fetched.find("values");
    return values != fetched.end() && values->is_object() ? &*values : nullptr;
}

std::string CheckedUrl(std::string url) {
    if (const std::optional<Url> parsed = Url::Parse(url); url.empty() || (parsed && parsed->IsSafeToAsk()))
        return url;
    throw std::invalid_argument(
        "The setting remote_config.url must be an https address, or an http address on this computer.");
}

}  // namespace

LocalRemoteConfig::ActiveValues::ActiveValues(std::shared_ptr<const Json> holder, const Json& values)
    : holder(std::move(holder)) {
    members.reserve(values.size());
    // A key occurs once, as the parser keeps the last of repeated ones.
    for (const auto& [key, value] : values.items()) members.emplace(key, &value);
}

LocalRemoteConfig::LocalRemoteConfig(const JsonRecord& section)
    : _responder("remote configuration", section),
      _url(CheckedUrl(section.Get<std::string>("url"))),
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
    _types = std::move(defaults);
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
    const std::shared_ptr<const Json> fetched = Fetched();
    const Json time = fetched->value("time", Json());
    if (fetched->value("source", Json()) != _source || !time.is_number()) return false;
    const std::chrono::duration<double, std::milli> fetchTime(time.get<double>());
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
    if (response.connectionFailed) throw NetworkError(response.error);
    if (!response.Succeeded()) throw std::runtime_error(Refusal(response));
    co_return response.body;
}

void LocalRemoteConfig::StoreAnswer(const std::string& body) {
    // It is stored inside the record of the fetch, and must be readable from there.
    Json values = ParseJson(body, 1);
    if (!values.is_object()) throw std::runtime_error("The answer is not a JSON object");
    CheckTypes(values);
    Json fetched{{"source", _source}, {"time", Clock::UtcNow().time_since_epoch().count()}};
    fetched["values"] = std::move(values);
    StoreObject(kFetchedKey, fetched);
    _fetched = std::make_shared<const Json>(std::move(fetched));
}

void LocalRemoteConfig::CheckTypes(const Json& values) const {
    for (const auto& [key, value] : values.items()) {
        // Most members of a wide answer have no default, and cost only this look-up.
        const auto type = _types.find(key);
        if (type == _types.end() || std::holds_alternative<std::string>(type->second)) continue;
        const RemoteValue text{TextOf(value)};
        if (text.text.empty()) continue;
        try {
            text.CheckReadsLike(type->second);
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("The answer's \"{}\" cannot be read: {}", key, error.what()));
        }
    }
}

std::shared_ptr<const Json> LocalRemoteConfig::Fetched() const {
    // A cleared store is read again.
    if (!_fetched || !Prefs::Has(kFetchedKey))
        _fetched = std::make_shared<const Json>(LoadStoredObject(kFetchedKey));
    return _fetched;
}

Task<> LocalRemoteConfig::Activate() {
    const std::shared_ptr<const Json> fetched = Fetched();
    const Json* values = ValuesOf(*fetched);
    if (values && (!_active || _active->holder != fetched)) {
        StoreObject(kActiveKey, *values);
        _active.emplace(fetched, *values);
    }
    return CompletedTask();
}

const LocalRemoteConfig::ActiveValues& LocalRemoteConfig::Active() const {
    if (!_active) {
        // They are mostly those of the last answer, which is read anyway to tell whether it is fresh. When
        // the stored text says so, they share it rather than being parsed a second time.
        const std::shared_ptr<const Json> fetched = Fetched();
        if (const Json* values = ValuesOf(*fetched);
            values && Prefs::GetString(kActiveKey) == StoredText(*values)) {
            _active.emplace(fetched, *values);
        } else {
            auto stored = std::make_shared<const Json>(LoadStoredObject(kActiveKey));
            _active.emplace(stored, *stored);
        }
    }
    return *_active;
}

RemoteValue LocalRemoteConfig::GetValue(const std::string& key) const {
    const auto& active = Active().members;
    if (const auto found = active.find(key); found != active.end()) return {TextOf(*found->second)};
    if (const auto found = _defaults.find(key); found != _defaults.end()) return {found->second};
    return {};
}

}  // namespace glimmora
