/*
 * Draws buildings as flat vector shapes, each around its own origin: x 0 is near the middle, y
 * grows downwards, and the ground is about y 0, so heights are negative. Shapes are laid back to
 * front, and many steps rely on a later shape hiding the rough end of an earlier one. Colours come
 * from the palette, apart from a few fixed ones such as the lamplight. Paths are left open because
 * Canvas::Fill closes them.
 */
#include "buildings.h"

#include "path.h"

namespace glimmora::backgrounds {

namespace {

// The sill is the middle of the door's foot. The door is 20 wide and 30 high before scaling, so a
// scale of 1.2 makes it 24 by 36. The glow goes first, to lie behind it.
void PaintLitDoor(Canvas& canvas, Point sill, double scale) {
    canvas.Group({sill, scale}, [&] {
        canvas.Glow({0, -14}, 44, kLamplight.WithOpacity(0.5));
        canvas.Fill("M-10 0V-20A10 10 0 0 1 10 -20V0", kLamplight);
    });
}

}  // namespace

void Cabin(Canvas& canvas, const Palette& palette) {
    canvas.Stroke("M40 -132Q26 -150 44 -164T48 -200", palette.Light().WithOpacity(0.3), 9);
    // Drawn before the roof, which covers the chimney's foot.
    canvas.Rect({32, -122, 16, 40}, palette.foreground);
    canvas.Fill("M-68 8V-58L-30 -100L8 -58V8", palette.accent);
    // Starts at x 7, one unit inside the front wall's edge at 8, so that no gap shows between the
    // two.
    canvas.Rect({7, -58, 65, 66}, Mix(palette.accent, palette.foreground, 0.45));
    canvas.Fill("M-30 -108H44L86 -52H10L-30 -96L-70 -52H-80", palette.foreground);
    canvas.Stroke("M-78 -54L-30 -107H44", palette.Shade(), 5);
    PaintLitDoor(canvas, {-30, 0}, 1.2);
    canvas.Circle({-30, -64}, 7, kLamplight);
    canvas.Fill("M20 -38h15v18h-15M44 -38h15v18h-15", kLamplight);
}

void Windmill(Canvas& canvas, const Palette& palette) {
    canvas.Fill("M-42 10L-24 -130H24L42 10", palette.Light());
    canvas.Fill("M14 10L8 -130H24L42 10", palette.Shade());
    canvas.Fill("M-31 -126Q-26 -164 0 -170Q26 -164 31 -126", palette.accent);
    canvas.Fill("M-15 10V-22A12 12 0 0 1 9 -22V10M-9 -62V-76A6 6 0 0 1 3 -76V-62", palette.foreground);
    for (const double degrees : {35, 125, 215, 305}) {
        // Each sail is drawn upright and turned about the hub. At 35 degrees its tip, 112 above
        // the hub, lands near (64, -228).
        canvas.Group({{0, -136}, 1, degrees}, [&] {
            canvas.Rect({0, -112, 25, 84}, palette.Light().WithOpacity(0.8));
            canvas.Stroke("M0 0V-112H25V-28H0M0 -84H25M0 -56H25", palette.foreground, 3);
        });
    }
    // Comes last to cover the point where the four sails meet.
    canvas.Circle({0, -136}, 7, palette.foreground);
}

void Lighthouse(Canvas& canvas, const Palette& palette) {
    // The beam is drawn straight up from the lamp and then turned to point left, 4 degrees above
    // level. Its gradient turns with it, so it still fades towards the far end.
    canvas.Group({{0, -182}, 1, -86}, [&] {
        canvas.Fill("M0 0L-52 -380H52",
                    canvas.Gradient({{-380, kCream.WithOpacity(0)}, {0, kCream.WithOpacity(0.6)}}));
    });
    canvas.Glow({0, -182}, 70, kLamplight.WithOpacity(0.8));
    canvas.Fill("M-34 10L-19 -162H19L34 10", palette.Light());
    // The bands follow the slant of the tower, whose half width shrinks from 34 at y 10 to 19 at y
    // -162. At y -30 that gives 34 - 40 * 15 / 172, or about 30.5.
    canvas.Fill("M-30.5 -30L-27.5 -64H27.5L30.5 -30M-24.5 -98L-21.6 -132H21.6L24.5 -98", palette.accent);
    canvas.Fill("M12 10L7 -162H19L34 10", palette.foreground.WithOpacity(0.25));
    canvas.Rect({-14, -196, 28, 32}, kLamplight);
    canvas.Fill("M-23 -195L0 -220L23 -195M-28 -169H28L22 -158H-22M-8 10V-14A7 7 0 0 1 6 -14V10",
                palette.foreground);
}

void Pagoda(Canvas& canvas, const Palette& palette) {
    // Reaches down to -170, but the top roof, whose ridge is near -187, is drawn later and hides
    // the foot.
    canvas.Stroke("M0 -170V-216", palette.foreground, 4);
    canvas.Rect({-56, -4, 112, 18}, palette.foreground);
    double floor = 0;
    for (const double scale : {1.0, 0.85, 0.7, 0.55}) {
        canvas.Group({{0, floor}, scale}, [&] {
            canvas.Rect({-42, -40, 84, 42}, Mix(palette.accent, palette.foreground, 0.3));
            canvas.Fill("M-30 -28h12v20h-12M-8 -28h16v20h-16M18 -28h12v20h-12", kLamplight);
            canvas.Fill("M-82 -48Q-48 -42 -30 -62H30Q48 -42 82 -48Q72 -32 50 -33H-50Q-72 -32 -82 -48",
                        palette.foreground);
        });
        // The next storey stands 60 scaled units higher, just below this roof's ridge at 62, so
        // they overlap. The floors lie at 0, -60, -111 and -153.
        floor -= 60 * scale;
    }
}

void Castle(Canvas& canvas, const Palette& palette) {
    for (const Point top : {Point{0, -150}, Point{-62, -92}, Point{62, -108}}) {
        canvas.Group({top}, [&] {
            // The height brings every tower down to y 16 whatever its top: from -150 it is 166
            // high.
            canvas.Rect({-19, 0, 38, 16 - top.y}, palette.Shade());
            canvas.Rect({7, 0, 12, 16 - top.y}, palette.foreground.WithOpacity(0.25));
            canvas.Fill("M-27 2L-1 -52V-76L24 -68L1 -60V-52L27 2", palette.accent);
            canvas.Rect({-7, 16, 10, 20}, palette.foreground, 5);
        });
    }
    // Painted over the towers' feet, and ends at the same y 16.
    canvas.Fill("M-46 16V-74h14v10h12v-10h14v10h12v-10h14v10h12v-10h14V16",
                Mix(palette.Shade(), palette.foreground, 0.35));
    PaintLitDoor(canvas, {0, 4}, 1.5);
}

void Observatory(Canvas& canvas, const Palette& palette) {
    // The telescope goes first so that the dome hides its lower end.
    canvas.Group({{0, -70}, 1, -42}, [&] { canvas.Fill("M-9 0V-84H-14V-106H14V-84H9V0", palette.accent); });
    canvas.Fill("M-56 -56A56 56 0 0 1 56 -56", palette.Light());
    canvas.Fill("M0 -112A56 56 0 0 1 56 -56H28Q28 -94 0 -112", palette.Shade());
    canvas.Rect({-56, -56, 112, 70}, Mix(palette.Shade(), palette.foreground, 0.5));
    // Covers the seam between dome and wall; a corner radius of half its height rounds the ends.
    canvas.Rect({-63, -61, 126, 10}, palette.accent, 5);
    PaintLitDoor(canvas, {0, 2}, 1.2);
}

void Tent(Canvas& canvas, const Palette& palette) {
    canvas.Glow({-88, -14}, 90, kLamplight.WithOpacity(0.6));
    canvas.Fill("M0 -84L62 -78L112 8H0", Mix(palette.accent, palette.foreground, 0.35));
    canvas.Fill("M-54 8L0 -84L54 8", palette.accent);
    canvas.Fill("M-26 8Q-6 -20 0 -56Q6 -20 26 8", kLamplight);
    canvas.Fill("M-88 4C-114 -4 -100 -26 -88 -46C-84 -28 -60 -6 -88 4", Color(0xFF9A3D));
    canvas.Fill("M-88 4Q-102 -6 -88 -22Q-76 -6 -88 4", kCream);
    canvas.Stroke("M-106 10L-70 2M-106 2L-70 10", palette.foreground, 6);
}

void Pyramids(Canvas& canvas, const Palette& palette) {
    // The smaller pyramid comes first so that the near one overlaps it.
    for (const Placement placement : {Placement{{-120, 0}, 0.6}, Placement{{0, 0}}}) {
        canvas.Group(placement, [&] {
            canvas.Fill("M-150 30L0 -150L150 30", Mix(palette.horizon, kCream, 0.35));
            canvas.Fill("M40 30L0 -150L150 30", palette.Land(0.5));
            // The lines stay on the lit face. At y -90 that face runs from x -50 to about 13, and
            // the line from -48 to 12.
            canvas.Stroke("M-48 -90H12M-73 -60H19M-98 -30H25", palette.foreground.WithOpacity(0.15), 2);
            canvas.Fill("M-22 -124L0 -150L22 -124", kLamplight);
        });
    }
}

void Igloo(Canvas& canvas, const Palette& palette) {
    // The ends are 156 apart, twice the radius of 78, so the arc is exactly half an ellipse and
    // its top lies at 10 - 88 = -78.
    canvas.Fill("M-78 10A78 88 0 0 1 78 10", palette.Light());
    canvas.Stroke(
        "M-72 -20Q0 -8 72 -20M-56 -50Q0 -40 56 -50M-16 -74L-22 -46M22 -72L28 -47M4 -44V-15"
        "M46 -47L54 -17M30 -15V8",
        palette.Shade(), 3);
    canvas.Fill("M-66 12V-14A31 31 0 0 1 -4 -14V12", palette.Shade());
    PaintLitDoor(canvas, {-35, 12}, 1.6);
}

void FerrisWheel(Canvas& canvas, const Palette& palette) {
    constexpr Point kHub = {0, -130};
    constexpr int kCars = 12;
    // Two half circles, because an SVG arc that ends where it starts draws nothing.
    canvas.Stroke("M-100 -130A100 100 0 0 1 100 -130A100 100 0 0 1 -100 -130", palette.Light(), 4);
    for (int i = 0; i < kCars; ++i) {
        // The cast keeps the fraction; integer division would put all the cars at the same point.
        const Point rim = OnCircle(kHub, 100, static_cast<double>(i) / kCars);
        canvas.Stroke(Path().Move(kHub).Line(rim), palette.Shade(), 2);
        // The car hangs upright from its rim point. An even number of cars keeps the two colours
        // alternating all the way round.
        canvas.Rect({rim.x - 10, rim.y, 20, 18}, i % 2 == 0 ? palette.accent : kLamplight, 6);
    }
    canvas.Stroke("M-46 8L0 -130L46 8", palette.Light(), 6);
    canvas.Circle(kHub, 11, palette.accent);
}

void ClockTower(Canvas& canvas, const Palette& palette) {
    canvas.Fill("M-24 10V-142H-31V-204H31V-142H24V10", palette.Shade());
    canvas.Fill("M-37 -202Q-10 -226 0 -276Q10 -226 37 -202", palette.accent);
    canvas.Glow({0, -173}, 60, kLamplight.WithOpacity(0.7));
    canvas.Circle({0, -173}, 21, kCream);
    // The longer hand points straight up and the shorter to the lower right, which reads as four
    // o'clock.
    canvas.Stroke("M0 -187V-173L10 -167", palette.foreground, 3);
    canvas.Stroke("M-9 -122V-88M9 -122V-88M-9 -66V-32M9 -66V-32", palette.Land(0.6), 7);
}

}  // namespace glimmora::backgrounds
