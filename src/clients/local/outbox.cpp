/*
 * Appends records as JSON lines to a file of limited size. Both Append overloads build the
 * complete line in memory and pass it to Deliver, which checks it against the cap and turns write
 * errors into a warning. Write then repairs the file's end if needed, rotates a full file and
 * appends, in that order. _endsWhole links one write to the next: while it is false, the end of
 * the file is checked first.
 */
#include "clients/local/outbox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/json_object_builder.h"
#include "engine/base/log.h"
#include "engine/platform/host.h"

namespace glimmora {
namespace {

// `details` must be a JSON object, as get_ref throws for any other kind. Bytes that are not valid
// UTF-8 are replaced in the dump instead of making it throw.
std::string RecordText(const std::string& recordName, const Json& details) {
    Json record{{"name", recordName}, {"time", Clock::UtcNow().time_since_epoch().count()}};
    JsonObjectBuilder members(record);
    for (const auto& [key, value] : details.get_ref<const Json::object_t&>()) members.Set(key, value);
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void Outbox::Append(const std::string& recordName, const Json& details) {
    Deliver(RecordText(recordName, details) + '\n');
}

void Outbox::Append(const std::string& recordName, const Json& details, const std::string& lastName,
                    std::string_view lastValue) {
    // The record holds at least "name" and "time", so a comma is right here. {"name":"x","time":5}
    // with "user" and {"a":1} becomes {"name":"x","time":5,"user":{"a":1}}. `lastValue` goes in
    // unchecked: it must be valid JSON without line breaks, or the file no longer has one object a
    // line.
    std::string line = RecordText(recordName, details);
    // In place of the closing brace.
    line.back() = ',';
    line += Json(lastName).dump(-1, ' ', false, Json::error_handler_t::replace);
    line += ':';
    line += lastValue;
    line += "}\n";
    Deliver(line);
}

void Outbox::Deliver(const std::string& line) {
    // Making room for it would rotate away the file before, and it would still pass the cap.
    if (line.size() > _maxBytes) {
        // Once, since each event may carry the same wide record.
        if (std::exchange(_refusalReported, true)) return;
        return Log::Warning("The {} outbox refuses a record of {} bytes, which is past its cap of {}", _name,
                            line.size(), _maxBytes);
    }
    try {
        Write(line);
    } catch (const std::exception& error) {
        if (std::exchange(_failureReported, true)) return;
        Log::Warning("The {} outbox cannot be written: {}", _name, Log::EscapeMessage(error.what()));
    }
}

void Outbox::Write(const std::string& line) {
    namespace fs = std::filesystem;
    const fs::path folder = Host::DataFolder() / "outbox";
    const fs::path file = folder / (_name + ".jsonl");
    fs::create_directories(folder);
    // Comes before the size check, since it may shrink the file. If it throws, _endsWhole stays
    // false and the next record tries again.
    if (!_endsWhole) DropCutLine(file);
    _endsWhole = true;
    // With a cap of 1000, a file of 900 bytes takes a line of 100 but is renamed before a line of
    // 101.
    if (fs::exists(file) && fs::file_size(file) + line.size() > _maxBytes) {
        fs::rename(file, folder / (_name + ".old.jsonl"));
    }
    std::ofstream stream(file, std::ios::app | std::ios::binary);
    // The flush makes a full disk show here, where it can be reported, and not when the stream is
    // destroyed.
    if (!(stream << line << std::flush)) {
        _endsWhole = false;
        throw std::system_error(errno, std::generic_category(), file.string());
    }
}

void Outbox::DropCutLine(const std::filesystem::path& file) const {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    // None yet, or one that the write will fail on and say why.
    if (!stream) return;
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    // From the end back to the last line's end: a cut piece is at most a record long.
    constexpr std::streamoff kChunk = 64 << 10;
    std::string chunk;
    std::streamoff whole = size;
    // In a file of 100000 bytes the first chunk starts at 34464. If its last line break is at
    // 60000 within it, 94465 bytes are kept and 5535 dropped. With no line break at all, `whole`
    // reaches 0 and the file is emptied.
    while (whole > 0) {
        const std::streamoff start = std::max<std::streamoff>(whole - kChunk, 0);
        chunk.resize(static_cast<std::size_t>(whole - start));
        if (!stream.seekg(start).read(chunk.data(), std::ssize(chunk)))
            throw std::system_error(errno, std::generic_category(), file.string());
        const std::size_t end = chunk.rfind('\n');
        if (end != std::string::npos) {
            whole = start + static_cast<std::streamoff>(end) + 1;
            break;
        }
        whole = start;
    }
    // Holds for an empty file too, where the loop never ran.
    if (whole == size) return;
    stream.close();
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(whole));
    Log::Warning("The {} outbox ended in a cut record, whose {} bytes are dropped", _name, size - whole);
}

}  // namespace glimmora
