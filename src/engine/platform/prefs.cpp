#include "engine/platform/prefs.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/prefs_database.h"

namespace glimmora::Prefs {
namespace {

using Access = PrefsDatabase::Access;

constexpr const char* kFileName = "prefs.db";
constexpr double kRetrySeconds = 2;
/// What a save commits reaches the disk for good within this, and no frame waits for it.
constexpr double kSyncSeconds = 2;

struct Store {
    PrefsDatabase::Values values;
    /// The keys whose state the disk does not have yet.
    PrefsDatabase::Keys changed;
    /// Empty when nothing can be saved in this run.
    std::optional<PrefsDatabase> database;
    /// While another program holds the store: the file, opened again at the next attempt to save.
    std::optional<std::filesystem::path> heldFile;
    /// While saving fails: the real time of the next attempt.
    std::optional<double> retryAt;
    /// While the journal has saves wait for its copy: each frame tries again.
    bool putOff = false;
    bool saidPutOff = false;
    /// Committed, not yet asked to reach the disk for good; and the real time after which it may be asked.
    bool unsynced = false;
    double syncAt = 0;
    /// The keys whose value a getter could not take as asked, which is said once.
    PrefsDatabase::Keys misread;
};

Store store;

/// Also a whole real, and the text of an integer in range.
std::optional<int> AsInt(const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (const float* real = std::get_if<float>(&value)) {
        constexpr float kBound = 2147483648.0f;
        if (std::trunc(*real) != *real || *real < -kBound || *real >= kBound) return std::nullopt;
        return static_cast<int>(*real);
    }
    const std::string& text = std::get<std::string>(value);
    const std::optional<int> number = Strings::ParseInt(text);
    return number && std::to_string(*number) == text ? number : std::nullopt;
}

/// Also an integer, and the text of a number in range.
std::optional<float> AsFloat(const Value& value) {
    if (const float* real = std::get_if<float>(&value)) return *real;
    if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    const std::string& text = std::get<std::string>(value);
    const std::optional<double> number = Strings::ParseReal(text);
    if (!number || Strings::Trim(text).size() != text.size() ||
        std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

/// A number as its text, which a column of another type may have made of the game's text.
std::optional<std::string> AsString(const Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

template <class T>
T Read(std::string_view key, std::optional<T> (*as)(const Value&), const char* kind, T fallback) {
    const auto found = store.values.find(key);
    if (found == store.values.end()) return fallback;
    if (std::optional<T> value = as(found->second)) return std::move(*value);
    if (store.misread.emplace(key).second) {
        Log::Error("The preference {} holds {}, which is no {}: it is taken as {}.", Log::Escape(key),
                   ShownValue(found->second), kind, fallback);
    }
    return fallback;
}

void Set(std::string_view key, Value value) {
    if (const auto found = store.values.find(key); found != store.values.end() && found->second == value)
        return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed.emplace(key);
}

void OpenAgain();

void Sync() {
    if (!store.database || !store.unsynced || Clock::RealTime() < store.syncAt) return;
    store.database->Sync();
    store.unsynced = false;
    store.syncAt = Clock::RealTime() + kSyncSeconds;
}

void Save() {
    if (store.heldFile) OpenAgain();
    if (!store.database || (store.changed.empty() && !store.retryAt && !store.putOff)) return;
    try {
        if (!store.database->Save(store.values, store.changed)) {
            if (!std::exchange(store.saidPutOff, true))
                Log::Warning("Saving waits for the preferences' journal to be copied into them.");
            store.putOff = true;
            return;
        }
        store.changed.clear();
        store.putOff = false;
        store.unsynced = true;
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

/// False when the file is there and nothing of it could be read.
bool LoadWithoutSaving(const std::filesystem::path& file) {
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return true;
    try {
        store.values = PrefsDatabase(file, Access::ReadOnly).Load();
    } catch (const PrefsDatabase::Error& error) {
        if (error.readable.empty()) {
            Log::Error("The preferences cannot be read either: {}", error.what());
            return false;
        } else {
            Log::Error(
                "The preferences cannot be read whole either ({}): the game goes on with the {} that could "
                "be read.",
                error.what(), error.readable.size());
            store.values = error.readable;
        }
    }
    return true;
}

/// Once the other program has let the store go, what changed meanwhile is saved. A frame does not wait for
/// it: the start did.
void OpenAgain() {
    const std::filesystem::path file = *store.heldFile;
    try {
        store.database.emplace(file, Access::ReadWrite, /*waitForLock=*/false);
    } catch (const PrefsDatabase::Error& error) {
        if (error.locked) {
            store.retryAt = Clock::RealTime() + kRetrySeconds;
            return;
        }
        store.heldFile.reset();
        if (!error.damaged)
            return Log::Error("Progress cannot be saved to {}: {}", file.string(), error.what());
        try {
            const std::filesystem::path aside = PrefsDatabase::SetAside(file);
            Log::Error(
                "The preferences are damaged ({}). They are kept as {}, and a fresh store takes what the "
                "game holds.",
                error.what(), aside.string());
            store.database.emplace(file, Access::ReadWrite, /*waitForLock=*/false);
            for (const auto& [key, value] : store.values) store.changed.insert(key);
        } catch (const std::runtime_error& failed) {
            Log::Error("Progress cannot be saved to {}: {}", file.string(), failed.what());
        }
        return;
    } catch (const std::runtime_error& error) {
        store.heldFile.reset();
        return Log::Error("Progress cannot be saved to {}: {}", file.string(), error.what());
    }
    store.heldFile.reset();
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
    return Read(key, AsInt, "integer", fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Read(key, AsFloat, "number", fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Read(key, AsString, "text", std::string(fallback));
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

void SetString(std::string_view key, std::string&& value) {
    Set(key, std::move(value));
}

void SetString(std::string_view key, const char* value) {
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
    return store.database && !store.retryAt && !store.putOff;
}

void WaitForJournal() {
    if (store.database) store.database->WaitForJournal();
}

void Open(const std::filesystem::path& folder) {
    store = {};
    const std::filesystem::path file = folder / kFileName;
    try {
        LoadOrStartAfresh(file);
    } catch (const std::runtime_error& error) {
        const auto* refusal = dynamic_cast<const PrefsDatabase::Error*>(&error);
        if (refusal && refusal->locked) {
            Log::Error(
                "Progress cannot be saved to {} while another program holds it ({}): the game plays on, and "
                "saves once it is let go.",
                file.string(), error.what());
            store.heldFile = file;
            store.retryAt = Clock::RealTime() + kRetrySeconds;
        } else {
            Log::Error("Progress cannot be saved to {}: {}", file.string(), error.what());
        }
        // A session that began without the player must not be saved over them once the lock goes.
        if (!LoadWithoutSaving(file) && store.heldFile) {
            Log::Error("Nothing of this session is saved, since it could not start from what {} holds.",
                       file.string());
            store.heldFile.reset();
            store.retryAt.reset();
        }
    }
}

void Commit() {
    // The room that the journal gave back is tried at once.
    if (store.retryAt && store.database && store.database->TakeRoomGivenBack())
        store.retryAt = Clock::RealTime();
    if (!store.retryAt || Clock::RealTime() >= *store.retryAt) Save();
    Sync();
}

void Close() {
    Save();
    if (store.database) {
        // Neither the journal's copy nor the room that it takes puts off the last save.
        if (!store.changed.empty()) {
            store.database->Settle();
            Save();
        }
        // Another program's read may keep the close from folding the journal in, which would sync it.
        store.database->Sync();
        store.database->WaitForJournal();
    }
    store = {};
}

}  // namespace glimmora::Prefs
