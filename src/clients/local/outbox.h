#pragma once

#include <cstdint>
#include <string>

#include "engine/base/json.h"

namespace glimmora {

/// Where a local client puts what a real one would send: "outbox/<name>.jsonl" in the game's folder, one JSON
/// object a line. A full file becomes "<name>.old.jsonl", in place of the one before. Main thread only.
class Outbox {
public:
    Outbox(std::string name, std::uintmax_t maxBytes) : _name(std::move(name)), _maxBytes(maxBytes) {}

    /// Writes "name", "time" in Unix milliseconds, and the members of `details`. A failure is reported once
    /// and throws nothing.
    void Append(const std::string& recordName, const Json& details);

private:
    void Write(const std::string& line) const;

    std::string _name;
    std::uintmax_t _maxBytes;
    bool _failureReported = false;
};

}  // namespace glimmora
