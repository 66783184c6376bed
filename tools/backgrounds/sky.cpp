/*
 * Paints skies and what hangs in them. PaintSky lays the gradient that scenes build upon and adds
 * glimmers, and the other scattering functions take an area and a count, drawing from the scene's
 * random generator as they go. The motifs at the end are centred on their origin or near it and
 * use no randomness, so a scene varies them by placement alone. Soft light comes from translucent
 * layers, which makes the order of painting matter.
 */
#include "sky.h"

#include "path.h"

namespace glimmora::backgrounds {

namespace {

// The sky stays dark down to here, because white text stands on its upper part.
constexpr double kDarkSkyBottom = 520;
// Where a screen's title falls, from 9:21 to 3:4. A glimmer there reads as an accent or a full stop.
constexpr Box kTitleArea{200, 0, 300, 310};

// Every other ray is shortened to 0.72 of the radius. A ray runs from 0.35 to 0.82 of its reach
// and ends in a spark: at radius 95 a long one goes from 33 to 78, with its spark at 95.
void PaintBurst(Canvas& canvas, Point centre, double radius, Color color) {
    constexpr int kRays = 16;
    Path rays;
    for (int i = 0; i < kRays; ++i) {
        const double turns = static_cast<double>(i) / kRays;
        const double reach = radius * (i % 2 == 0 ? 1 : 0.72);
        rays.Move(OnCircle(centre, reach * 0.35, turns)).Line(OnCircle(centre, reach * 0.82, turns));
        canvas.Circle(OnCircle(centre, reach, turns), radius * 0.04, kCream);
    }
    // The rays are collected in one path and stroked after the glow, so it does not veil them.
    canvas.Glow(centre, radius * 1.3, color.WithOpacity(0.4));
    canvas.Stroke(rays, color, radius * 0.05);
}

}  // namespace

// The horizon has to lie below 520 to keep the gradient stops in order. The fill goes 130 units
// beyond it, so ground that starts a little lower leaves no gap: a horizon of 900 fills down to
// 1030.
void PaintSky(Scene& scene, double horizon) {
    const Palette& palette = scene.palette;
    scene.canvas.Rect(Band(0, horizon + 130),
                      scene.canvas.Gradient(
                          {{0, palette.zenith}, {kDarkSkyBottom, palette.sky}, {horizon, palette.horizon}}));
    PaintGlimmers(scene, Band(20, horizon - 220), 34);
}

void PaintGlimmer(Canvas& canvas, Point centre, double radius, Color color) {
    // The star is drawn with a radius of 10, hence the division.
    canvas.Group({centre, radius / 10}, [&] {
        canvas.Fill("M0 -10Q1.6 -1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6 -10 0Q-1.6 -1.6 0 -10", color);
    });
}

void PaintGlimmers(Scene& scene, Box area, int count) {
    for (int i = 0; i < count; ++i) {
        const Point centre = scene.random.Inside(area);
        const double radius = scene.random.Between(4, 12);
        const Color color = kWhite.WithOpacity(scene.random.Between(0.2, 0.55));
        // Tested after all the draws, so that a skipped glimmer uses up as many random numbers as
        // a painted one and the rest stay in place. Only the centre counts; an arm may still reach
        // into the area.
        if (!kTitleArea.Contains(centre)) PaintGlimmer(scene.canvas, centre, radius, color);
    }
}

void PaintClouds(Scene& scene, Box area, int count) {
    const Color color = scene.palette.Light();
    // The stops are in the cloud's own coordinates, so one paint serves every cloud wherever it is
    // placed: denser at the top, fading towards the flat base.
    const Paint paint = scene.canvas.Gradient({{-60, color.WithOpacity(0.42)}, {0, color.WithOpacity(0.12)}});
    const double slot = area.width / count;
    for (int i = 0; i < count; ++i) {
        // Each cloud gets a slot of its own, about 233 units wide for three clouds across the
        // picture. This spreads them out, though wide neighbours may still overlap.
        const Point at = scene.random.Inside({area.left + slot * i, area.top, slot, area.height});
        scene.canvas.Group({at, scene.random.Between(0.6, 1.15)}, [&] {
            scene.canvas.Fill(
                "M-100 0A11 11 0 0 1 -100 -22H-72A28 28 0 0 1 -32 -40A38 38 0 0 1 38 -36"
                "A24 24 0 0 1 70 -20H104A10 10 0 0 1 104 0",
                paint);
        });
    }
}

void PaintBirds(Scene& scene, Point leader) {
    // The formation is fixed around the leader; just the size and the tilt of each bird are
    // random.
    for (const Point offset : {Point{0, 0}, Point{48, 26}, Point{-40, 38}, Point{86, -8}}) {
        scene.canvas.Group(
            {{leader.x + offset.x, leader.y + offset.y},
             scene.random.Between(0.6, 1.1),
             scene.random.Between(-15, 15)},
            [&] { scene.canvas.Stroke("M-16 -4Q-7 -10 0 1Q7 -10 16 -4", scene.palette.Land(0.8), 3); });
    }
}

void PaintFireflies(Scene& scene, Box area, int count) {
    for (int i = 0; i < count; ++i) {
        const Point centre = scene.random.Inside(area);
        const double radius = scene.random.Between(1.8, 3.4);
        // The glow is six times as wide as the dot and goes beneath it.
        scene.canvas.Glow(centre, radius * 6, kLamplight.WithOpacity(0.5));
        scene.canvas.Circle(centre, radius, kCream);
    }
}

void PaintSpecks(Scene& scene, Box area, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        const Point centre = scene.random.Inside(area);
        scene.canvas.Circle(centre, scene.random.Between(1.8, 5), color);
    }
}

