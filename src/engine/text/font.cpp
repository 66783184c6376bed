/*
 * Turns a small JSON resource into a font, which is no more than a pointer to a shared stack of
 * typefaces.
 */
#include "engine/text/font.h"

#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"
#include "engine/text/font_stack.h"
#include "engine/text/shaped_text.h"

namespace glimmora {

Font Font::Load(std::string_view name) {
    const std::string path = std::string(name) + ".json";
    const Json json = Resources::ReadJson(path);
    const auto textOf = [&](const char* key) {
        // `contains` comes first because a const JSON object must not be indexed with a key it
        // lacks.
        if (!json.contains(key) || !json[key].is_string()) {
            throw ResourceError("The font " + path + " names no " + key);
        }
        return json[key].get<std::string>();
    };
    Font font;
    font._stack = &FontStack::Preferring(textOf("family"), textOf("style"));
    return font;
}

bool Font::HasGlyphs(std::string_view text) const {
    return Shape(StyledText::Plain(text), *this, {}).missingGlyphs == 0;
}

FontStack& Font::Stack() const {
    // Null stands for the default stack, which is looked up at use.
    return _stack ? *_stack : FontStack::Default();
}

}  // namespace glimmora
