#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace glimmora {

/// Where a local client puts what a real one would send: "outbox/<name>.jsonl" in the game's folder, one JSON
/// object a line. A full file becomes "<name>.old.jsonl", in place of the one before. Appends are not synced,
/// so a power cut or a full disk may cut the last line: the next record then starts a line of its own, and
/// the cut piece is dropped, with a line in the log. Main thread only.
class Outbox {
public:
    Outbox(std::string name, std::uintmax_t maxBytes) : _name(std::move(name)), _maxBytes(maxBytes) {}

    /// Writes "name", "time" in Unix milliseconds, and the members of `details`. A failure is reported once
    /// and throws nothing. A record longer than the cap is refused, and the files stay as they are; the first
    /// refusal is reported.
    void Append(const std::string& recordName, const Json& details);
    /// The same, with a last member whose value is given as JSON text, so that a wide value that a client
    /// keeps as text is not copied for each record.
    void Append(const std::string& recordName, const Json& details, const std::string& lastName,
                std::string_view lastValue);

private:
    void Deliver(const std::string& line);
    void Write(const std::string& line);
    /// Drops a cut last line of `file`.
    void DropCutLine(const std::filesystem::path& file) const;

    std::string _name;
    std::uintmax_t _maxBytes;
    /// Whether the file ends with a whole line, as far as this run knows: it did not write it before, or a
    /// write failed, and may have left a piece.
    bool _endsWhole = false;
    bool _failureReported = false;
    bool _refusalReported = false;
};

}  // namespace glimmora
