#pragma once

#include "engine/render/paint/painter.h"
#include "engine/text/text_layout.h"

namespace glimmora {

/// One coat of paint on a text: its shadow, its outline or its letters.
struct TextCoat {
    Color color;
    Vec2 offset{};
    /// How far the glyphs' outlines are pushed out, in the object's units.
    float growth = 0;
    /// Whether markup may change the colour. It fades the coat either way.
    bool styled = false;
};

/// Paints a text whose lines lie in `block`, each at the share `align` of the room that it leaves.
void PaintText(Painter& painter, const ShapedText& text, const TextLayout& layout, const Box& block,
               float align, const TextCoat& coat);

}  // namespace glimmora
