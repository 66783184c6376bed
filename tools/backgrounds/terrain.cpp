/*
 * Paints the ground of a scene: rolling ridges, mountain ranges and water. Values of y grow
 * downwards, so code that raises a point subtracts. Layers go from back to front, and a ridge
 * filled to a limited depth relies on the next layer to hide its lower edge. Mountains are planned
 * apart from their painting, so that one plan can be painted twice. The shapes draw on the random
 * source passed in, so reordering the draws changes the picture.
 */
#include "terrain.h"

#include <algorithm>
#include <functional>

namespace glimmora::backgrounds {

Ridge::Ridge(Random& random, double level, double amplitude)
    : _level(level),
      _amplitude(amplitude),
      _wavelength(random.Between(560, 900)),
      _phase(random.Between(0, kFullTurn)) {}

Point Ridge::Footing(double x) const {
    return {x, SurfaceAt(x) + 8};
}

void Ridge::Fill(Canvas& canvas, const Paint& paint, double bottom) const {
    Path outline;
    outline.Move({0, bottom});
    // The last sample falls on the right edge only if kWidth is a multiple of 10.
    for (double x = 0; x <= kWidth; x += 10) {
        outline.Line({x, SurfaceAt(x)});
    }
    canvas.Fill(outline.Line({kWidth, bottom}), paint);
}

double Ridge::SurfaceAt(double x) const {
    const double angle = x / _wavelength * kFullTurn + _phase;
    // The weights add up to 1, so the surface stays within _amplitude of _level: level 1150 with
    // amplitude 24 gives 1126 to 1174.
    return _level + _amplitude * (0.8 * std::sin(angle) + 0.2 * std::sin(angle * 2.3));
}

Ridge PaintHill(Scene& scene, double level, double amplitude, double nearness) {
    const Palette& palette = scene.palette;
    const Ridge ridge(scene.random, level, amplitude);
    const Color body = palette.Land(nearness);
    // Farther hills take more of the horizon colour: a share of 0.22 at nearness 0, 0.132 at 0.4
    // and none at 1.
    const Color crest = Mix(body, palette.horizon, 0.22 * (1 - nearness));
    ridge.Fill(scene.canvas, scene.canvas.Gradient({{level - amplitude, crest}, {level + 70, body}}),
               level + 170);
    return ridge;
}

Ridge PaintForeground(Scene& scene) {
    const Ridge ridge(scene.random, 1150, 24);
    ridge.Fill(scene.canvas, scene.palette.Land(0.85), 1300);
    // This surface can sink to 1285, so the fill before it has to reach below that, and ends at
    // 1300.
    Ridge(scene.random, 1255, 30).Fill(scene.canvas, scene.palette.foreground, kHeight);
    return ridge;
}

std::vector<Peak> PlanRange(Random& random, double base, double height, int count) {
    std::vector<Peak> peaks;
    for (int i = 0; i < count; ++i) {
        // Each peak keeps to the middle of its own slot: the first of four stands between 0.05 and
        // 0.2 of the width.
        const double x = (i + random.Between(0.2, 0.8)) * kWidth / count;
        const double rise = height * random.Between(0.55, 1);
        peaks.push_back({{x, base}, rise * random.Between(0.9, 1.15), rise});
    }
    std::ranges::sort(peaks, std::greater{}, &Peak::height);
    return peaks;
}

void PaintPeak(Canvas& canvas, Peak peak, Color rock, Color shadow, Color snow) {
    // Maps a unit mountain, with its summit at (0, 1), to the picture. A height of -160 puts the
    // summit 160 below the base.
    const auto at = [&](double across, double up) {
        return Point{peak.base.x + across * peak.halfWidth, peak.base.y - up * peak.height};
    };
    const auto facet = [&](std::initializer_list<Point> corners, Color color) {
        Path outline;
        outline.Move(at(0, 1));
        for (const Point corner : corners) {
            outline.Line(at(corner.x, corner.y));
        }
        canvas.Fill(outline, color);
    };
    facet({{0.26, 0.7}, {0.4, 0.62}, {1, 0}, {-1, 0}, {-0.5, 0.52}, {-0.3, 0.66}}, rock);
    facet({{0.26, 0.7}, {0.15, 0.64}, {0.07, 0.72}, {-0.06, 0.58}, {-0.14, 0.7}, {-0.3, 0.66}}, snow);
    facet({{0.26, 0.7}, {0.4, 0.62}, {1, 0}, {0.25, 0}, {0.04, 0.3}, {0.13, 0.5}, {-0.02, 0.76}}, shadow);
}

void PaintRange(Scene& scene, const std::vector<Peak>& peaks, double nearness) {
    const Palette& palette = scene.palette;
    for (const Peak& peak : peaks) {
        PaintPeak(scene.canvas, peak, palette.Land(nearness),
                  Mix(palette.sky, palette.foreground, 0.4).WithOpacity(0.4),
                  Mix(palette.Light(), palette.distance, 0.2));
    }
}

void PaintWater(Scene& scene, double level) {
    const Palette& palette = scene.palette;
    // The stops run downwards only while `level` is less than 1100, since level + 70 must come
    // before 1170.
    scene.canvas.Rect(Band(level, kHeight),
                      scene.canvas.Gradient({{level, Mix(palette.horizon, palette.distance, 0.55)},
                                             {level + 70, palette.distance},
                                             {1170, palette.Land(0.65)},
                                             {kHeight, palette.foreground}}));
}

void PaintGlitter(Scene& scene, Point top, double length, Color color) {
    for (double depth = 6; depth < length; depth += 14) {
        // Falls from almost 1 towards 0, so the bars get narrower and fainter: with length 200 the
        // last one, at depth 188, has strength 0.06.
        const double strength = 1 - depth / length;
        const double halfWidth = scene.random.Between(0.12, 0.4) * length * (0.35 + 0.65 * strength);
        const double x = top.x + scene.random.Between(-0.08, 0.08) * length;
        scene.canvas.Rect({x - halfWidth, top.y + depth, 2 * halfWidth, 5},
                          color.WithOpacity(0.1 + 0.6 * strength), 2.5);
    }
}

void PaintRipples(Scene& scene, Box area) {
    for (int i = 0; i < 18; ++i) {
        const Point at = scene.random.Inside(area);
        const double width = scene.random.Between(24, 90);
        scene.canvas.Rect({at.x - width / 2, at.y, width, 3}, scene.palette.Light().WithOpacity(0.17), 1.5);
    }
}

}  // namespace glimmora::backgrounds
