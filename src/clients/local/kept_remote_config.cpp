#include "clients/local/kept_remote_config.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "clients/local/stored_json.h"
#include "engine/async/background.h"
#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/platform/files.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

/// An answer up to its cap, in its record, and room for damage to show.
constexpr std::size_t kMaxKeptBytes = 2 * Files::kMaxStartBytes;

/// The members of an object as the vector that they are.
const Json::object_t::Container& Members(const Json& object) {
    return object.get_ref<const Json::object_t&>();
}

/// The record's text before the values, as `Keep` writes it.
std::string RecordStart(const std::string& source, std::int64_t time) {
    std::string start = Json{{"source", source}, {"time", time}}.dump();
    start.back() = ',';
    return start + R"("values":)";
}

/// None when there is no such file, or it cannot be read, which is said.
std::optional<std::string> ReadFile(const fs::path& file) {
    try {
        // A pipe would hold the job for ever.
        if (const char* what = Files::NotAFile(file))
            throw std::runtime_error(fmt::format("{} is {}", file.string(), what));
        return Files::Read(file, kMaxKeptBytes);
    } catch (const std::exception& error) {
        Log::Warning("The kept remote configuration is ignored: {}", error.what());
        return std::nullopt;
    }
}

bool WriteFile(const fs::path& file, std::string_view text) {
    try {
        Files::Replace(file, text);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The remote configuration cannot be kept for the next start: {}", error.what());
        return false;
    }
}

/// Leaves out what the parser passes over around the value: a byte-order mark at the start, and white space.
/// A mark inside the record would make it unreadable.
void TrimToValue(std::string& text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view kSpace = " \t\n\r";
    const std::size_t end = text.find_last_not_of(kSpace);
    text.erase(end == std::string::npos ? 0 : end + 1);
    const std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    text.erase(0, std::min(text.find_first_not_of(kSpace, start), text.size()));
}

/// Null, with a line, when the text is none.
std::shared_ptr<const RemoteAnswer> ReadAnswer(const std::string& text) {
    Json record;
    try {
        record = ParseJson(text);
    } catch (const JsonError& error) {
        Log::Warning("The kept remote answer is ignored: {}", error.what());
        return nullptr;
    }
    if (!record.is_object()) {
        Log::Warning("The kept remote answer is ignored: it is no JSON object");
        return nullptr;
    }
    auto answer = std::make_shared<RemoteAnswer>();
    if (const auto source = record.find("source"); source != record.end() && source->is_string())
        answer->source = source->get<std::string>();
    if (const auto time = record.find("time"); time != record.end() && time->is_number())
        answer->time = time->get<std::int64_t>();
    const auto values = record.find("values");
    if (values == record.end() || !values->is_object()) return answer;

    // As `Keep` wrote it, the record ends with the values' own text; else they are written anew.
    const std::string start = RecordStart(answer->source, answer->time.value_or(0));
    std::string valuesText = answer->time && text.starts_with(start) && text.ends_with('}')
                                 ? text.substr(start.size(), text.size() - start.size() - 1)
                                 : StoredText(*values);
    answer->values = RemoteValues::Share(std::move(valuesText), std::move(*values));
    return answer;
}

std::shared_ptr<const RemoteValues> ReadActive(std::string text) {
    try {
        return RemoteValues::Read(std::move(text));
    } catch (const std::exception& error) {
        Log::Warning("The activated remote values are ignored: {}", error.what());
        return nullptr;
    }
}

}  // namespace

RemoteValues::RemoteValues(std::string text, Json&& json)
    : _text(std::move(text)), _json(std::make_unique<const Json>(std::move(json))) {
    const auto& members = Members(*_json);
    _index.Reserve(members.size());
    // A key occurs once, as the parser keeps the last of repeated ones.
    for (std::size_t place = 0; place < members.size(); ++place) {
        _index.FindOrAdd(members[place].first, place,
                         [&](std::size_t at) -> std::string_view { return members[at].first; });
    }
}

RemoteValues::~RemoteValues() = default;

std::shared_ptr<const RemoteValues> RemoteValues::Read(std::string text) {
    // It is kept inside the record of the fetch, and must be readable from there.
    Json json = ParseJson(text, 1);
    if (!json.is_object()) throw std::runtime_error("The answer is not a JSON object");
    TrimToValue(text);
    return Share(std::move(text), std::move(json));
}

std::shared_ptr<const RemoteValues> RemoteValues::Share(std::string text, Json&& json) {
    return Background::MakeShared<const RemoteValues>(std::move(text), std::move(json));
}

const Json* RemoteValues::Find(std::string_view key) const {
    const auto& members = Members(*_json);
    const std::size_t place = _index.Find(
        key, members.size(), [&](std::size_t at) -> std::string_view { return members[at].first; });
    return place < members.size() ? &members[place].second : nullptr;
}

void RemoteValues::CheckTypes(const RemoteDefaults& types) const {
    // By the defaults, which are few, and not by the members, which may be hundreds of thousands.
    for (const auto& [key, type] : types) {
        const Json* member = Find(key);
        if (!member) continue;
        try {
            ValueOf(*member).CheckReadsLike(type);
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("The answer's \"{}\" cannot be read: {}", key, error.what()));
        }
    }
}

RemoteValue ValueOf(const Json& member) {
    if (member.is_null()) return {.kind = RemoteValue::Kind::Null};
    return {member.is_string() ? member.get<std::string>() : member.dump()};
}

KeptRemoteConfig RemoteConfigFiles::Read(std::optional<std::string> earlierFetched,
                                         std::optional<std::string> earlierActive) const {
    Files::RemoveDraft(fetched);
    Files::RemoveDraft(active);
    KeptRemoteConfig kept;
    if (earlierFetched) kept.earlierFetchedKept = WriteFile(fetched, *earlierFetched);
    if (earlierActive) kept.earlierActiveKept = WriteFile(active, *earlierActive);
    const std::optional<std::string> fetchedText =
        earlierFetched ? std::move(earlierFetched) : ReadFile(fetched);
    std::optional<std::string> activeText = earlierActive ? std::move(earlierActive) : ReadFile(active);

    if (fetchedText) kept.fetched = ReadAnswer(*fetchedText);
    if (!activeText) return kept;
    // Mostly the values of the last answer, which they then share rather than being read a second time.
    if (kept.fetched && kept.fetched->values && kept.fetched->values->Text() == *activeText) {
        kept.active = kept.fetched->values;
    } else {
        kept.active = ReadActive(std::move(*activeText));
    }
    return kept;
}

FetchedAnswer RemoteConfigFiles::Keep(std::string source, std::int64_t time, std::string answer,
                                      const RemoteDefaults& types) const {
    auto kept = std::make_shared<RemoteAnswer>(
        RemoteAnswer{std::move(source), time, RemoteValues::Read(std::move(answer))});
    kept->values->CheckTypes(types);
    const bool written = WriteFile(fetched, RecordStart(kept->source, time) + kept->values->Text() + '}');
    return {std::move(kept), written};
}

bool RemoteConfigFiles::KeepActive(const RemoteValues& values) const {
    return WriteFile(active, values.Text());
}

}  // namespace glimmora
