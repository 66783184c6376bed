/*
 * Composes land pictures from back to front: the sky, the sky motif, ever nearer ground and a
 * foreground, each step covering part of what came before. Positions and sizes come from the
 * scene's one random generator, so adding, removing or moving a draw changes everything drawn
 * after it for the same seed. Distance is expressed as a nearness from 0 to 1, which Palette::Land
 * turns into a colour.
 */
#include "plants.h"
#include "sceneries.h"
#include "sky.h"
#include "vehicles.h"

namespace glimmora::backgrounds {

namespace {

/// A dune with a sharp crest that winds down between its lit and its shaded face.
void PaintDune(Scene& scene, Point crest, double nearness) {
    const Palette& palette = scene.palette;
    scene.canvas.Group({crest}, [&] {
        // The horizon's share shrinks as the dune comes nearer: 0.3 at nearness 0, about 0.13 at
        // 0.42. Above 0.75 it would turn negative.
        scene.canvas.Fill("M-700 150C-300 130 -150 20 0 0C120 20 260 130 700 150V230H-700",
                          Mix(palette.Land(nearness), palette.horizon, 0.3 - 0.4 * nearness));
        // The shaded face lies over the first fill and shares its right-hand slope, so both
        // outlines have to change together.
        scene.canvas.Fill("M0 0C120 20 260 130 700 150V230H-120C140 130 -70 70 0 0",
                          palette.Land(nearness + 0.2));
    });
}

// The skirt reaches 40 units below the foot before scaling. Callers paint a hill across it
// afterwards, which hides the flat lower edge.
void PaintMesa(Scene& scene, Point foot, double scale, double nearness) {
    Canvas& canvas = scene.canvas;
    const Palette& palette = scene.palette;
    canvas.Group({foot, scale}, [&] {
        canvas.Fill(
            "M-170 40Q-96 -30 -80 -74L-72 -186L-56 -198H14L22 -172H34L38 -118H50L54 -180H72L82 -72"
            "Q100 -26 170 40",
            palette.Land(nearness));
        // The lit strip repeats the left side of the outline above, so a change to one needs the
        // same change in the other.
        canvas.Fill("M-170 40Q-96 -30 -80 -74L-72 -186L-56 -198H-38L-46 -76Q-56 -20 -84 40",
                    palette.horizon.WithOpacity(0.25));
        canvas.Stroke("M-73 -152H33M-78 -98H78M-80 -74H80", palette.foreground.WithOpacity(0.16), 5);
    });
}

}  // namespace

void PaintHills(Scene& scene) {
    PaintSky(scene, 900);
    // Clouds come after the sky motif, so they can drift in front of it.
    scene.Place(scene.skyMotif, {scene.random.Inside({160, 700, 90, 70})});
    PaintClouds(scene, Band(580, 760), 3);
    PaintHill(scene, 890, 46, 0);
    const Ridge pasture = PaintHill(scene, 960, 40, 0.2);
    // RoundTree is 200 units tall, so these stand 50 to 84 units high, against 230 for the nearest
    // tree in the meadow.
    for (const double x : {50, 96, 270, 310, 350}) {
        scene.Place(RoundTree, {pasture.Footing(x), scene.random.Between(0.25, 0.42)});
    }
    const Ridge knoll(scene.random, 1020, 22);
    // The landmark goes in before its knoll is filled, so the ground overlaps its foot. Filling
    // first would leave it standing on top of the edge.
    scene.Place(scene.landmark, {knoll.Footing(scene.random.Between(470, 540)), 1.2});
    knoll.Fill(scene.canvas, scene.palette.Land(0.45), 1190);
    const Ridge meadow = PaintForeground(scene);
    scene.Place(RoundTree, {meadow.Footing(56), 1.15});
    scene.Place(RoundTree, {meadow.Footing(150), 0.7});
    PaintFlowers(scene, meadow);
}

void PaintForest(Scene& scene) {
    PaintSky(scene, 860);
    scene.Place(scene.skyMotif, {scene.random.Inside({260, 640, 180, 50})});
    // Each row is lower, taller and darker than the last: levels 870, 950 and 1030, pines up to
    // 85, 107 and 129 units. The mist mixed in at the base thins from 0.4 to 0.16.
    for (int row = 0; row < 3; ++row) {
        const double level = 870 + row * 80;
        const Color color = scene.palette.Land(row * 0.22);
        const Color mist = Mix(color, scene.palette.horizon, 0.4 - row * 0.12);
        const Ridge ridge(scene.random, level, 28);
        // The pines precede the fill of their ridge, which then covers the ends of the trunks.
        PaintPineRow(scene, ridge, 85 + row * 22, color);
        ridge.Fill(scene.canvas, scene.canvas.Gradient({{level, color}, {level + 80, mist}}), level + 150);
    }
    const Ridge glade = PaintForeground(scene);
    scene.Place(scene.landmark, {glade.Footing(scene.random.Between(310, 390)), 1.2});
    // Scaled to between 480 and 620 units, these two frame the picture from its edges, partly
    // outside it.
    for (const double x : {10, 690}) {
        scene.Place(TallPine, {glade.Footing(x), scene.random.Between(2.4, 3.1)});
    }
    scene.Place(TallPine, {glade.Footing(120), 1.4});
    // Painted last, so the lights also float in front of the trees.
    PaintFireflies(scene, Band(820, 1130), 18);
}

void PaintDesert(Scene& scene) {
    PaintSky(scene, 900);
    scene.Place(scene.skyMotif, {scene.random.Inside({170, 680, 80, 80}), 1.2});
    PaintDune(scene, scene.random.Inside({60, 860, 160, 20}), 0);
    PaintDune(scene, scene.random.Inside({540, 880, 120, 20}), 0.05);
    const Ridge trail(scene.random, 1010, 8);
    scene.Place(scene.landmark, {trail.Footing(470), 1.2});
    // Filled after the landmark, to sink its foot into the trail.
    trail.Fill(scene.canvas, scene.palette.Land(0.3), 1190);
    PaintDune(scene, scene.random.Inside({140, 1010, 140, 20}), 0.42);
    const Ridge scrub = PaintForeground(scene);
    // One draw decides between the two plants. It is spent whichever is chosen, so the draws that
    // follow stay in step.
    scene.Place(scene.random.Chance(0.5) ? Cactus : Palm, {scrub.Footing(80), 1.3});
    scene.Place(Cactus, {scrub.Footing(640), 0.55});
}

void PaintMountains(Scene& scene) {
    PaintSky(scene, 860);
    scene.Place(scene.skyMotif, {scene.random.Inside({140, 610, 120, 30}), 0.9});
    // The range precedes the clouds, which then hang across its slopes.
    PaintRange(scene, PlanRange(scene.random, 1010, 420, 3), 0.05);
    PaintClouds(scene, Band(820, 900), 3);
    const Ridge foothills = PaintHill(scene, 975, 24, 0.35);
    PaintPineRow(scene, foothills, 60, scene.palette.Land(0.45));
    const Ridge ledge(scene.random, 1075, 20);
    scene.Place(scene.landmark, {ledge.Footing(490), 1.1});
    ledge.Fill(scene.canvas, scene.palette.Land(0.62), 1190);
    const Ridge slope = PaintForeground(scene);
    for (const double x : {30, 110, 180, 680}) {
        scene.Place(TallPine, {slope.Footing(x), scene.random.Between(0.7, 1.4)});
    }
}

void PaintSnow(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Palette& palette = scene.palette;
    // Fills a ridge that is whitest at its top and fades to the distance colour, then returns it
    // so that the caller can stand things on the same outline.
    const auto paintDrift = [&](double level, double whiteness) {
        const Ridge drift(scene.random, level, 26);
        drift.Fill(canvas,
                   canvas.Gradient({{level - 26, Mix(palette.distance, kWhite, whiteness)},
                                    {level + 120, palette.distance}}),
                   level + 180);
        return drift;
    };
    PaintSky(scene, 900);
    scene.Place(scene.skyMotif, {scene.random.Inside({400, 640, 140, 60})});
    // The returned ridge is a temporary that lives until this call ends, which is long enough for
    // the row to be painted.
    PaintPineRow(scene, paintDrift(890, 0.5), 70, palette.Land(0.2));
    paintDrift(950, 0.7);
    const Ridge yard = paintDrift(1020, 0.8);
    const Point plot = yard.Footing(scene.random.Between(270, 350));
    // The yard is already filled here, so the landmark is lowered by 20 units to stand within the
    // snow and not on its rim.
    scene.Place(scene.landmark, {{plot.x, plot.y + 20}, 1.25});
    const Ridge verge = PaintForeground(scene);
    for (const double x : {40, 570, 670}) {
        scene.Place(SnowyPine, {verge.Footing(x), scene.random.Between(1.1, 1.9)});
    }
    // Falling in front of everything, the flakes have to come last.
    PaintSpecks(scene, Band(470, 1150), 80, kWhite.WithOpacity(0.65));
}

void PaintCanyon(Scene& scene) {
    PaintSky(scene, 940);
    scene.Place(scene.skyMotif, {scene.random.Inside({220, 790, 80, 40})});
    PaintClouds(scene, Band(600, 760), 2);
    for (const double x : {90, 420, 620}) {
        PaintMesa(scene, {x, 960}, scene.random.Between(0.45, 0.75), 0);
    }
    // Covers the skirts of the three far mesas, which end 18 to 30 units below their feet at y =
    // 960.
    PaintHill(scene, 965, 10, 0.1);
    PaintMesa(scene, {scene.random.Between(20, 80), 1060}, scene.random.Between(1.3, 1.7), 0.42);
    PaintMesa(scene, {scene.random.Between(610, 680), 1060}, scene.random.Between(0.9, 1.2), 0.42);
    PaintHill(scene, 1065, 14, 0.5);
    // Three fixed scales, 1.05, 0.5 and 0.28, suggest three distances. The boxes keep the
    // balloons' origins apart.
    scene.Place(Balloon, {scene.random.Inside({450, 620, 110, 60}), 1.05});
    scene.Place(Balloon, {scene.random.Inside({150, 560, 120, 60}), 0.5});
    scene.Place(Balloon, {scene.random.Inside({360, 700, 30, 80}), 0.28});
    const Ridge floor = PaintForeground(scene);
    scene.Place(scene.landmark, {floor.Footing(350), 0.9});
}

void PaintOrchard(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Palette& palette = scene.palette;
    PaintSky(scene, 900);
    scene.Place(scene.skyMotif, {scene.random.Inside({480, 630, 70, 60})});
    // The group's position and scale sit in one braced list, which is evaluated from left to
    // right, so these two draws have a fixed order.
    canvas.Group({{scene.random.Between(240, 320), 980}, scene.random.Between(0.9, 1.1)}, [&] {
        canvas.Fill("M-440 20Q-150 -110 -36 -300H36Q150 -110 440 20", palette.distance);
        // The cap shares the summit's corners at -36 -300 and 36 -300 and begins along its slopes,
        // so it has to follow any change to the mountain.
        canvas.Fill(
            "M-104 -206Q-66 -250 -36 -300H36Q66 -250 104 -206L58 -224L40 -192L8 -228L-26 -194L-50 -228",
            palette.Light());
    });
    PaintClouds(scene, Band(820, 890), 3);
    const Ridge grove = PaintHill(scene, 975, 22, 0.25);
    for (const double x : {200, 280, 350, 660}) {
        scene.Place(BlossomTree, {grove.Footing(x), scene.random.Between(0.28, 0.4)});
    }
    const Ridge terrace(scene.random, 1060, 16);
    scene.Place(scene.landmark, {terrace.Footing(520), 1.15});
    // As with the other raised grounds, the fill comes after the landmark to cover its foot.
    terrace.Fill(canvas, palette.Land(0.55), 1190);
    const Ridge lawn = PaintForeground(scene);
    scene.Place(BlossomTree, {lawn.Footing(80), 1.6});
    PaintSpecks(scene, Band(680, 1160), 40, palette.accent.WithOpacity(0.8));
}

}  // namespace glimmora::backgrounds
