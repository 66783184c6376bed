/*
 * Draws each craft around its own origin, from flat shapes laid over one another, so the order of
 * the calls decides what shows. Placing and scaling are left to the caller.
 */
#include "vehicles.h"

namespace glimmora::backgrounds {

void Sailboat(Canvas& canvas, const Palette& palette) {
    canvas.Ellipse({0, 6}, 84, 8, palette.foreground.WithOpacity(0.3));
    canvas.Fill("M4 -168Q62 -104 68 -32H4", palette.Light());
    canvas.Fill("M-5 -146Q-30 -76 -68 -32H-5", palette.accent);
    canvas.Stroke("M0 -176V-20", palette.foreground, 4);
    // The hull comes last to cover the foot of the mast, which runs down to -20, past the hull's
    // top at -24.
    canvas.Fill("M-78 -24H76Q66 2 48 4H-44Q-64 0 -78 -24", palette.foreground);
}

void Balloon(Canvas& canvas, const Palette& palette) {
    canvas.Stroke("M-17 56L-11 84M17 56L11 84", palette.foreground, 2.5);
    // Three nested shapes, each narrower than the one before, leave the stripes.
    canvas.Fill("M-18 58C-110 -20 -70 -100 0 -100C70 -100 110 -20 18 58", palette.accent);
    canvas.Fill("M-11 58C-66 -20 -46 -100 0 -100C46 -100 66 -20 11 58", palette.Light());
    canvas.Fill("M-4 58C-24 -20 -18 -100 0 -100C18 -100 24 -20 4 58", palette.accent);
    canvas.Glow({0, 62}, 34, kLamplight);
    canvas.Rect({-14, 80, 28, 21}, palette.foreground, 5);
}

void Rocket(Canvas& canvas, const Palette& palette) {
    canvas.Fill("M-24 -84Q-62 -56 -54 8L-22 -28H22L54 8Q62 -56 24 -84", palette.accent);
    canvas.Fill("M-23 -22Q-52 -130 0 -196Q52 -130 23 -22", palette.Light());
    canvas.Fill("M0 -196Q52 -130 23 -22H10Q28 -124 0 -196", palette.Shade());
    // Painted after the shaded half, so that the nose has one colour on both sides.
    canvas.Fill("M-24 -154Q-15 -177 0 -196Q15 -177 24 -154", palette.accent);
    canvas.Circle({0, -114}, 17, palette.accent);
    canvas.Circle({0, -114}, 11, palette.sky);
    canvas.Stroke("M0 -62V4", palette.accent, 7);
}

void Submarine(Canvas& canvas, const Palette& palette) {
    canvas.Stroke("M-4 -60V-92H-22", palette.Shade(), 8);
    canvas.Fill("M-32 -30L-26 -66H24L34 -30M80 0L122 -36V36", Mix(palette.accent, palette.foreground, 0.3));
    // The hull covers the lower edge of the tower and the root of the tail fin, which starts at
    // 80, inside the half-width of 104.
    canvas.Ellipse({0, 0}, 104, 46, palette.accent);
    for (const double x : {-50, -4, 42}) {
        canvas.Circle({x, 0}, 16, palette.Light());
        canvas.Circle({x, 0}, 11, palette.sky);
    }
}

}  // namespace glimmora::backgrounds
