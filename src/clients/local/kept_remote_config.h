#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "clients/remote_config_client.h"
#include "engine/base/json.h"
#include "engine/base/key_index.h"

// What the local remote-configuration client keeps: the last answer, as the record
// {"source": …, "time": …, "values": <the answer>}, and the activated values. Reading, checking and keeping
// them costs time that grows with their length, so each is done by a background job; what they make is
// shared, never changed after, and freed off the frames.
namespace glimmora {

/// The values of an answer, each member found where it stands.
class RemoteValues {
public:
    /// `text` is the JSON object that `json` was read from, and nothing around it. Share it as `Read` does.
    RemoteValues(std::string text, Json&& json);
    RemoteValues(const RemoteValues&) = delete;
    RemoteValues& operator=(const RemoteValues&) = delete;
    ~RemoteValues();

    /// Throws unless `text` holds a JSON object that can be kept in a record. What the parser passes over
    /// around it, a byte-order mark or white space, is left out of its text.
    static std::shared_ptr<const RemoteValues> Read(std::string text);
    /// Shared so that whoever lets go of it last, the main thread frees it in no frame: it may be wide.
    static std::shared_ptr<const RemoteValues> Share(std::string text, Json&& json);

    /// Null when there is no such member.
    const Json* Find(std::string_view key) const;
    /// Throws at the first value whose key has a default that it does not read as, naming the key.
    void CheckTypes(const RemoteDefaults& types) const;

    const std::string& Text() const { return _text; }

private:
    std::string _text;
    std::unique_ptr<const Json> _json;
    KeyIndex _index;
};

/// A member as the client gives it.
RemoteValue ValueOf(const Json& member);

struct RemoteAnswer {
    /// What the section of the services file said.
    std::string source;
    /// Unix milliseconds; none when the record says no number.
    std::optional<std::int64_t> time;
    std::shared_ptr<const RemoteValues> values;
};

struct KeptRemoteConfig {
    /// Null for none.
    std::shared_ptr<const RemoteAnswer> fetched;
    std::shared_ptr<const RemoteValues> active;
    /// Whether the texts that an earlier version kept are in the files now.
    bool earlierFetchedKept = false;
    bool earlierActiveKept = false;
};

struct FetchedAnswer {
    std::shared_ptr<const RemoteAnswer> answer;
    /// Whether it is in the file.
    bool kept = false;
};

/// The two files in the game's folder.
struct RemoteConfigFiles {
    explicit RemoteConfigFiles(const std::filesystem::path& folder)
        : fetched(folder / "remote_config" / "fetched.json"),
          active(folder / "remote_config" / "active.json") {}

    /// Reads both, and logs why one is ignored. Texts that an earlier version kept take their place, and are
    /// kept in the files. Removes what a write cut short by a kill left.
    KeptRemoteConfig Read(std::optional<std::string> earlierFetched,
                          std::optional<std::string> earlierActive) const;
    /// Reads an answer, refuses it unless each value reads as its default's type, and keeps it.
    FetchedAnswer Keep(std::string source, std::int64_t time, std::string answer,
                       const RemoteDefaults& types) const;
    /// False, with a line, when they cannot be kept.
    bool KeepActive(const RemoteValues& values) const;

    std::filesystem::path fetched;
    std::filesystem::path active;
};

}  // namespace glimmora
