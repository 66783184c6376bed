#pragma once

#include <string_view>

namespace glimmora {

/// Reads a text from its start, piece by piece, as the hand-written readers of a saved record's exact form
/// do.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : _rest(text) {}

    /// Passes over `expected` where the rest begins with it.
    bool Take(std::string_view expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(expected.size());
        return true;
    }

    bool AtEnd() const { return _rest.empty(); }
    const char* Here() const { return _rest.data(); }

protected:
    std::string_view _rest;
};

}  // namespace glimmora
