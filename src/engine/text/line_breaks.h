#pragma once

#include <string_view>

#include "engine/text/shaped_text.h"

namespace glimmora {

/// Sets `breakBefore` in the glyphs that were shaped from `characters`. Japanese breaks between phrases and
/// Korean at spaces, which reads better in short lines than breaking after any syllable.
void MarkLineBreaks(ShapedText& shaped, std::u16string_view characters);

}  // namespace glimmora