void Sun(Canvas& canvas, const Palette& palette) {
    // The halos overlap, so their opacities add up towards the disc, which is painted last and
    // hides their middle.
    canvas.Circle({0, 0}, 150, palette.Light().WithOpacity(0.09));
    canvas.Circle({0, 0}, 110, palette.Light().WithOpacity(0.16));
    canvas.Circle({0, 0}, 76, canvas.Gradient({{-76, kCream}, {76, Mix(palette.horizon, kLamplight, 0.7)}}));
}

void Moon(Canvas& canvas, const Palette& palette) {
    canvas.Glow({0, 0}, 160, palette.Light().WithOpacity(0.55));
    canvas.Circle({0, 0}, 62, palette.Light());
    // Craters are a faint tint of the sky colour. They have to stay within the disc's radius of
    // 62; the outermost reaches about 46.
    const Color crater = palette.sky.WithOpacity(0.14);
    canvas.Circle({-22, -18}, 14, crater);
    canvas.Circle({22, 16}, 18, crater);
    canvas.Circle({-16, 32}, 8, crater);
    canvas.Circle({20, -34}, 6, crater);
}

void Crescent(Canvas& canvas, const Palette& palette) {
    canvas.Glow({0, 0}, 140, palette.Light().WithOpacity(0.3));
    // The outer arc has a radius of 58 and the returning one 49, which hollows out the upper
    // right. The glimmer sits in that hollow.
    canvas.Fill("M2 -58A58 58 0 1 0 54 22A49 49 0 0 1 2 -58", palette.Light());
    PaintGlimmer(canvas, {44, -30}, 15, kCream);
}

void Comet(Canvas& canvas, const Palette& palette) {
    // The tail is drawn straight up from the head and turned as a group. Its two fills overlap,
    // giving a brighter core.
    canvas.Group({{0, 0}, 1, 62}, [&] {
        const Paint tail =
            canvas.Gradient({{-290, palette.Light().WithOpacity(0)}, {0, palette.Light().WithOpacity(0.6)}});
        canvas.Fill("M-10 0L-34 -290H34L10 0", tail);
        canvas.Fill("M-6 0L0 -290L6 0", tail);
    });
    // The head is painted outside the turned group, so its star stays upright, and last, so it
    // covers the start of the tail.
    canvas.Glow({0, 0}, 64, palette.Light().WithOpacity(0.8));
    PaintGlimmer(canvas, {0, 0}, 34, kCream);
}

void Rainbow(Canvas& canvas, const Palette& /*palette*/) {
    constexpr double kStripe = 15;
    double radius = 250;
    for (const Color color : {0xFF7A8A, 0xFFB35C, 0xFFE97A, 0x7FE3A0, 0x7CC4FF, 0xB69CFF}) {
        Path arc;
        arc.Move(OnCircle({40, 170}, radius, 0.42));
        // Counting in whole percent reaches the end at 1.08 turns exactly. The arc is symmetrical
        // about 0.75, the top of the circle, and both ends dip below the centre's height.
        for (int percent = 43; percent <= 108; ++percent) {
            arc.Line(OnCircle({40, 170}, radius, percent / 100.0));
        }
        canvas.Stroke(arc, color.WithOpacity(0.6), kStripe);
        // The radius shrinks by one stripe width, from 250 to 175, so the six bands touch without
        // overlapping.
        radius -= kStripe;
    }
}

void RingedPlanet(Canvas& canvas, const Palette& palette) {
    canvas.Group({{0, 0}, 1, -20}, [&] {
        // The far half of the ring comes before the globe and the near half after it, which makes
        // the ring pass around the planet.
        canvas.Fill("M-140 0A140 36 0 0 1 140 0H108A108 22 0 0 0 -108 0", palette.Shade());
        canvas.Circle(
            {0, 0}, 72,
            canvas.Gradient(
                {{-72, Mix(palette.accent, kCream, 0.5)}, {-10, palette.accent}, {90, palette.sky}}));
        canvas.Fill("M-56 -45Q0 -30 56 -45L64 -33Q0 -16 -64 -33M-70 -17Q0 2 70 -17L71 -11Q0 9 -71 -11",
                    kCream.WithOpacity(0.3));
        canvas.Fill("M-140 -1A140 37 0 0 0 140 -1H108A108 23 0 0 1 -108 -1", palette.Shade());
    });
}

void Fireworks(Canvas& canvas, const Palette& palette) {
    // The bursts spread to the right of the origin, as far as about x = 296, so a placement needs
    // room on that side.
    PaintBurst(canvas, {-30, -20}, 95, kLamplight);
    PaintBurst(canvas, {130, -60}, 60, palette.accent);
    PaintBurst(canvas, {250, 10}, 46, palette.Light());
}

void Lantern(Canvas& canvas, const Palette& palette) {
    canvas.Glow({0, 10}, 130, kLamplight.WithOpacity(0.45));
    canvas.Fill("M-28 55Q-52 -10 -44 -42Q0 -76 44 -42Q52 -10 28 55",
                canvas.Gradient({{-60, palette.accent}, {45, kLamplight}}));
    canvas.Stroke("M-17 -54Q-23 0 -11 50M17 -54Q23 0 11 50", kCream.WithOpacity(0.3), 3);
    // The rim covers the lower edge of the paper. PaintLanterns relies on its height of 55 to set
    // lanterns on the water.
    canvas.Ellipse({0, 55}, 28, 9, kCream);
}

}  // namespace glimmora::backgrounds
