/*
 * Turns a level file's text into board rows and word placements, and prints the board for logs.
 */
#include "puzzle/levels/custom_level_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/parse_json.h"

namespace glimmora {

CustomLevelData CustomLevelData::FromJson(std::string_view text) {
    const Json json = ParseJson(text);
    CustomLevelData level;
    json.at("rows").get_to(level.rows);
    json.at("cols").get_to(level.cols);
    json.at("boardCharacters").get_to(level.boardCharacters);
    for (const Json& entry : json.at("wordPlacements")) {
        // The values fill WordPlacementData in the order of its fields, so swapping `row` and
        // `col` there would still compile but put words in the wrong cells.
        level.wordPlacements.push_back(
            {entry.at("word"), entry.at("row"), entry.at("col"), entry.at("h"), entry.at("v")});
    }
    return level;
}

std::string CustomLevelData::ToString() const {
    std::string text = fmt::format("rows : {}, cols : {}\nboard characters: \n", rows, cols);
    // Cell texts are joined without a separator.
    for (const auto& row : boardCharacters) text += fmt::format("{}\n", fmt::join(row, ""));
    return text;
}

}  // namespace glimmora
