#include "puzzle/state/level_progression_data.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include <fmt/core.h>

#include "engine/base/json_text.h"
#include "puzzle/state/record_reader.h"

namespace glimmora {
namespace {

constexpr const char* kHiddenWordsMember = "numberHiddenWords";
constexpr const char* kFoundWordsMember = "foundWords";

// Written by hand as the JSON library would write it, since the record holds a member for every level played
// and is saved at every word found: only numbers, so nothing needs an escape.

void Append(std::string& text, const std::vector<int>& numbers) {
    text += '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        JsonText::AppendInt(text, numbers[i]);
    }
    text += ']';
}

void Append(std::string& text, int number) {
    JsonText::AppendInt(text, number);
}

template <class T>
void AppendObject(std::string& text, const char* name, const std::map<int, T>& values) {
    text += '"';
    text += name;
    text += R"(":{)";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!std::exchange(first, false)) text += ',';
        text += '"';
        JsonText::AppendInt(text, key);
        text += R"(":)";
        Append(text, value);
    }
    text += '}';
}

/// Keeps the first of each index. Only a long list, which a damaged record may hold, gets a set.
void DropRepeats(std::vector<int>& indices) {
    constexpr std::size_t kScanned = 16;
    std::unordered_set<int> seen;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        const auto keptEnd = indices.begin() + static_cast<std::ptrdiff_t>(kept);
        const bool repeated = indices.size() <= kScanned
                                  ? std::find(indices.begin(), keptEnd, index) != keptEnd
                                  : !seen.insert(index).second;
        if (!repeated) indices[kept++] = index;
    }
    indices.resize(kept);
}

// Read back as written above and in no other form, so that any other text goes to the JSON library, which
// holds the record's whole tree at once.

bool Read(JsonTextReader& reader, int& number) {
    const std::optional<int> read = reader.Int();
    if (read) number = *read;
    return read.has_value();
}

bool Read(JsonTextReader& reader, std::vector<int>& numbers) {
    if (!reader.Take("[")) return false;
    if (reader.Take("]")) return true;
    do {
        if (!Read(reader, numbers.emplace_back())) return false;
    } while (reader.Take(","));
    return reader.Take("]");
}

/// The members of one object, in any order.
template <class T>
bool ReadObject(JsonTextReader& reader, const char* name, std::map<int, T>& values) {
    if (!reader.Take("\"") || !reader.Take(name) || !reader.Take(R"(":{)")) return false;
    if (reader.Take("}")) return true;
    do {
        int key = 0;
        if (!reader.Take("\"") || !Read(reader, key) || !reader.Take(R"(":)")) return false;
        // Ours are in ascending order; the earlier version wrote them in the order they came, and a repeated
        // one is left to the JSON library's rule.
        const bool ascending = values.empty() || key > values.rbegin()->first;
        const auto [entry, added] = ascending ? std::pair(values.emplace_hint(values.end(), key, T{}), true)
                                              : values.try_emplace(key);
        if (!added || !Read(reader, entry->second)) return false;
    } while (reader.Take(","));
    return reader.Take("}");
}

std::optional<LevelProgressionData> ReadAsWritten(std::string_view text) {
    JsonTextReader reader(text);
    LevelProgressionData record;
    const bool written = reader.Take("{") &&
                         ReadObject(reader, kHiddenWordsMember, record.numberHiddenWords) &&
                         reader.Take(",") && ReadObject(reader, kFoundWordsMember, record.foundWords) &&
                         reader.Take("}") && reader.AtEnd();
    return written ? std::optional(std::move(record)) : std::nullopt;
}

}  // namespace

void LevelProgressionData::AddFoundWords(int seed, std::span<const int> wordIndices) {
    std::vector<int>& found = foundWords[seed];
    // A set, for a stored list may be long.
    std::unordered_set<int> known(found.begin(), found.end());
    for (const int index : wordIndices) {
        if (known.insert(index).second) found.push_back(index);
    }
}

std::string LevelProgressionData::ToJson() const {
    std::string text = "{";
    text.reserve(numberHiddenWords.size() * 10 + foundWords.size() * 24 + 48);
    AppendObject(text, kHiddenWordsMember, numberHiddenWords);
    text += ',';
    AppendObject(text, kFoundWordsMember, foundWords);
    text += '}';
    return text;
}

LevelProgressionData LevelProgressionData::FromJson(std::string_view text) {
    std::optional<LevelProgressionData> record = ReadAsWritten(text);
    if (!record) {
        const RecordReader reader(text);
        record.emplace();
        reader.Read(kHiddenWordsMember, record->numberHiddenWords);
        reader.Read(kFoundWordsMember, record->foundWords);
    }
    for (auto& [seed, indices] : record->foundWords) DropRepeats(indices);
    return std::move(*record);
}

std::string LevelProgressionData::ToString() const {
    std::string text = "LevelProgressionData \n";
    for (const auto& [seed, indices] : foundWords) {
        text += fmt::format("{}: \n", seed);
        for (const int index : indices) text += fmt::format("{}, \n", index);
        text += "\n\n";
    }
    return text;
}

}  // namespace glimmora
