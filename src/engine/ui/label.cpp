/*
 * Turns a label's text into something to measure or paint in stages: markup is parsed into styled
 * text, that is shaped with the font, and the shaped text is fitted to a rectangle. Each stage
 * asks the one before it first, so a changed field is noticed at the next call and its stage is
 * redone along with the later ones. Measuring and drawing share these results through the label's
 * cache. Drawing then paints the fitted text in up to three coats, one over the other.
 */
#include "engine/ui/label.h"

#include <limits>
#include <optional>

#include "engine/render/steadiness.h"
#include "engine/scene/scene_object.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_painter.h"

namespace glimmora {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace

/// What was last worked out for a label, and from what. A new size or rectangle needs no new shaping.
class Label::Cache {
public:
    const StyledText& Styled(const Label& label) {
        if (label.text != _text || label.rich != _rich) {
            _text = label.text;
            _rich = label.rich;
            _styled = _rich ? StyledText::Parse(_text) : StyledText::Plain(_text);
            _shaped.reset();
        }
        return _styled;
    }

    const ShapedText& Shaped(const Label& label) {
        const StyledText& styled = Styled(label);
        // Wrap counts here because the line breaks are marked in the shaped text itself.
        if (!_shaped || label.font != _font || label.wrap != _wrap || label.sprites != _sprites) {
            _shaped = Shape(styled, label.font, label.sprites);
            if (label.wrap) MarkLineBreaks(*_shaped, styled.characters);
            _font = label.font;
            _wrap = label.wrap;
            _sprites = label.sprites;
            // A slot compares its frame alone, which says nothing of text or font. Without this
            // reset, an equal frame would bring back the layout of the old text.
            _shown = _unwrapped = _wrapped = {};
        }
        return *_shaped;
    }

    const TextLayout& Shown(const Label& label, Vec2 room) {
        return LayOut(_shown, label, room, label.minFontSize);
    }

    // With maxWidth 200, text 150 wide returns the first layout, while text 260 wide is laid out
    // again at 200 if it may wrap. The minimum font size of 0 keeps shrinking out of both.
    const TextLayout& Preferred(const Label& label, float maxWidth) {
        const TextLayout& unwrapped = LayOut(_unwrapped, label, Vec2(kUnlimited), 0);
        if (!label.wrap || unwrapped.size.x <= maxWidth) return unwrapped;
        return LayOut(_wrapped, label, {maxWidth, kUnlimited}, 0);
    }

    // Draw is const, yet can update this, since constness does not pass through the pointer to the
    // cache.
    Steadiness steadiness;

private:
    struct Slot {
        std::optional<TextFrame> frame;
        TextLayout layout;
    };

    // Each use has its own slot, so measuring and drawing in turn do not evict each other's
    // layout. The reference is into the slot and its content changes when the slot is refilled.
    const TextLayout& LayOut(Slot& slot, const Label& label, Vec2 room, float minFontSize) {
        const ShapedText& shaped = Shaped(label);
        const TextFrame frame{room, std::max(label.fontSize, 0.0f), minFontSize, label.lineSpacing,
                              label.wrap};
        if (slot.frame != frame) slot = {frame, TextLayout::Fit(shaped, frame)};
        return slot.layout;
    }

    std::string _text;
    bool _rich = true;
    StyledText _styled;

    Font _font;
    bool _wrap = false;
    std::vector<Sprite> _sprites;
    std::optional<ShapedText> _shaped;

    Slot _shown;
    Slot _unwrapped;
    Slot _wrapped;
};

Label::Label(std::string content, float size, Color tint)
    : text(std::move(content)), fontSize(size), _cache(std::make_unique<Cache>()) {
    color = tint;
}

// Defined here because unique_ptr needs the complete Cache to delete it.
Label::~Label() = default;

Vec2 Label::PreferredSize(float maxWidth) const {
    return _cache->Preferred(*this, maxWidth).size;
}

float Label::PreferredWidth() const {
    return PreferredSize(kUnlimited).x;
}

Vec2 Label::RenderedSize() const {
    return _cache->Shown(*this, Object().Extent()).size;
}

float Label::RenderedFontSize() const {
    return fontSize * _cache->Shown(*this, Object().Extent()).shrink;
}

bool Label::Overflows() const {
    return _cache->Shown(*this, Object().Extent()).overflows;
}

std::string Label::PlainText() const {
    return _cache->Styled(*this).PlainText();
}

int Label::MissingGlyphs() const {
    return _cache->Shaped(*this).missingGlyphs;
}

void Label::Draw(Painter& painter, const Placement& placement) const {
    if (text.empty()) return;
    const TextLayout& layout = _cache->Shown(*this, placement.box.Size());
    // Spare room is shared out by align: text 120 wide in a box of 200 with align.x 0.5 starts 40
    // from the left. When the text is too large the room is negative, and centred text sticks out
    // equally on both sides.
    const Vec2 corner = placement.box.min + (placement.box.Size() - layout.size) * align;
    const Box block{corner, corner + layout.size};
    // Comes before the visibility test, so that steadiness also follows the size on screen while
    // the text is out of view.
    painter.Begin(placement,
                  _cache->steadiness.Observe(placement.toScreen.Scale() * fontSize * layout.shrink));
    // The margin of one font size allows for what is painted beyond the block, such as an outline
    // or a shadow.
    if (!painter.IsVisible(block.Grown(Vec2(fontSize)))) return;

    const ShapedText& shaped = _cache->Shaped(*this);
    const auto paint = [&](const TextCoat& coat) {
        PaintText(painter, shaped, layout, block, align.x, coat);
    };
    const auto faded = [&](Color under) { return under.WithAlpha(under.a * color.a); };
    // Shadow and outline shrink with the text: a width of 4 at shrink 0.5 becomes 2. The shadow
    // grows by the outline's width too, so it matches the outlined letters.
    const float growth = outline.color.a > 0 ? outline.width * layout.shrink : 0;
    if (shadow.color.a > 0) paint({faded(shadow.color), shadow.offset * layout.shrink, growth});
    if (growth > 0) paint({.color = faded(outline.color), .growth = growth});
    paint({.color = color, .styled = true});
}

}  // namespace glimmora
