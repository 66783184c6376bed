/*
 * Composes four dark pictures in which lights carry the scene: windows, auroral rays, glows and
 * lanterns. As on land, painting runs from back to front and each random draw affects those after
 * it. The helpers build the larger pieces, and PaintSkyline hands every wall to PaintWindows
 * before starting the next, so a later building covers the windows of an earlier one.
 */
#include "plants.h"
#include "sceneries.h"
#include "sky.h"

namespace glimmora::backgrounds {

namespace {

void PaintWindows(Scene& scene, Box wall, Color color) {
    // One path for the whole wall: the rasteriser pays for every shape, however small.
    Path windows;
    // Windows sit on a grid of 14 by 20 units, and the bounds keep them clear of the wall's edges.
    // A wall 46 wide gets columns at 9 and 23, one 84 wide gets five. Each cell costs one draw,
    // lit or not.
    for (double y = wall.top + 14; y < wall.top + wall.height - 16; y += 20) {
        for (double x = wall.left + 9; x < wall.left + wall.width - 12; x += 14) {
            if (scene.random.Chance(0.42)) {
                windows.Rect({x, y, 7, 10});
            }
        }
    }
    scene.canvas.Fill(windows, color);
}

void PaintSkyline(Scene& scene, double street, double tallest, double nearness) {
    const Color color = scene.palette.Land(nearness);
    for (double x = -20; x < kWidth;) {
        const double width = scene.random.Between(46, 84);
        const double height = tallest * scene.random.Between(0.4, 1);
        const Box wall = {x, street - height, width, height};
        scene.canvas.Rect(wall, color);
        if (scene.random.Chance(0.4)) {
            // The roof is drawn for a wall 70 units wide, of which it takes 48, and scales with
            // the actual width. Its base dips below the top of the wall to leave no gap.
            scene.canvas.Group({{x + width / 2, wall.top}, width / 70}, [&] {
                scene.canvas.Fill("M-24 1V-16H-12L-2 -30L0 -64L2 -30L12 -16H24V1", color);
            });
        }
        // Windows brighten with nearness: 0.3, 0.62 and 0.94 for the three rows of PaintCity.
        // Beyond a nearness of 0.875 the opacity would exceed 1.
        PaintWindows(scene, wall, kLamplight.WithOpacity(0.3 + 0.8 * nearness));
        // Neighbouring walls overlap by one unit, so no sliver of sky shows between them.
        x += width - 1;
    }
}

/// A ribbon of upright rays, each brightest at its hem.
void PaintCurtain(Scene& scene, double level, double slope, Color hem, Color crown) {
    constexpr double kRayWidth = 10;
    // Drawn once per curtain, so that all its rays follow the same wave.
    const double phase = scene.random.Between(0, kFullTurn);
    // The curtain hangs at the given level in the middle of the picture, tilts around that point
    // and waves by 42 units either way.
    const auto hemAt = [&](double x) {
        return level + slope * (x - kWidth / 2) + 42 * std::sin(x / 85 + phase);
    };
    for (double x = -kRayWidth; x < kWidth; x += kRayWidth) {
        const double right = x + 2 * kRayWidth;  // Overlapping neighbours hides the seams between rays.
        const double bottom = hemAt(x + kRayWidth);
        // At least 170 units of ray keep the top above the middle gradient stop, which lies 90
        // units over the hem.
        const double top = bottom - scene.random.Between(170, 260);
        // The lower corners take the hem's height at their own x, so the edge stays continuous
        // from ray to ray, while the gradient uses the height at the ray's middle.
        scene.canvas.Fill(
            Path().Move({x, top}).Line({right, top}).Line({right, hemAt(right)}).Line({x, hemAt(x)}),
            scene.canvas.Gradient({{top, crown.WithOpacity(0)},
                                   {bottom - 90, crown.WithOpacity(0.16)},
                                   {bottom, hem.WithOpacity(0.5)}}));
    }
}

// The rim reaches 5 units below the dark ellipse but begins 1 unit beneath its top, so it shows at
// the sides and the bottom and stays hidden above.
void PaintCrater(Scene& scene, Point centre, double radius) {
    scene.canvas.Ellipse({centre.x, centre.y + 3}, radius + 4, radius * 0.3 + 2,
                         scene.palette.horizon.WithOpacity(0.25));
    scene.canvas.Ellipse(centre, radius, radius * 0.3, scene.palette.Land(0.8));
}

}  // namespace

void PaintCity(Scene& scene) {
    constexpr double kQuay = 1040;
    const Palette& palette = scene.palette;
    PaintSky(scene, 930);
    scene.Place(scene.skyMotif, {scene.random.Inside({170, 630, 60, 30})});
    // Each row is lower than the one behind, at most 300, 210 and 120 units, which leaves the far
    // roofs visible.
    PaintSkyline(scene, kQuay, 300, 0);
    PaintSkyline(scene, kQuay, 210, 0.4);
    PaintSkyline(scene, kQuay, 120, 0.8);
    // The foot rests at the height of the bridge's upper edge, and the spans painted below overlap
    // it.
    scene.Place(scene.landmark, {{scene.random.Between(460, 530), kQuay - 10}, 1.35});
    scene.canvas.Rect(Band(kQuay, kHeight),
                      scene.canvas.Gradient({{kQuay, palette.Land(0.35)}, {1260, palette.foreground}}));
    for (double x = 0; x <= kWidth; x += 100) {
        // Spans are 102 units wide at a spacing of 100, so they join without seams. The lamp
        // stands above the pier, where two spans meet.
        scene.canvas.Group({{x, kQuay}}, [&] {
            scene.canvas.Fill("M-51 -10H51V44H40C40 -4 -40 -4 -40 44H-51", palette.foreground);
            scene.canvas.Stroke("M50 -10V-36", palette.foreground, 3);
            scene.canvas.Glow({50, -38}, 22, kLamplight);
        });
        // The reflection starts at the foot of the pier under the lamp. Its colour is chosen by
        // one draw per span.
        PaintGlitter(scene, {x + 50, kQuay + 44}, 70, scene.random.Chance(0.5) ? kLamplight : palette.accent);
    }
    PaintRipples(scene, Band(1110, 1300));
}

void PaintAurora(Scene& scene) {
    const Palette& palette = scene.palette;
    PaintSky(scene, 1500);  // A horizon far below the land keeps the sky dark behind the curtains.
    const double slope = scene.random.Between(0.1, 0.22);
    // The two curtains tilt in opposite directions, the lower one half as steeply, so they do not
    // run parallel.
    PaintCurtain(scene, 620, -slope, palette.accent, palette.distance);
    PaintCurtain(scene, 760, slope / 2, Mix(palette.horizon, kWhite, 0.3), palette.horizon);
    scene.Place(scene.skyMotif, {{130, 540}, 0.5});
    PaintRange(scene, PlanRange(scene.random, 1020, 200, 4), 0.35);
    const Ridge tundra = PaintHill(scene, 1010, 10, 0.1);
    PaintPineRow(scene, tundra, 56, palette.Land(0.7));
    const Ridge camp = PaintForeground(scene);
    scene.Place(scene.landmark, {camp.Footing(scene.random.Between(270, 400)), 1.1});
    for (const double x : {40, 600, 675}) {
        scene.Place(TallPine, {camp.Footing(x), scene.random.Between(0.9, 1.5)});
    }
}

void PaintSpace(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Palette& palette = scene.palette;
    PaintSky(scene, 1150);
    canvas.Glow(scene.random.Inside({480, 700, 120, 100}), 250, palette.horizon.WithOpacity(0.6));
    PaintSpecks(scene, Band(470, 1000), 26, palette.Light().WithOpacity(0.4));
    PaintGlimmers(scene, Band(500, 1000), 14);
    scene.Place(scene.skyMotif, {scene.random.Inside({230, 690, 50, 50}), 1.5});
    // Swaps in the ringed planet when the sky motif is already the moon, so there are never two
    // moons.
    scene.Place(scene.skyMotif == Moon ? RingedPlanet : Moon,
                {scene.random.Inside({570, 680, 50, 50}), 0.45});
    // The curve peaks at y = 995 in the middle, just below the first stop of its gradient.
    canvas.Fill("M0 1060Q350 930 700 1060V1400H0",
                canvas.Gradient({{990, palette.distance}, {1260, palette.foreground}}));
    for (int i = 0; i < 7; ++i) {
        // Each crater has its own column, 100 units from the next, and the rows cycle through
        // 1080, 1145 and 1210, which spreads them without checking for overlaps.
        const Point centre = scene.random.Inside({20.0 + 100 * i, 1080.0 + i % 3 * 65, 50, 20});
        PaintCrater(scene, centre, scene.random.Between(22, 52));
    }
    // At x = 510 the curved horizon lies near y = 1009, so a foot at 1036 stands on the ground.
    // The position is fixed and has to move with the curve.
    scene.Place(scene.landmark, {{510, 1036}, 1.1, 5});
}

void PaintLanterns(Scene& scene) {
    constexpr double kRiver = 990;
    constexpr int kLanterns = 20;
    const Palette& palette = scene.palette;
    PaintSky(scene, kRiver);
    scene.Place(scene.skyMotif, {scene.random.Inside({470, 610, 80, 40}), 0.8});
    for (const double nearness : {0.0, 0.35}) {
        // Running 60 units past the right edge lets a peak centred outside the picture still fill
        // its corner.
        for (double x = 0; x < kWidth + 60; x += scene.random.Between(110, 190)) {
            // The nearer row shrinks to 0.65 of the drawn scale, so the farther peaks show above
            // it.
            scene.canvas.Group({{x, kRiver}, scene.random.Between(0.6, 1.2) * (1 - nearness)}, [&] {
                scene.canvas.Fill("M-130 2C-60 -40 -70 -200 0 -200C60 -200 50 -50 130 2",
                                  palette.Land(nearness));
            });
        }
    }
    PaintWater(scene, kRiver);
    PaintRipples(scene, Band(kRiver + 10, 1280));
    scene.Place(scene.landmark, {{150, 1030}, 1.15});
    // The bank passes x = 150 near y = 1020, about 10 units above the landmark's foot, and
    // therefore has to be painted after it.
    scene.canvas.Fill("M0 1024Q220 1004 330 1066Q160 1090 0 1082", palette.foreground);
    for (int i = 0; i < kLanterns; ++i) {
        // Striding across the width spreads them evenly, and the lower ones are nearer and larger.
        const double nearness = static_cast<double>(i) / kLanterns;
        // The product modulo 10 visits ten columns in the order 0, 7, 4, 1, 8, 5, 2, 9, 6, 3, so
        // successive lanterns land far apart. The first term moves the lower ones to the right,
        // away from the landmark at x = 150.
        const double left = 260.0 * nearness + (i * 7 % 10) * (64 - 24 * nearness);
        scene.Place(Lantern,
                    {scene.random.Inside({left + 20, 480 + 400 * nearness, 40, 30}),
                     scene.random.Between(0.14, 0.22 + 0.4 * nearness), scene.random.Between(-10, 10)});
    }
    for (const double x : {400, 510, 620}) {
        const Point afloat = {x, scene.random.Between(1030, 1090)};
        PaintGlitter(scene, afloat, 56, kLamplight);
        // Lantern's rim lies 55 units below its origin, about 15 at this scale, so lifting it by
        // 16 sets the rim on the point where the glitter starts.
        scene.Place(Lantern, {{afloat.x, afloat.y - 16}, 0.28});
    }
}

}  // namespace glimmora::backgrounds
