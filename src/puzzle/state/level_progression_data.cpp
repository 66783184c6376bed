#include "puzzle/state/level_progression_data.h"

#include <unordered_set>

#include <fmt/core.h>

#include "puzzle/state/record_reader.h"

namespace glimmora {
namespace {

constexpr const char* kHiddenWordsMember = "numberHiddenWords";
constexpr const char* kFoundWordsMember = "foundWords";

template <class T>
Json ToObject(const std::map<int, T>& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object[std::to_string(key)] = value;
    return object;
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
    return Json{{kHiddenWordsMember, ToObject(numberHiddenWords)}, {kFoundWordsMember, ToObject(foundWords)}}
        .dump();
}

LevelProgressionData LevelProgressionData::FromJson(std::string_view text) {
    const RecordReader reader(text);
    LevelProgressionData record;
    reader.Read(kHiddenWordsMember, record.numberHiddenWords);

    std::map<int, std::vector<int>> stored;
    reader.Read(kFoundWordsMember, stored);
    for (const auto& [seed, indices] : stored) record.AddFoundWords(seed, indices);
    return record;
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
