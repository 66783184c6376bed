/*
 * Draws plants around an origin at their foot, mostly about 200 units tall, and scatters pines and
 * flowers along ridges. The motifs use no randomness; variety comes from the placement a scene
 * gives them. Within a plant the order of fills matters, because later shapes cover the joints of
 * earlier ones.
 */
#include "plants.h"

namespace glimmora::backgrounds {

// The outline is 200 units tall above the foot, hence the division. Its trunk goes on for 12 more
// units below, so that it still meets sloping ground.
void PaintPine(Canvas& canvas, Point foot, double height, Color color) {
    canvas.Group({foot, height / 200}, [&] {
        canvas.Fill(
            "M0 -200Q12 -166 28 -144L15 -146Q26 -114 43 -92L25 -95Q38 -56 58 -28L6 -22V12H-6V-22"
            "L-58 -28Q-38 -56 -25 -95L-43 -92Q-26 -114 -15 -146L-28 -144Q-12 -166 0 -200",
            color);
    });
}

void PaintPineRow(Scene& scene, const Ridge& ridge, double height, Color color) {
    // Steps are a fraction of the height, so small trees stand closer: a height of 60 gives steps
    // of 15 to 36 and trees of 36 to 60. The height must be positive, or x would not advance to
    // the edge.
    for (double x = 0; x < kWidth; x += height * scene.random.Between(0.25, 0.6)) {
        PaintPine(scene.canvas, ridge.Footing(x), height * scene.random.Between(0.6, 1), color);
    }
}

void PaintFlowers(Scene& scene, const Ridge& ridge) {
    for (double x = 10; x < kWidth; x += scene.random.Between(14, 50)) {
        const Point foot = ridge.Footing(x);
        // Tips end 24 to 52 units above the ground and up to 10 to either side.
        const Point tip = scene.random.Inside({x - 10, foot.y - 52, 20, 28});
        // With the control point straight above the foot, the stem leaves the ground upright and
        // bends towards its tip.
        scene.canvas.Stroke(Path().Move(foot).Curve({x, tip.y}, tip), scene.palette.Land(0.85), 3);
        scene.canvas.Circle(tip, scene.random.Between(3, 6), scene.palette.accent);
    }
}

void TallPine(Canvas& canvas, const Palette& palette) {
    PaintPine(canvas, {0, 0}, 200, palette.foreground);
}

void SnowyPine(Canvas& canvas, const Palette& palette) {
    PaintPine(canvas, {0, 0}, 200, palette.Land(0.8));
    // Three caps of snow sit on the tiers of PaintPine's outline, with their tips just inside its
    // branches. Reshaping that outline means reshaping these.
    canvas.Fill(
        "M0 -201Q9 -174 21 -155L6 -161L-3 -152L-9 -161L-21 -155Q-9 -174 0 -201"
        "M-17 -141L0 -134L17 -141Q23 -122 34 -105L14 -113L2 -102L-14 -113L-34 -105Q-23 -122 -17 -141"
        "M-27 -89L0 -80L27 -89Q34 -68 45 -48L20 -58L0 -46L-20 -58L-45 -48Q-34 -68 -27 -89",
        Mix(kWhite, palette.distance, 0.3));
}

void RoundTree(Canvas& canvas, const Palette& palette) {
    canvas.Fill("M0 -200C50 -200 96 -44 0 -44C-96 -44 -50 -200 0 -200", palette.Land(0.65));
    // The paler side shares the crown's left edge and is closed by a curve through its middle.
    canvas.Fill("M0 -200C-50 -200 -96 -44 0 -44Q-36 -110 0 -200", palette.Land(0.42));
    canvas.Stroke("M0 6V-124M0 -68L22 -96M0 -86L-18 -110", palette.Land(0.9), 7);
}

// Blossom is layered around the branches: dark clusters behind, then the wood, then lighter
// clusters in front.
void BlossomTree(Canvas& canvas, const Palette& palette) {
    constexpr Point kClusters[] = {{-66, -112}, {62, -118}, {-36, -152}, {32, -160}, {0, -128}, {-4, -176}};
    for (const Point centre : kClusters) {
        canvas.Ellipse(centre, 42, 30, Mix(palette.accent, palette.foreground, 0.25));
    }
    canvas.Fill("M-14 8Q2 -44 -14 -70L-58 -106L-6 -80L0 -130L8 -76L56 -112L12 -62Q8 -30 16 8",
                palette.foreground);
    for (const Point centre : kClusters) {
        // Smaller and shifted up and to the left, the front clusters leave a dark rim below. For
        // the cluster at y = -128 the back reaches -98 and the front -114.
        canvas.Ellipse({centre.x - 4, centre.y - 8}, 35, 22, palette.accent);
        canvas.Ellipse({centre.x - 11, centre.y - 15}, 19, 10, Mix(palette.accent, kWhite, 0.35));
    }
}

void Palm(Canvas& canvas, const Palette& palette) {
    canvas.Fill("M-9 8Q-8 -90 27 -162L33 -160Q6 -90 9 8", palette.foreground);
    // The fronds are drawn around their own origin, placed at the tip of the leaning trunk. The
    // circle covers the point where they meet.
    canvas.Group({{30, -160}}, [&] {
        canvas.Fill(
            "M0 0Q-56 -34 -92 22Q-48 -8 0 0M0 0Q-34 -58 -82 -34Q-36 -30 0 0M0 0Q-52 4 -54 58Q-34 20 0 0"
            "M0 0Q56 -30 88 30Q46 -4 0 0M0 0Q40 -56 84 -26Q38 -28 0 0M0 0Q48 10 44 62Q28 24 0 0"
            "M0 0Q-14 -48 22 -64Q4 -34 0 0",
            palette.foreground);
        canvas.Circle({0, 3}, 9, palette.foreground);
    });
}

void Cactus(Canvas& canvas, const Palette& palette) {
    canvas.Stroke("M0 0V-176", palette.foreground, 32);
    canvas.Stroke("M0 -66H-24Q-44 -66 -44 -88V-126M0 -92H24Q43 -92 43 -112V-146", palette.foreground, 22);
    // Each highlight runs 4 to 6 units left of the middle of its stem or arm, so it has to move
    // along with them.
    canvas.Stroke("M-6 -20V-174M-48 -92V-126M39 -116V-146", palette.Land(0.6), 3);
    canvas.Fill("M0 -188L-14 -202L-4 -199L0 -210L4 -199L14 -202", palette.accent);
}

void Reeds(Canvas& canvas, const Palette& palette) {
    canvas.Stroke("M-8 0Q-10 -80 -26 -160M4 0Q4 -100 10 -196M14 0Q20 -70 44 -136", palette.foreground, 3.5);
    // Thick strokes over the upper part of the thin stems form the heads.
    canvas.Stroke("M-19 -122L-24 -148M8 -152L9 -182M32 -100L40 -124", palette.foreground, 12);
    canvas.Fill("M-20 0Q-30 -70 -66 -108Q-20 -76 -10 0M16 0Q36 -60 76 -84Q42 -50 26 0", palette.foreground);
}

void Toadstools(Canvas& canvas, const Palette& palette) {
    canvas.Glow({0, -80}, 160, palette.accent.WithOpacity(0.45));
    // One drawing is placed three times with its own scale and tilt. The small ones come later and
    // stand slightly lower, so they appear in front.
    for (const Placement placement :
         {Placement{{0, 6}, 1, 4}, Placement{{-76, 10}, 0.5, -12}, Placement{{66, 10}, 0.35, 14}}) {
        canvas.Group(placement, [&] {
            canvas.Fill("M-22 4Q-10 -50 -13 -100H13Q10 -50 22 4", palette.Shade());
            // The cap comes after the stem, whose flat top at -100 it hides.
            canvas.Fill("M-76 -96C-66 -182 66 -182 76 -96Q0 -74 -76 -96", palette.accent);
            for (const Point spot : {Point{-42, -112}, Point{-10, -140}, Point{10, -106}, Point{42, -122}}) {
                canvas.Ellipse(spot, 11, 8, kCream);
            }
        });
    }
}

void Kelp(Canvas& canvas, const Palette& palette) {
    // Both blades start 6 units below the origin, which lets the ground cover their ends.
    canvas.Fill("M-6 6C-34 -50 14 -80 -10 -130Q-22 -166 4 -204Q-4 -166 8 -134C30 -80 -12 -50 8 6",
                palette.Land(0.55));
    canvas.Fill("M14 6C4 -40 44 -56 30 -96Q26 -120 44 -142Q38 -118 44 -98C56 -52 22 -36 26 6",
                palette.Land(0.75));
}

void Coral(Canvas& canvas, const Palette& palette) {
    // All branches belong to one stroke, so they merge in a single colour without visible joints.
    canvas.Stroke(
        "M0 0V-60Q-4 -110 10 -160M0 -40Q-56 -50 -60 -116M-40 -58L-84 -70M0 -62Q56 -70 60 -128"
        "M42 -80L82 -88M0 -104Q-28 -116 -28 -148",
        Mix(palette.accent, palette.distance, 0.25), 17);
}

}  // namespace glimmora::backgrounds
