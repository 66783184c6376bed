/*
 * Composes four pictures with water: a sea, a lake, islands and a reef. Each painter works from
 * the back to the front, and later layers hide the lower edges and feet of earlier ones. The sea
 * and the islands share their sky and water through PaintOpenWater, while the reef fills its own
 * background because it lies under the surface. The scene supplies the canvas, palette, random
 * source, sky motif and landmark, and some layouts depend on which motif or landmark it holds.
 */
#include <algorithm>

#include "creatures.h"
#include "plants.h"
#include "sceneries.h"
#include "sky.h"
#include "vehicles.h"

namespace glimmora::backgrounds {

namespace {

void PaintWaves(Scene& scene, double level, double nearness) {
    const double span = 70 + 90 * nearness;
    // Starting up to one span left of the edge shifts the pattern at random and still leaves no
    // gap there.
    const double start = -scene.random.Between(0, span);
    Path crests;
    crests.Move({start, level});
    for (double x = start; x < kWidth; x += span) {
        // The control point lies 0.3 of a span down, so the curve sags by half of that: at
        // nearness 1 the span is 160 and the trough is 24 below `level`.
        crests.Curve({x + span * 0.6, level + span * 0.3}, {x + span, level});
    }
    // The stroke has to come before the corners are added below, or it would also run down the
    // sides and along the bottom.
    scene.canvas.Stroke(crests, scene.palette.Light().WithOpacity(0.3), 6);
    const double bottom = std::min(level + 180, kHeight);
    scene.canvas.Fill(crests.Line({kWidth, bottom}).Line({0, bottom}), scene.palette.Land(nearness));
}

/// Sky and water, with the sky motif at `light` and its reflection under it.
void PaintOpenWater(Scene& scene, double horizon, Point light) {
    PaintSky(scene, horizon);
    scene.Place(scene.skyMotif, {light, 1.1});
    PaintClouds(scene, Band(580, 780), 3);
    // Water goes over the motif, so that whatever reaches below the horizon is hidden. The glitter
    // and ripples need the water under them.
    PaintWater(scene, horizon);
    PaintGlitter(scene, {light.x, horizon}, 200, scene.palette.Light());
    PaintRipples(scene, Band(horizon + 15, 1150));
}

/// A sun sets into the water; anything else hangs well above it.
double LightHeight(const Scene& scene, double horizon) {
    // With the horizon at 880, a sun is centred at 844 and anything else at 670.
    return horizon - (scene.skyMotif == Sun ? 36 : 210);
}

void PaintIslet(Scene& scene, Point centre, double scale, double nearness) {
    scene.canvas.Group({centre, scale}, [&] {
        scene.canvas.Ellipse({0, 4}, 215, 22, scene.palette.Light().WithOpacity(0.2));
        scene.canvas.Fill("M-185 0Q0 -66 185 0Q0 26 -185 0", scene.palette.Shade());
        // The land rises to 47 above the centre, before scaling. Callers use this to set the feet
        // of what stands there inside the land.
        scene.canvas.Fill("M-140 -10Q0 -84 140 -10Q0 0 -140 -10", scene.palette.Land(nearness));
    });
}

}  // namespace

void PaintSea(Scene& scene) {
    constexpr double kHorizon = 880;
    const Palette& palette = scene.palette;
    PaintOpenWater(scene, kHorizon, {scene.random.Between(170, 260), LightHeight(scene, kHorizon)});
    PaintBirds(scene, {300, 620});
    scene.Place(Sailboat, {scene.random.Inside({80, 980, 200, 50}), 0.65});
    scene.canvas.Group({{560, scene.random.Between(890, 930)}}, [&] {
        // The landmark goes before the rock, which then covers its foot.
        scene.Place(scene.landmark, {{0, 0}, 1.1});
        // The rock ends 220 below the group's origin, at 1110 to 1150, where the waves painted
        // later hide its cut edge.
        scene.canvas.Fill("M-200 220L-160 120L-130 106L-104 14Q-20 -12 140 4V220", palette.Land(0.75));
        scene.canvas.Fill("M-200 220L-160 120L-130 106L-104 14L-60 6L-86 116L-120 140L-130 220",
                          palette.Land(0.45));
    });
    PaintWaves(scene, 1075, 0.5);
    PaintWaves(scene, 1145, 0.75);
    PaintWaves(scene, 1240, 1);
}

void PaintLake(Scene& scene) {
    constexpr double kShore = 880;
    const Palette& palette = scene.palette;
    PaintSky(scene, kShore);
    scene.Place(scene.skyMotif, {scene.random.Inside({280, 620, 160, 40}), 0.85});
    // The plan is kept because the reflections need the same peaks as the range.
    const std::vector<Peak> peaks = PlanRange(scene.random, kShore, 230, 4);
    PaintRange(scene, peaks, 0.2);
    PaintWater(scene, kShore);
    for (const Peak& peak : peaks) {
        // Painted after the water, which would cover it. The negative height flips the peak and
        // shortens it: 200 above the shore becomes 160 below. The thin colours let the water show
        // through.
        PaintPeak(scene.canvas, {peak.base, peak.halfWidth, -0.8 * peak.height},
                  palette.foreground.WithOpacity(0.2), palette.zenith.WithOpacity(0.1),
                  palette.Light().WithOpacity(0.3));
    }
    // The bank's surface stays between 865 and 871 and its fill ends at 883, so it hides the line
    // where mountains and water meet at 880.
    const Ridge bank(scene.random, kShore - 12, 3);
    PaintPineRow(scene, bank, 48, palette.Land(0.6));
    bank.Fill(scene.canvas, palette.Land(0.6), kShore + 3);
    PaintRipples(scene, Band(kShore + 15, 1120));
    const Point mooring = scene.random.Inside({400, 1030, 80, 20});
    PaintGlitter(scene, mooring, 100, kLamplight);
    // A sailboat floats by itself; any other landmark needs ground. The islet's land reaches about
    // 24 above the mooring, so a foot set 8 above it is inside the land.
    if (scene.landmark != Sailboat) {
        PaintIslet(scene, {mooring.x, mooring.y + 14}, 0.8, 0.75);
    }
    scene.Place(scene.landmark, {{mooring.x, mooring.y - 8}, 0.95});
    const Ridge nearBank = PaintForeground(scene);
    for (const double x : {30, 110, 670}) {
        scene.Place(Reeds, {nearBank.Footing(x), scene.random.Between(0.8, 1.3)});
    }
    PaintFireflies(scene, Band(980, 1130), 8);
}

void PaintIslands(Scene& scene) {
    constexpr double kHorizon = 870;
    PaintOpenWater(scene, kHorizon, {scene.random.Between(400, 480), LightHeight(scene, kHorizon)});
    // The centre is at 884 and the land rises to about 863, so the palm's foot at 870 is inside
    // it.
    PaintIslet(scene, {630, kHorizon + 14}, 0.45, 0.4);
    scene.Place(Palm, {{630, kHorizon}, 0.35});
    PaintBirds(scene, {520, 590});
    const Point beach = scene.random.Inside({170, 1030, 40, 30});
    PaintIslet(scene, beach, 1.2, 0.8);
    // At scale 1.2 the land rises about 56 above the centre, so both palms start a little below
    // its surface.
    scene.Place(Palm, {{beach.x - 70, beach.y - 34}, 1.1, -26});
    scene.Place(Palm, {{beach.x - 40, beach.y - 40}, scene.random.Between(1.5, 1.9)});
    // A boat lies offshore; anything else stands on the island.
    scene.Place(scene.landmark, scene.landmark == Sailboat ? Placement{{560, 1040}, 0.9}
                                                           : Placement{{beach.x + 76, beach.y - 32}, 0.7});
    PaintWaves(scene, 1140, 0.72);
    PaintWaves(scene, 1235, 1);
}

void PaintReef(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Palette& palette = scene.palette;
    canvas.Rect(Band(0, 1100), canvas.Gradient({{0, palette.zenith},
                                                {520, palette.sky},
                                                {1100, Mix(palette.sky, palette.horizon, 0.7)}}));
    const Color beam = palette.horizon;
    const Paint shaft = canvas.Gradient({{0, beam.WithOpacity(0.16)}, {950, beam.WithOpacity(0)}});
    for (const double x : {60, 230, 400}) {
        const double width = scene.random.Between(30, 70);
        // Each beam slants to the right and triples its width on the way down. One at 400 with
        // width 50 spans 400 to 450 at the top and 600 to 750 at the bottom, where it has faded
        // out.
        canvas.Fill(
            Path().Move({x, 0}).Line({x + width, 0}).Line({x * 1.5 + width * 3, 950}).Line({x * 1.5, 950}),
            shaft);
    }
    PaintSpecks(scene, Band(100, 1000), 50, palette.Light().WithOpacity(0.25));
    // This hill is filled to 1160, and the shelf in front, which sinks no lower than 1096, hides
    // that edge.
    PaintHill(scene, 990, 40, 0);
    const Ridge shelf = PaintHill(scene, 1070, 26, 0.4);
    for (const double x : {20, 90, 590, 660}) {
        scene.Place(Kelp, {shelf.Footing(x), scene.random.Between(1.2, 2.4)});
    }
    scene.Place(scene.skyMotif, {scene.random.Inside({170, 570, 60, 40}), 0.55, 10});
    scene.Place(scene.landmark, {scene.random.Inside({370, 720, 50, 40}), 1.35, 8});
    for (int i = 0; i < 7; ++i) {
        // The fish are spaced evenly from 150 to 402, with only their depth and size left to
        // chance. Writing 150.0 makes the sum a double, as the braces allow no narrowing from int.
        scene.Place(Fish,
                    {{150.0 + 42 * i, scene.random.Between(880, 990)}, scene.random.Between(0.14, 0.26)});
    }
    const Ridge bed = PaintForeground(scene);
    for (const double x : {70, 190, 490, 630}) {
        scene.Place(Coral, {bed.Footing(x), scene.random.Between(0.4, 0.95)});
    }
}

}  // namespace glimmora::backgrounds
