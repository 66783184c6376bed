#include "engine/base/parse_json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

constexpr int kMaxDepth = 64;

/// Asked before parsing, because the parser itself copies members as an object grows.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '\\') ++i;
        if (c == '"') inString = !inString;
        if (inString) continue;
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
    }
    return depth > kMaxDepth;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (IsNestedTooDeeply(text)) throw std::invalid_argument("The JSON text is nested too deeply");
    return Json::parse(text);
}

std::string DescribeJsonError(const std::exception& error) {
    const std::string_view message = error.what();
    return std::string(message.substr(0, message.find("; last read")));
}

}  // namespace glimmora
