/*
 * Draws animals and a snowman as flat shapes around their own origins, with y growing downwards.
 * Where there is a head it looks to the left, towards negative x. Shapes go back to front: limbs
 * and glows come early so that bodies hide their joints, and eyes and markings come late. Colours
 * mostly come from the palette, so a creature fits the scene around it.
 */
#include "creatures.h"

namespace glimmora::backgrounds {

void Deer(Canvas& canvas, const Palette& palette) {
    canvas.Glow({0, -80}, 140, palette.Light().WithOpacity(0.5));
    canvas.Fill(
        "M-28 4L-30 -52Q-42 -70 -42 -104L-62 -108Q-66 -114 -46 -128H-32L-16 -136L-24 -120"
        "Q-20 -92 -4 -88H36L56 -98L52 -80Q58 -62 50 -46L56 -32L54 4H49L46 -30L32 -52"
        "Q8 -44 -16 -50L-23 4",
        palette.foreground);
    // The second pair of legs is only stroked, which makes it thinner than the pair in the filled
    // outline.
    canvas.Stroke("M-14 -54L-8 -28L-10 2M36 -54L36 -30L28 2", palette.foreground, 5);
    canvas.Stroke(
        "M-40 -128Q-60 -144 -56 -172M-52 -143L-70 -152M-56 -156L-44 -168"
        "M-35 -128Q-14 -148 -14 -174M-25 -140L-4 -148M-17 -156L-30 -168",
        palette.foreground, 3.5);
}

void Camel(Canvas& canvas, const Palette& palette) {
    // The second camel has 0.65 of the size and stands to the right, behind the first one's tail.
    for (const Placement placement : {Placement{{-40, 0}}, Placement{{84, 0}, 0.65}}) {
        canvas.Group(placement, [&] {
            canvas.Fill(
                "M-26 -52Q-62 -56 -62 -100L-80 -100Q-86 -112 -64 -117L-50 -118Q-50 -78 -32 -82"
                "Q-16 -124 2 -94Q22 -124 38 -86Q54 -74 44 -50Q10 -40 -26 -52",
                palette.foreground);
            canvas.Stroke("M-22 -56L-32 -28L-34 8M-14 -54L-12 -26L-4 8M30 -54L28 -28L20 8M40 -56L48 -28L50 8",
                          palette.foreground, 7);
            canvas.Fill("M-10 -102L2 -95L14 -103L18 -62H-14", palette.accent);
        });
    }
}

void Snowman(Canvas& canvas, const Palette& palette) {
    // The arms start inside the middle ball, which is painted later and hides their inner ends.
    canvas.Stroke("M-26 -72L-64 -98M-52 -90L-68 -86M26 -72L62 -92", palette.foreground, 4);
    // One gradient spans the whole figure instead of restarting in each ball. The head's centre at
    // -114 is 16 / 150, about 11%, of the way to the shade, and the lowest ball's centre at -26
    // about 69%.
    const Paint snow = canvas.Gradient({{-130, kWhite}, {20, palette.Shade()}});
    canvas.Circle({0, -26}, 42, snow);
    canvas.Circle({0, -72}, 31, snow);
    canvas.Circle({0, -114}, 24, snow);
    canvas.Stroke("M-20 -96Q0 -86 20 -96M14 -92L20 -66", palette.accent, 10);
    canvas.Fill("M-28 -129V-135H-17V-162H17V-135H28V-129", palette.foreground);
    canvas.Fill("M0 -115L-26 -108L0 -107", Color(0xFF8A2B));
    for (const Point coal : {Point{-10, -119}, Point{7, -119}, Point{-3, -72}, Point{-3, -54}}) {
        canvas.Circle(coal, 3, palette.foreground);
    }
}

void Whale(Canvas& canvas, const Palette& palette) {
    canvas.Fill(
        "M-130 -6C-130 -76 -30 -72 30 -30Q78 0 92 -40Q66 -48 66 -74Q92 -72 102 -56Q116 -70 140 -66"
        "Q134 -44 112 -38C104 50 -130 84 -130 -6",
        Mix(palette.horizon, palette.Light(), 0.2));
    canvas.Fill("M-128 8Q-60 28 40 30C-20 54 -116 58 -128 8", palette.Light());
    canvas.Fill("M-44 18Q-34 66 4 68Q2 38 -14 18", palette.distance);
    canvas.Circle({-84, -4}, 5, palette.foreground);
}

void Turtle(Canvas& canvas, const Palette& palette) {
    const Color skin = Mix(palette.horizon, palette.Light(), 0.4);
    // Flippers and head come before the shell, which covers the places where they join it.
    canvas.Fill("M-44 4Q-36 70 24 78Q-4 46 -8 4M40 4Q62 44 98 38Q82 14 64 0", skin);
    canvas.Ellipse({-84, -12}, 30, 20, skin);
    canvas.Circle({-96, -17}, 4, palette.foreground);
    canvas.Fill("M-64 0C-54 -76 60 -76 76 0Q6 26 -64 0", palette.accent);
    // The Z inside the path closes the middle plate, since Stroke, unlike Fill, does not close
    // anything.
    canvas.Stroke("M-14 -40H24L36 -18L22 2H-12L-26 -18ZM-14 -40L-20 -50M24 -40L30 -50M-26 -18H-54M36 -18H66",
                  palette.foreground.WithOpacity(0.3), 3);
    // Retraces the shell's lower edge, so the two curves have to be changed together.
    canvas.Stroke("M-64 0Q6 26 76 0", palette.Light(), 7);
}

void Jellyfish(Canvas& canvas, const Palette& palette) {
    canvas.Glow({0, -20}, 140, palette.accent.WithOpacity(0.5));
    // The tentacles start at y 0, where the bell painted afterwards covers their upper ends.
    canvas.Stroke(
        "M-36 0Q-52 34 -34 62T-40 120M-12 0Q-26 40 -10 76T-14 150M12 0Q0 36 16 68T12 134"
        "M36 0Q26 30 42 54T42 106",
        palette.Light().WithOpacity(0.6), 5);
    canvas.Fill("M-62 0C-66 -92 66 -92 62 0Q46 16 31 2Q16 18 0 3Q-16 18 -31 2Q-46 16 -62 0",
                canvas.Gradient({{-70, palette.Light()}, {0, palette.accent}}));
}

void Fish(Canvas& canvas, const Palette& palette) {
    canvas.Fill("M-90 0Q-20 -84 50 -10L96 -44Q82 0 96 44L50 10Q-20 84 -90 0", palette.accent);
    // With its round ends the stripe reaches 41 from the middle, just inside the body's edge at
    // about 44.
    canvas.Stroke("M-20 -34Q-4 0 -20 34", palette.Light(), 14);
    canvas.Circle({-54, -6}, 8, palette.foreground);
}

}  // namespace glimmora::backgrounds
