/*
 * Paints two backdrops from a vertical gradient, scattered glimmers and three fixed hill outlines.
 * The outlines are filled from far to near, since each reaches down to y = 1400 and covers the
 * lower part of the one before. Only the glimmers depend on the scene's random generator.
 */
#include "sceneries.h"
#include "sky.h"

namespace glimmora::backgrounds {

namespace {

constexpr std::string_view kFarHills =
    "M0 1075C70 1030 140 1048 220 1072C300 1096 380 1112 460 1076"
    "C540 1038 620 968 700 1056V1400H0";
constexpr std::string_view kMiddleHills =
    "M0 1176C90 1128 170 1140 250 1172C320 1200 380 1232 450 1168"
    "C520 1100 620 1084 700 1158V1400H0";
constexpr std::string_view kNearHills =
    "M0 1292C100 1236 230 1232 320 1292C350 1312 374 1312 386 1290"
    "C424 1206 590 1192 700 1242V1400H0";

}  // namespace

void PaintEvening(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Palette& palette = scene.palette;
    canvas.Rect(Band(0, kHeight),
                canvas.Gradient({{0, palette.zenith}, {770, palette.sky}, {kHeight, palette.horizon}}));
    // 46 is an upper limit, because PaintGlimmers skips those that fall in the title area.
    PaintGlimmers(scene, Band(0, 950), 46);
    canvas.Fill(kFarHills, palette.distance.WithOpacity(0.25));
    canvas.Fill(kMiddleHills, palette.distance.WithOpacity(0.5));
    canvas.Fill(kNearHills, palette.foreground);
}

void PaintDaylight(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Palette& palette = scene.palette;
    canvas.Rect(Band(0, kHeight),
                canvas.Gradient({{0, palette.zenith}, {500, palette.sky}, {1100, palette.horizon}}));
    // PaintGlimmer is called directly here, so the title area is not spared. The centre is drawn
    // in its own statement to fix the order of the draws.
    for (int i = 0; i < 24; ++i) {
        const Point centre = scene.random.Inside(Band(0, 900));
        PaintGlimmer(canvas, centre, scene.random.Between(6, 14), kWhite.WithOpacity(0.8));
    }
    canvas.Fill(kFarHills, palette.Land(0));
    canvas.Fill(kMiddleHills, palette.Land(0.5));
    canvas.Fill(kNearHills, palette.Land(1));
}

}  // namespace glimmora::backgrounds
