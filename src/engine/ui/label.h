#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/ui/graphic.h"

namespace glimmora {

/// Text in its object's rectangle. It is laid out again when a field or the rectangle is found changed.
/// Sizes are in the object's own units, and measuring needs no GL.
class Label : public Graphic {
public:
    /// Each is off while its colour is clear, and fades with the label's own.
    struct Shadow {
        Color color = kClear;
        Vec2 offset{0, -3};
    };
    struct Outline {
        Color color = kClear;
        float width = 0;
    };

    static constexpr float kDefaultSize = 32;

    explicit Label(std::string content = {}, float size = kDefaultSize, Color tint = kWhite);
    ~Label() override;

    /// UTF-8; "\n" starts a new line.
    std::string text;
    /// Whether <color=#rrggbb[aa]>, <color=name>, <size=n>, <size=n%>, <b> and <sprite=n> are markup. Any
    /// other tag is shown as it stands.
    bool rich = true;
    Font font;
    float fontSize;
    /// Above 0, the text shrinks as far as this to fit the rectangle.
    float minFontSize = 0;
    /// Breaks lines at the rectangle's width; inside a word only when shrinking does not help.
    bool wrap = false;
    /// One of `Anchor::`. In the middle, capitals look centred.
    Vec2 align = Anchor::kCenter;
    /// A factor on the usual distance between lines.
    float lineSpacing = 1;
    /// What <sprite=n> shows, as tall as the font's size and tinted like the text around it.
    std::vector<Sprite> sprites;
    Shadow shadow;
    Outline outline;

    /// At `fontSize`, without shrinking.
    Vec2 PreferredSize(float maxWidth) const override;
    /// The same, without wrapping.
    float PreferredWidth() const;
    /// Of the text as it is shown, wrapped and shrunk.
    Vec2 RenderedSize() const;
    float RenderedFontSize() const;
    /// Whether the text as it is shown sticks out of the rectangle.
    bool Overflows() const;

    /// Without markup.
    std::string PlainText() const;
    /// How many characters no font can show.
    int MissingGlyphs() const;

    void Draw(Painter& painter, const Placement& placement) const override;

private:
    class Cache;
    std::unique_ptr<Cache> _cache;
};

}  // namespace glimmora
