#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/key_index.h"

namespace glimmora {

/// User properties as the JSON object text that is stored and carried by each event, byte for byte as the
/// JSON library writes it, and changed in place: a change costs a copy of the text, where writing it anew
/// would cost a step for each of thousands of properties.
class PropertiesText {
public:
    /// None.
    PropertiesText() = default;
    /// Throws `JsonError` for a text that is no JSON object. It may be megabytes wide: read it off the frame.
    static PropertiesText Read(std::string_view stored);

    /// False when it held that already.
    bool Set(std::string_view name, std::string_view value);
    const std::string& Text() const { return _text; }

private:
    /// `valueText` is JSON.
    void Append(std::string name, std::string_view valueText);
    std::size_t Find(std::string_view name) const;

    std::string _text = "{}";
    std::vector<std::string> _names;
    /// Where each value's text begins and ends.
    std::vector<std::size_t> _starts;
    std::vector<std::size_t> _ends;
    KeyIndex _index;
};

}  // namespace glimmora
