/*
 * Splits markup into plain characters and runs of one style. `Parse` cuts the input into tags and
 * text and feeds them to a `Builder`, whose stacks hold the open colors and sizes and whose
 * counter holds the bold depth. Each added piece becomes a run with the style on top at that
 * moment.
 */
#include "engine/text/styled_text.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "engine/base/strings.h"

namespace glimmora {
namespace {

constexpr char16_t kObjectReplacement = u'\uFFFC';
// Applies to both forms of size, so a percentage can enlarge at most tenfold.
constexpr double kMaxSize = 1000;

constexpr std::array<std::pair<std::string_view, int>, 14> kNamedColors{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

// Compares in lower case, which `AddTag` has already produced.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (text == name) return Color::Hex(rgb);
    }
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return {};
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12g456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    if (!hasAlpha) return Color::Hex(static_cast<int>(value));
    // For "#ff000080" the shift leaves ff0000, and the low byte gives an alpha of 128/255, about
    // 0.5.
    return Color::Hex(static_cast<int>(value >> 8)).WithAlpha(static_cast<float>(value & 0xFF) / 255);
}

/// Builds a styled text from pieces of text and tags. Each kind of tag nests by itself.
class Builder {
public:
    void AddText(std::string_view text) { AddRun(Strings::ToUtf16(text), std::nullopt); }

    /// Takes what stands between the brackets; false when that is no tag.
    bool AddTag(std::string_view content) {
        // `name` and `value` below are views into this string, so it must outlive their use.
        const std::string tag = Strings::ToLowerAscii(content);
        const std::size_t equals = tag.find('=');
        if (equals == tag.npos) return AddBareTag(tag);
        const std::string_view name = std::string_view(tag).substr(0, equals);
        const std::string_view value = Strings::Trim(std::string_view(tag).substr(equals + 1), "\"");
        if (name == "color") return OpenColor(value);
        if (name == "size") return OpenSize(value);
        return name == "sprite" && AddSprite(value);
    }

    StyledText Take() { return std::move(_text); }

private:
    // `units` of 0 means that `factor` applies to the label's size.
    struct Size {
        float units = 0;
        float factor = 1;
    };

    bool AddBareTag(std::string_view tag) {
        if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            // Stops at 0, so that a stray closing tag does not cancel the next opening one.
            _boldDepth = std::max(_boldDepth - 1, 0);
        } else if (tag == "/color") {
            // The bottom entry stands for the label's own color and is never popped, so `back()`
            // is always valid.
            if (_colors.size() > 1) _colors.pop_back();
        } else if (tag == "/size") {
            if (_sizes.size() > 1) _sizes.pop_back();
        } else {
            return false;
        }
        // A closing tag with nothing to close still counts as a tag and vanishes from the text.
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ParseColor(value);
        if (color) _colors.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        // A number that cannot be read becomes 0 and fails the range check.
        const double number =
            Strings::ParseReal(value.substr(0, value.size() - (percent ? 1 : 0))).value_or(0);
        if (number <= 0 || number > kMaxSize) return false;
        const auto size = static_cast<float>(number);
        // Replaces the outer size instead of multiplying it: 50% inside 50% is still half of the
        // label's size.
        _sizes.push_back(percent ? Size{.factor = size / 100} : Size{.units = size});
        return true;
    }

    bool AddSprite(std::string_view value) {
        const int index = Strings::ParseInt(value).value_or(-1);
        if (index >= 0) AddRun({&kObjectReplacement, 1}, index);
        return index >= 0;
    }

    void AddRun(std::u16string_view characters, std::optional<int> sprite) {
        // Keeps empty runs out, as between two adjacent tags.
        if (characters.empty()) return;
        const std::size_t begin = _text.characters.size();
        _text.characters += characters;
        const TextStyle style{_colors.back(), _sizes.back().units, _sizes.back().factor, _boldDepth > 0};
        _text.runs.push_back({begin, _text.characters.size(), style, sprite});
    }

    StyledText _text;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<Size> _sizes{Size{}};
    int _boldDepth = 0;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text) {
    Builder builder;
    builder.AddText(text);
    return builder.Take();
}

StyledText StyledText::Parse(std::string_view markup) {
    Builder builder;
    while (!markup.empty()) {
        // Searches from 1 to step over the opening bracket. In "< 2 <b>" the next bracket is
        // another "<", so the first one is text and the tag after it is still found.
        const std::size_t next = markup.find_first_of("<>", 1);
        if (markup.front() == '<' && next != markup.npos && markup[next] == '>' &&
            builder.AddTag(markup.substr(1, next - 1))) {
            markup.remove_prefix(next + 1);
            continue;
        }
        // Takes at least one character, even a "<" that opened no tag, so the loop always moves
        // on.
        const std::string_view text = markup.substr(0, markup.find('<', 1));
        builder.AddText(text);
        markup.remove_prefix(text.size());
    }
    return builder.Take();
}

std::string StyledText::PlainText() const {
    std::u16string plain;
    for (const Run& run : runs) {
        // The placeholder of a sprite is left out here, so offsets in the result can differ from
        // those in `characters`.
        if (!run.sprite) plain.append(characters, run.begin, run.end - run.begin);
    }
    return Strings::ToUtf8(plain);
}

}  // namespace glimmora
