#include "engine/platform/prefs.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/prefs_database.h"

namespace glimmora::Prefs {
namespace {

using Access = PrefsDatabase::Access;

constexpr const char* kFileName = "prefs.db";
constexpr double kRetrySeconds = 2;

struct Store {
    PrefsDatabase::Values values;
    /// The keys whose state the disk does not have yet.
    PrefsDatabase::Keys changed;
    /// Empty when nothing can be saved in this run.
    std::optional<PrefsDatabase> database;
    /// While saving fails: the real time of the next attempt.
    std::optional<double> retryAt;
};

Store store;

template <class T>
const T* Find(std::string_view key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    if (const auto found = store.values.find(key); found != store.values.end() && found->second == value)
        return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed.emplace(key);
}

void Save() {
    if (!store.database || store.changed.empty()) return;
    try {
        store.database->Save(store.values, store.changed);
        store.changed.clear();
        if (store.retryAt) Log::Warning("Progress is being saved again.");
        store.retryAt.reset();
    } catch (const PrefsDatabase::Error& error) {
        if (!store.retryAt) Log::Error("Progress cannot be saved for now: {}", error.what());
        store.retryAt = Clock::RealTime() + kRetrySeconds;
    }
}

void Load(const std::filesystem::path& file) {
    PrefsDatabase database(file, Access::ReadWrite);
    store.values = database.Load();
    store.database = std::move(database);
}

void LoadOrStartAfresh(const std::filesystem::path& file) {
    try {
        Load(file);
    } catch (const PrefsDatabase::Error& error) {
        if (!error.damaged) throw;
        const std::filesystem::path aside = PrefsDatabase::SetAside(file);
        if (error.readable.empty()) {
            Log::Error("The preferences are damaged ({}). They are kept as {}, and the game starts afresh.",
                       error.what(), aside.string());
        } else {
            Log::Error(
                "The preferences are damaged ({}). They are kept as {}, and the game goes on with the {} "
                "that could be read.",
                error.what(), aside.string(), error.readable.size());
        }
        for (const std::string& reason : error.unreadable)
            Log::Error("Not carried into the fresh store: {}", reason);
        Load(file);
        for (const auto& [key, value] : error.readable) Set(key, value);
        // At once, since a run that ends early would otherwise leave a new player behind.
        Save();
    }
}

void LoadWithoutSaving(const std::filesystem::path& file) {
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return;
    try {
        store.values = PrefsDatabase(file, Access::ReadOnly).Load();
    } catch (const PrefsDatabase::Error& error) {
        Log::Error("The preferences cannot be read either: {}", error.what());
    }
}

}  // namespace

bool Has(std::string_view key) {
    return store.values.contains(key);
}

std::optional<Value> Get(std::string_view key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? std::nullopt : std::optional(found->second);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Delete(std::string_view key) {
    const auto found = store.values.find(key);
    if (found == store.values.end()) return;
    store.changed.emplace(key);
    store.values.erase(found);
}

void DeleteAll() {
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    store.values.clear();
}

bool IsSaving() {
    return store.database && !store.retryAt;
}

void Open(const std::filesystem::path& folder) {
    store = {};
    const std::filesystem::path file = folder / kFileName;
    try {
        LoadOrStartAfresh(file);
    } catch (const std::runtime_error& error) {
        Log::Error("Progress cannot be saved to {}: {}", file.string(), error.what());
        LoadWithoutSaving(file);
    }
}

void Commit() {
    if (!store.retryAt || Clock::RealTime() >= *store.retryAt) Save();
}

void Close() {
    Save();
    store = {};
}

}  // namespace glimmora::Prefs
