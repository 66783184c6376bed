/*
 * Reads a client's outbox file, which holds one JSON record a line, and keeps the matching records
 * in the order of the file.
 */
#include "support/outbox.h"

#include <nlohmann/json.hpp>

#include "engine/base/parse_json.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"

namespace glimmora {

Json ReadOutbox(std::string_view client, std::string_view name) {
    const auto file = Host::DataFolder() / "outbox" / (std::string(client) + ".jsonl");
    // A file that gives no content counts as empty, so the result is an empty array.
    const std::string text = Files::Read(file).value_or("");
    Json records = Json::array();
    for (const std::string_view line : Strings::Split(text, '\n')) {
        if (line.empty()) continue;
        Json record = ParseJson(line);
        if (name.empty() || record.at("name") == name) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace glimmora
