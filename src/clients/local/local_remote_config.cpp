/*
 * Plays the part of a remote configuration service, with a real HTTP address or with values from
 * the section. Values move through three stages: Fetch puts an answer in _fetched, Activate makes
 * its values _active, and GetValue looks in _active and then in the defaults. Kept reads the
 * stored answer and values once, and fills _files, so Fetch and Activate wait for it before they
 * touch any of these. Jobs get copies or shared pointers, and the members change after the wait
 * for the job.
 */
#include "clients/local/local_remote_config.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/async/background.h"
#include "engine/async/delay.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "engine/platform/url.h"

namespace glimmora {
namespace {

/// Where earlier versions kept the record of the last answer and the activated values.
constexpr std::string_view kEarlierFetchedKey = "local.remote_config.fetched";
constexpr std::string_view kEarlierActiveKey = "local.remote_config.active";

/// Why an answer of the server is refused, with its status.
std::string Refusal(const HttpResponse& response) {
    // An error that merely repeats the status is not printed twice: "HTTP 404" stays as it is,
    // while an error "Not Found" becomes "Not Found (HTTP 404)".
    const std::string status = fmt::format("HTTP {}", response.status);
    return response.error == status ? status : fmt::format("{} ({})", response.error, status);
}

// An empty address passes, since it selects the section's own "values" in AskBackEnd. Any other
// must parse and be one that may be asked, or the constructor throws.
std::string CheckedUrl(std::string url) {
    if (const std::optional<Url> parsed = Url::Parse(url); url.empty() || (parsed && parsed->IsSafeToAsk()))
        return url;
    throw std::invalid_argument(
        "The setting remote_config.url must be an https address, or an http address on this computer.");
}

std::optional<std::string> Earlier(std::string_view key) {
    return Prefs::Has(key) ? std::optional(Prefs::GetString(key)) : std::nullopt;
}

/// Once its file holds it, or holds what came after it.
void ForgetEarlier(std::string_view key, bool inTheFile) {
    if (inTheFile && Prefs::Has(key)) Prefs::Delete(key);
}

}  // namespace

// Members are initialized in the order of their declaration, and _source is computed from _url and
// _localValues, so it must stay declared after both. It marks where an answer came from: the
// address if there is one, else the text of the local values.
LocalRemoteConfig::LocalRemoteConfig(const JsonRecord& section)
    : _responder("remote configuration", section),
      _url(CheckedUrl(section.Get<std::string>("url"))),
      _localValues(section.Child("values").Raw().dump()),
      _source(std::to_string(std::hash<std::string>()(_url.empty() ? _localValues : _url))) {}

Task<> LocalRemoteConfig::SetSettings(RemoteConfigSettings settings) {
    _timeout = settings.fetchTimeout;
    // A head start for what comes next.
    static_cast<void>(Kept());
    return CompletedTask();
}

Task<> LocalRemoteConfig::SetDefaults(RemoteDefaults defaults) {
    _defaults.clear();
    // Defaults are held as text, the form in which GetValue hands them out: true becomes "true"
    // and 3 becomes "3". Their types live on in _types, which is moved from `defaults` after this
    // loop has read it.
    for (const auto& [key, value] : defaults) {
        _defaults[key] = std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
    }
    _types = std::move(defaults);
    return Kept();
}

Task<> LocalRemoteConfig::Kept() {
    // The task is stored, so callers that come during the read or after it share one result
    // instead of reading again.
    if (!_reading) _reading = ReadKept();
    return *_reading;
}

Task<> LocalRemoteConfig::ReadKept() {
    _files.emplace(Host::DataFolder());
    std::optional<std::string> earlierFetched = Earlier(kEarlierFetchedKey);
    std::optional<std::string> earlierActive = Earlier(kEarlierActiveKey);
    // The job works on copies and touches no member; what it read is taken over after the wait,
    // below.
    const Task<KeptRemoteConfig> reading =
        Background::Run<KeptRemoteConfig>([files = *_files, earlierFetched = std::move(earlierFetched),
                                           earlierActive = std::move(earlierActive)]() mutable {
            return files.Read(std::move(earlierFetched), std::move(earlierActive));
        });
    const KeptRemoteConfig kept = co_await reading;
    _fetched = kept.fetched;
    _active = kept.active;
    // Until then they stay, and the next start tries again.
    ForgetEarlier(kEarlierFetchedKey, kept.earlierFetchedKept);
    ForgetEarlier(kEarlierActiveKey, kept.earlierActiveKept);
}

Task<> LocalRemoteConfig::Fetch(std::chrono::seconds cacheExpiration) {
    const Task<> kept = Kept();
    co_await kept;
    // Done at each fetch, as SetDefaults may have changed the types since the answer was read. A
    // dropped answer is no longer fresh, so the back end is asked again.
    DropUnreadableAnswer();
    // A configured failure skips the cache, or a fresh answer would hide it. "error" ends as
    // Refused without a throw, "exception" as BadResponse, and "silence" as Network once the
    // timeout has passed. In each case _fetched stays as it was.
    if (_responder.ConfiguredFailure() != Failure::None || !HasFreshAnswer(cacheExpiration)) {
        try {
            const std::shared_ptr<const std::string> body = co_await AskBackEnd();
            if (!body) {
                _lastFetch = {LastFetchStatus::Failure, FetchFailureReason::Refused};
                co_return;
            }
            // The body is shared with the job, not copied. An answer that Keep throws on is
            // reported as BadResponse and never reaches _fetched.
            const Task<FetchedAnswer> keeping = Background::Run<FetchedAnswer>(
                [files = *_files, source = _source, time = Clock::UtcNow().time_since_epoch().count(), body,
                 types = _types]() mutable { return files.Keep(std::move(source), time, *body, types); });
            const FetchedAnswer fetched = co_await keeping;
            _fetched = fetched.answer;
            ForgetEarlier(kEarlierFetchedKey, fetched.kept);
        } catch (const NetworkError&) {
            _lastFetch = {LastFetchStatus::Failure, FetchFailureReason::Network};
            throw;
        } catch (const std::exception&) {
            _lastFetch = {LastFetchStatus::Failure, FetchFailureReason::BadResponse};
            throw;
        }
    }
    // Also reached when the kept answer was fresh and nothing was asked, so the time is that of
    // this call, not of the answer.
    _lastFetch = {LastFetchStatus::Success, FetchFailureReason::None, Clock::UtcNow()};
}

void LocalRemoteConfig::DropUnreadableAnswer() {
    if (!_fetched || !_fetched->values) return;
    try {
        _fetched->values->CheckTypes(_types);
    } catch (const std::exception& error) {
        Log::Warning("The kept remote answer is refused: {}", Log::EscapeMessage(error.what()));
        _fetched = nullptr;
    }
}

bool LocalRemoteConfig::HasFreshAnswer(std::chrono::seconds cacheExpiration) const {
    // An answer from another address, or from local values that have since changed, does not
    // count, however young it is.
    if (!_fetched || _fetched->source != _source || !_fetched->time) return false;
    const auto age = Clock::UtcNow() - UtcTime(std::chrono::milliseconds(*_fetched->time));
    // An answer from the future means that the clock was set back, and must not stay fresh until then.
    return age.count() >= 0 && age < cacheExpiration;
}

Task<std::shared_ptr<const std::string>> LocalRemoteConfig::AskBackEnd() {
    // One time limit covers both the simulated delay and the request: with a timeout of 60 seconds
    // and a delay of 2, the request below gets about 58.
    const double deadline = Clock::RealTime() + _timeout.count();
    const Task<bool> outcome = _responder.Outcome();
    const Task<bool> race = EndsWithin(outcome, _timeout.count());
    const bool inTime = co_await race;
    if (!inTime) throw NetworkError("Request timeout");
    if (!outcome.Result()) co_return nullptr;
    if (_url.empty()) co_return Background::MakeShared<const std::string>(_localValues);

    HttpRequest request;
    request.url = _url;
    request.timeout = deadline - Clock::RealTime();
    const Task<HttpResponse> answer = Http::Send(request);
    HttpResponse response = co_await answer;
    if (response.connectionFailed) throw NetworkError(response.error);
    if (!response.Succeeded()) throw std::runtime_error(Refusal(response));
    co_return Background::MakeShared<const std::string>(std::move(response.body));
}

Task<> LocalRemoteConfig::Activate() {
    const Task<> kept = Kept();
    co_await kept;
    // Compares pointers, not contents: after an activation both share one object, so a second call
    // changes nothing and writes no file.
    if (!_fetched || !_fetched->values || _active == _fetched->values) co_return;
    _active = _fetched->values;
    // Not waited for: GetValue already sees the new values while the file is still being written.
    KeepActive(_active).Forget();
}

Task<> LocalRemoteConfig::KeepActive(std::shared_ptr<const RemoteValues> values) {
    const Task<bool> keeping = Background::Run<bool>(
        [files = *_files, values = std::move(values)] { return files.KeepActive(*values); });
    const bool kept = co_await keeping;
    ForgetEarlier(kEarlierActiveKey, kept);
}

RemoteValue LocalRemoteConfig::GetValue(const std::string& key) const {
    // A member of the activated values wins over the default of the same name. Fetched values that
    // are not yet activated are not looked at.
    if (const Json* member = _active ? _active->Find(key) : nullptr) return ValueOf(*member);
    if (const auto found = _defaults.find(key); found != _defaults.end()) return {found->second};
    return RemoteValue::None();
}

}  // namespace glimmora
