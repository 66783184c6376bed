/*
 * Starts analytics in a fixed order: dependencies, then a user id, then data collection. The id
 * comes from preferences if one is stored there, else from GetFirebaseUserIDAsync, which stores a
 * good one for later runs. The setters pass values on only where CanDo agrees.
 */
#include "sdk/services/firebase_service.h"

#include <nlohmann/json.hpp>

#include "clients/clients.h"
#include "engine/platform/prefs.h"

namespace glimmora {
namespace {

constexpr std::string_view kUserIdKey = "firebase_user_id";
constexpr const char* kPropertyKeyPrefix = "up_";
// This and the next one stand in for an id when none was obtained. GetFirebaseUserIDAsync returns
// them without storing them, and Start takes either as a failure.
constexpr const char* kInvalidId = "error";
constexpr const char* kUnavailableId = "not_set";
constexpr std::size_t kShortestId = 4;

// dump would put quotes round a string, so strings are taken as they are; the number 7 becomes the
// text 7.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

Task<bool> FirebaseService::Start(Cancellation /*cancellation*/) {
    const Task<DependencyStatus> check = Clients::Analytics().CheckDependencies();
    const DependencyStatus status = co_await check;
    if (status != DependencyStatus::Available) {
        OnInitializationFailed.Raise(std::make_exception_ptr(
            std::runtime_error("Firebase dependencies not available: " + NameOf(status))));
        _log.Error("Dependencies check failed: {}", NameOf(status));
        co_return false;
    }

    const bool hasId = Prefs::Has(kUserIdKey);
    _log.Info("Has existing Firebase ID: {}", Strings::BoolText(hasId));
    if (hasId) {
        _firebaseUserId = Prefs::GetString(kUserIdKey);
    } else {
        const Task<std::string> request = GetFirebaseUserIDAsync();
        const std::string id = co_await request;
        _firebaseUserId = id;
        if (id == kInvalidId || id == kUnavailableId) {
            _log.Error("Failed to get Firebase User ID");
            co_return false;
        }
    }
    // Collection is switched on last, so a start that ends with false never gets here.
    Clients::Analytics().SetCollectionEnabled(true);
    _log.Info("Initialized with {} ID: {}", hasId ? "existing" : "new", *_firebaseUserId);
    co_return true;
}

Task<std::string> FirebaseService::GetFirebaseUserIDAsync() {
    try {
        const Task<std::string> request = Clients::Analytics().GetAppInstanceId();
        const std::string id = co_await request;
        // An id of 3 characters is refused and one of 4 is taken.
        if (id.size() < kShortestId) {
            _log.Warning("Returned empty or invalid user ID");
            co_return kInvalidId;
        }
        _log.Info("Retrieved Analytics Instance ID: {}", id);
        Prefs::SetString(kUserIdKey, id);
        co_return id;
    } catch (const std::exception& error) {
        _log.Warning("Failed to get user ID: {}", Log::EscapeMessage(error.what()));
    }
    co_return kUnavailableId;
}

void FirebaseService::SetUserId(const std::string& userId) const {
    if (!CanDo("set user ID")) return;
    _log.Info("Setting user ID: {}", userId);
    Clients::Analytics().SetUserId(userId);
}

void FirebaseService::SetUserProperty(const std::string& propertyName, const std::string& value) const {
    if (CanDo("set user property")) Clients::Analytics().SetUserProperty(propertyName, value);
}

// Takes [name, value] and sends it only if it differs from the value last sent this way: ["level",
// 7] is remembered as 7 under up_level, and the same pair again is dropped.
void FirebaseService::SetUserProperty(const Json& jsonArray) const {
    if (!CanDo("set user property")) return;
    if (!jsonArray.is_array() || jsonArray.size() != 2) {
        return _log.Warning("Invalid JSONArray format for user property");
    }
    try {
        const std::string name = TextOf(jsonArray[0]);
        const std::string value = TextOf(jsonArray[1]);
        if (Prefs::GetString(kPropertyKeyPrefix + name) == value) return;
        Clients::Analytics().SetUserProperty(name, value);
        // Stored after the client call, so a value whose sending threw is not remembered and the
        // next call tries again.
        Prefs::SetString(kPropertyKeyPrefix + name, value);
        _log.Info("User property updated: {} = {}", name, value);
    } catch (const std::exception& error) {
        _log.Error("Error setting user property: {}", Log::EscapeMessage(error.what()));
    }
}

}  // namespace glimmora
