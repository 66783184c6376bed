#pragma once

#include <vector>

#include "path.h"
#include "scene.h"

namespace glimmora::backgrounds {

/// A rolling line of ground across the picture, which things can be stood on.
class Ridge {
public:
    Ridge(Random& random, double level, double amplitude);

    /// A point just under the surface, so that what stands there shows no gap on a slope.
    [[nodiscard]] Point Footing(double x) const;
    /// Fills from the surface down to `bottom`, which need only reach what is painted in front.
    void Fill(Canvas& canvas, const Paint& paint, double bottom) const;

private:
    [[nodiscard]] double SurfaceAt(double x) const;

    double _level;
    double _amplitude;
    double _wavelength;
    double _phase;
};

/// One mountain, standing on the middle of its base. A negative height hangs it upside down.
struct Peak {
    Point base;
    double halfWidth;
    double height;
};

/// Paints a ridge that is lit along its crest.
Ridge PaintHill(Scene& scene, double level, double amplitude, double nearness);
/// Paints the dark ground that closes a picture and carries the small white labels.
Ridge PaintForeground(Scene& scene);

/// Peaks across the whole width, tallest first so that the lower ones stand in front.
std::vector<Peak> PlanRange(Random& random, double base, double height, int count);
void PaintPeak(Canvas& canvas, Peak peak, Color rock, Color shadow, Color snow);
void PaintRange(Scene& scene, const std::vector<Peak>& peaks, double nearness);

/// Covers everything below `level`.
void PaintWater(Scene& scene, double level);
/// The broken reflection of a light, from `top` downwards.
void PaintGlitter(Scene& scene, Point top, double length, Color color);
void PaintRipples(Scene& scene, Box area);

}  // namespace glimmora::backgrounds
