#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glimmora {

/// An absolute address, taken apart the way a request would.
struct Url {
    /// Both in lower case.
    std::string scheme;
    std::string host;
    /// Begins with "/".
    std::string path;
    /// Without their "?" and "#".
    std::string query;
    std::string fragment;

    /// Whether the host is this computer.
    bool IsLoopback() const;
    /// Whether a request may go there: by https, or by plain http to this computer only.
    bool IsSafeToAsk() const;

    /// Empty when the text is not such an address.
    static std::optional<Url> Parse(const std::string& text);
    /// Percent-encodes all but letters, digits and "-._~", for use as one piece of a path or a query.
    static std::string Escape(std::string_view text);
    /// The same, but empty for "." and "..", which would lead to another path.
    static std::string EscapeSegment(std::string_view text);
};

}  // namespace glimmora
