/*
 * Breaks a row of glyphs into lines for a frame and, if the result does not fit, looks for a
 * smaller size that does. `LineBreaker` makes one layout at a given shrink factor; `Fit` runs it
 * at full size, then at the minimum, then at sizes between by bisection.
 */
#include "engine/text/text_layout.h"

namespace glimmora {
namespace {

using Kind = ShapedText::Kind;
using Break = ShapedText::Break;

/// In ems. Letters fill only one em of a line, so the rest may stick out of the frame.
constexpr float kLineHeight = 1.2f;
constexpr float kLeading = kLineHeight - 1;
/// Lets a text fit a frame that was sized from it, whatever rounding did in between.
constexpr float kTolerance = 0.01f;
/// Sizes shrink in steps, so that labels share their glyphs' rasters.
constexpr float kShrinkStep = 0.5f;

/// Lays a text out at one size.
class LineBreaker {
public:
    // Text and frame are held by reference and must outlive the breaker.
    LineBreaker(const ShapedText& text, const TextFrame& frame, float shrink)
        : _glyphs(text.glyphs), _frame(frame), _layout{.fontSize = frame.fontSize, .shrink = shrink} {}

    TextLayout Run() {
        for (std::size_t begin = 0; begin < _glyphs.size();) {
            const std::size_t end = EndOfLine(begin);
            AddLine(begin, end);
            begin = end;
        }
        // The last line's leading does not count: one line at size 20 is 24 high but needs only
        // 20, less the tolerance.
        const Vec2 needed = _layout.size - Vec2{0, kLeading * _lineSize} - kTolerance;
        _layout.overflows = !_glyphs.empty() && (needed.x > _frame.size.x || needed.y > _frame.size.y);
        return std::move(_layout);
    }

private:
    float AdvanceOf(std::size_t i) const { return _glyphs[i].advance * _layout.SizeOf(_glyphs[i]); }

    // Returns the index after the line's last glyph. The line takes glyphs until one crosses the
    // frame's width, then goes back to the latest place to break.
    std::size_t EndOfLine(std::size_t begin) {
        const bool wraps = _frame.wrap && _frame.size.x > 0;
        // A value equal to `begin` means that no such place was found; returning it would make an
        // empty line and never advance.
        std::size_t lastBetweenWords = begin;
        std::size_t lastInsideWord = begin;
        float width = 0;
        for (std::size_t i = begin; i < _glyphs.size(); ++i) {
            const ShapedText::Glyph& glyph = _glyphs[i];
            if (glyph.kind == Kind::Newline) return i + 1;
            if (glyph.breakBefore == Break::BetweenWords) lastBetweenWords = i;
            if (glyph.breakBefore == Break::InsideWord) lastInsideWord = i;
            width += AdvanceOf(i);
            // Spaces may hang over the edge, as `AddLine` trims them from the line's end.
            if (!wraps || glyph.kind == Kind::Space || width <= _frame.size.x + kTolerance) continue;
            if (lastBetweenWords > begin) return lastBetweenWords;
            if (lastInsideWord > begin) {
                // Makes `Fits` refuse this layout, so a smaller size that keeps words whole is
                // preferred.
                _layout.breaksWord = true;
                return lastInsideWord;
            }
        }
        return _glyphs.size();
    }

    void AddLine(std::size_t begin, std::size_t end) {
        TextLayout::Line line{begin, end};
        while (line.end > begin && _glyphs[line.end - 1].kind != Kind::Ink) --line.end;
        // Starts from the first glyph, so that a line with nothing but a newline still has a
        // height.
        _lineSize = _layout.SizeOf(_glyphs[begin]);
        for (std::size_t i = begin; i < line.end; ++i) {
            line.width += AdvanceOf(i);
            _lineSize = std::max(_lineSize, _layout.SizeOf(_glyphs[i]));
        }
        const float height = kLineHeight * _lineSize;
        // Spacing adds to every line but the first. At size 20 and spacing 1.5, the second line
        // starts at 24 + 12 = 36.
        const float top = _layout.size.y + (_layout.lines.empty() ? 0 : height * (_frame.lineSpacing - 1));
        line.baseline = top + height / 2 + TextLayout::kMiddle * _lineSize;
        _layout.size = {std::max(_layout.size.x, line.width), top + height};
        _layout.lines.push_back(line);
    }

    const std::vector<ShapedText::Glyph>& _glyphs;
    const TextFrame& _frame;
    TextLayout _layout;
    /// The largest font size on the last line.
    float _lineSize = 0;
};

bool Fits(const TextLayout& layout) {
    return !layout.overflows && !layout.breaksWord;
}

}  // namespace

TextLayout TextLayout::Fit(const ShapedText& text, const TextFrame& frame) {
    TextLayout best = LineBreaker(text, frame, 1).Run();
    // Without a minimum below the normal size there is nothing to try, and the full-size layout
    // stands even if it overflows.
    if (Fits(best) || frame.minFontSize <= 0 || frame.minFontSize >= frame.fontSize) return best;

    const auto layOut = [&](int steps) {
        const float size = frame.minFontSize + kShrinkStep * static_cast<float>(steps);
        return LineBreaker(text, frame, size / frame.fontSize).Run();
    };
    best = layOut(0);
    // If even the minimum is too large, its layout is the answer.
    if (!Fits(best)) return best;
    int fitting = 0;
    // `fitting` is a step known to fit and `tooLarge` one taken not to. From 12 to 20 there are 16
    // steps, and step 16 is the full size that has already failed.
    int tooLarge = static_cast<int>(std::ceil((frame.fontSize - frame.minFontSize) / kShrinkStep));
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        // `best` changes together with `fitting`, so the final size need not be laid out again.
        if (TextLayout layout = layOut(middle); Fits(layout)) {
            best = std::move(layout);
            fitting = middle;
        } else {
            tooLarge = middle;
        }
    }
    return best;
}

}  // namespace glimmora
